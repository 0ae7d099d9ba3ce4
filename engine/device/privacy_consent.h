#pragma once
// PrivacyConsent: the consent-management platform for ad tailoring.
//
// RequiresConsent answers at once whether the player's region requires
// consent management for ad tailoring. StartPrompt shows the consent prompt
// as a background task on a worker thread the service owns; `done` runs
// later on the main thread (MainThreadQueue) with whether the prompt
// completed. Only one prompt runs at a time: a start while one runs is
// refused (false) and its `done` never runs. The service waits for a running
// prompt when it ends; its `done` is then dropped.
//
// The desktop has no consent platform: this stand-in answers "not required"
// and its prompt completes at once without showing anything. Tests script the
// region and the prompt's outcome.

#include <atomic>
#include <functional>
#include <thread>

#include "engine/scene/runtime.h"

namespace engine {

class MainThreadQueue;

class PrivacyConsent final : public RuntimeService {
 public:
  using PromptDone = std::function<void(bool completed)>;

  explicit PrivacyConsent(Runtime& runtime);
  ~PrivacyConsent() override;
  PrivacyConsent(const PrivacyConsent&) = delete;
  PrivacyConsent& operator=(const PrivacyConsent&) = delete;

  static PrivacyConsent& Of(Runtime& runtime) { return runtime.Service<PrivacyConsent>(); }

  bool RequiresConsent() const { return requiresConsent_; }
  /// False when a prompt is still running (nothing starts).
  bool StartPrompt(PromptDone done = {});

  /// The stand-in's answers.
  void SetRequiresConsent(bool required) { requiresConsent_ = required; }
  void SetPromptCompletes(bool completes) { promptCompletes_ = completes; }
  /// Prompts started so far.
  int PromptCount() const { return prompts_; }

 private:
  MainThreadQueue& queue_;
  bool requiresConsent_ = false;
  bool promptCompletes_ = true;
  int prompts_ = 0;
  std::atomic<bool> running_{false};
  std::thread worker_;
};

}  // namespace engine
