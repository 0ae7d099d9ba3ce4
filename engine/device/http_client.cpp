/*
 * Passes each request from the main thread to one worker and its answer back, matched by id. Get
 * stores the callback under a fresh id and queues the request, WorkerLoop performs the transfer
 * with the mutex released, and Step collects the answers and runs their callbacks.
 */
#include "engine/device/http_client.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {
// Answers are handed out before the routines resume, so a routine waiting on one sees it this frame.
constexpr int DELIVERY_ORDER = -10;
}  // namespace

HttpClient::HttpClient(Runtime& runtime) : runtime_(runtime) {
  runtime_.AddFrameSystem(FrameStage::AfterUpdate, *this, DELIVERY_ORDER);
}

HttpClient::~HttpClient() {
  {
    // Set under the mutex so that a worker between testing its wait condition and going to sleep
    // cannot miss the wake-up.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Without this the join below would wait for a running transfer to reach its own end.
  abort_ = true;
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  runtime_.RemoveFrameSystem(*this);
}

bool HttpClient::Get(std::string url, const HttpLimits& limits, Callback callback) {
  const std::uint64_t id = nextId_++;
  callbacks_.emplace(id, std::move(callback));
  if (!IsHttpUrl(url)) {
    Log::Error("HTTP request refused: \"{}\" is not an http or https URL", url);
    HttpResponse refused;
    refused.error = "not an http or https URL";
    // A refusal takes the same way back as a real answer, without starting the worker.
    std::lock_guard lock(mutex_);
    answers_.push_back({id, std::move(refused)});
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({id, std::move(url), limits});
  }
  if (!worker_.joinable()) worker_ = std::thread(&HttpClient::WorkerLoop, this);
  wake_.notify_one();
  return true;
}

void HttpClient::Step(FrameStage) {
  std::vector<Answer> arrived;
  {
    // The swap lets callbacks run unlocked; one that calls Get would otherwise lock mutex_ a
    // second time on this thread.
    std::lock_guard lock(mutex_);
    arrived.swap(answers_);
  }
  for (Answer& answer : arrived) {
    const auto it = callbacks_.find(answer.id);
    if (it == callbacks_.end()) continue;
    // Taken out first: the callback may queue new requests.
    Callback callback = std::move(it->second);
    callbacks_.erase(it);
    if (callback) callback(answer.response);
  }
}

void HttpClient::WorkerLoop() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      request = std::move(queue_.front());
      queue_.pop_front();
    }
    HttpResponse response = PerformHttpGet(request.url, request.limits, abort_);
    std::lock_guard lock(mutex_);
    answers_.push_back({request.id, std::move(response)});
  }
}

}  // namespace engine
