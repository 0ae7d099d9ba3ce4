#pragma once
// SceneLoader: loads a scene "in the background" with its activation held
// back. Preparing runs one step per frame: the scene file is read, then the
// data assets and templates it names are loaded into the Resources cache,
// REFERENCES_PER_STEP a step, so the switch itself only builds the scene's
// objects. (A count, not a time budget: a headless run must switch in the same
// frame every time.) Progress runs from 0 to 0.9
// while preparing and stays at 0.9 until activation is allowed; the scene then
// replaces the loaded scenes at the end of that frame (Runtime::LoadScene) and
// the operation is done, with progress 1.
//
// A scene file that cannot be read is not prepared; the switch still happens
// and Runtime::LoadScene reports the failure.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"

namespace engine {

class SceneLoadOperation {
 public:
  /// 0..0.9 while preparing or held, 1 once done.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  /// Lets the prepared scene replace the current ones (default: held back).
  void AllowSceneActivation() { activationAllowed_ = true; }
  bool SceneActivationAllowed() const { return activationAllowed_; }
  const std::string& SceneName() const { return scene_; }

 private:
  friend class SceneLoader;
  struct Reference {
    std::string path;
    bool isTemplate = false;
  };

  std::string scene_;
  std::vector<Reference> references_;
  std::size_t prepared_ = 0;
  bool fileRead_ = false;
  bool switchRequested_ = false;
  bool activationAllowed_ = false;
  bool done_ = false;
  float progress_ = 0.0f;
};

class SceneLoader final : public RuntimeService, public FrameSystem {
 public:
  static constexpr float HELD_PROGRESS = 0.9f;
  /// About a millisecond each: one at a time stretched the main scene's 25 over 25 frames.
  static constexpr std::size_t REFERENCES_PER_STEP = 16;

  explicit SceneLoader(Runtime& runtime);
  ~SceneLoader() override;
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  static SceneLoader& Of(Runtime& runtime) { return runtime.Service<SceneLoader>(); }

  /// Starts preparing the scene; the first step runs in the next frame.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

  void Step(FrameStage stage) override;

 private:
  void Advance(SceneLoadOperation& operation);
  void ReadSceneFile(SceneLoadOperation& operation);

  Runtime& runtime_;
  std::vector<std::shared_ptr<SceneLoadOperation>> operations_;
};

}  // namespace engine
