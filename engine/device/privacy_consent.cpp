#include "engine/device/privacy_consent.h"

#include <utility>

#include "engine/device/main_thread_queue.h"

namespace engine {

PrivacyConsent::PrivacyConsent(Runtime& runtime) : queue_(MainThreadQueue::Of(runtime)) {}

PrivacyConsent::~PrivacyConsent() {
  if (worker_.joinable()) worker_.join();
}

bool PrivacyConsent::StartPrompt(PromptDone done) {
  if (running_.exchange(true)) return false;
  if (worker_.joinable()) worker_.join();  // the previous prompt has finished
  ++prompts_;
  worker_ = std::thread([this, done = std::move(done), completes = promptCompletes_]() mutable {
    // The platform's prompt would block this thread until the player answers.
    running_ = false;  // before the answer is posted, so its receiver may start the next prompt
    queue_.Post([done = std::move(done), completes] {
      if (done) done(completes);
    });
  });
  return true;
}

}  // namespace engine
