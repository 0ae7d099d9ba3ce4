#pragma once
// HttpClient: GET requests over libcurl without blocking the frame.
//
// Requests run one after another on a worker thread the service owns; each
// callback runs on the main thread, inside a frame: at the first
// FrameStage::AfterUpdate step (before the routines) after its answer arrived,
// never inside Get.
//
//   HttpClient::Of(runtime).Get(url, [](const HttpResponse& r) { if (r.Succeeded()) Use(r.body); });
//
// Only http and https URLs are fetched (redirects included); anything else is
// refused with an error line. Transport failures (no connection, timeout, an
// answer over the size cap) are not logged here: the callback gets them in
// HttpResponse::error and the caller, who knows what the request was for,
// decides. A callback that refers to something that may die first must check
// it (hold a Ref).
// When the service ends, a transfer in progress is aborted (within about a
// second); it and every queued request are dropped and their callbacks never run.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/device/http_transfer.h"
#include "engine/scene/runtime.h"

namespace engine {

class HttpClient final : public RuntimeService, public FrameSystem {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  explicit HttpClient(Runtime& runtime);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  static HttpClient& Of(Runtime& runtime) { return runtime.Service<HttpClient>(); }

  /// Queues a GET. False when the URL is refused (not http or https): the error is
  /// logged and the callback still gets it, with status 0, at the next delivery step.
  bool Get(std::string url, Callback callback) { return Get(std::move(url), limits_, std::move(callback)); }
  /// As Get, within these limits instead of Limits().
  bool Get(std::string url, const HttpLimits& limits, Callback callback);

  /// Applies to requests queued from now on.
  void SetLimits(const HttpLimits& limits) { limits_ = limits; }
  const HttpLimits& Limits() const { return limits_; }

  /// Requests whose callback has not run yet.
  std::size_t PendingCount() const { return callbacks_.size(); }

  void Step(FrameStage stage) override;

 private:
  struct Request {
    std::uint64_t id = 0;
    std::string url;
    HttpLimits limits;
  };
  struct Answer {
    std::uint64_t id = 0;
    HttpResponse response;
  };

  void WorkerLoop();

  Runtime& runtime_;
  HttpLimits limits_;
  std::uint64_t nextId_ = 1;
  std::unordered_map<std::uint64_t, Callback> callbacks_;  // main thread only

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> queue_;
  std::vector<Answer> answers_;
  bool stopping_ = false;

  std::atomic<bool> abort_{false};
  std::thread worker_;  // started with the first request
};

}  // namespace engine
