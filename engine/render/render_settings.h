#pragma once
// RenderSettings: what a frame-rate governor may change at run time: the
// quality level with its pipeline asset (which carries the render scale), the
// target frame rate, the vertical-sync count and the display's refresh rate.
// The render system applies them to the window each frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "engine/scene/runtime.h"

namespace engine {

/// The settings of one quality level's pipeline.
class RenderPipelineAsset final : public Asset {
 public:
  static void Describe(TypeBuilder<RenderPipelineAsset>& t);

  /// Resolution of the 3D scene relative to the window; the renderer uses it
  /// clamped to 0.1..2 (non-finite values count as 1).
  float renderScale = 1.0f;
};

struct RenderQuality {
  static void Describe(TypeBuilder<RenderQuality>& t);

  std::string name;
  std::shared_ptr<RenderPipelineAsset> pipeline;  // may be null
};

class RenderSettings final : public RuntimeService {
 public:
  /// Two levels, "Low" (render scale 0.75) and "High" (1), starting at "High".
  explicit RenderSettings(Runtime&);
  static RenderSettings& Of(Runtime& runtime) { return runtime.Service<RenderSettings>(); }

  const std::vector<RenderQuality>& QualityLevels() const { return levels_; }
  /// Replaces the levels (an empty list leaves one "Default" level without a
  /// pipeline) and keeps the current level when it still exists, else the highest.
  void SetQualityLevels(std::vector<RenderQuality> levels);
  int QualityLevel() const { return level_; }
  /// Clamped to the existing levels.
  void SetQualityLevel(int level);
  /// The current level's pipeline, or nullptr when it has none.
  std::shared_ptr<RenderPipelineAsset> CurrentPipeline() const;
  /// The scale the renderer draws the 3D scene at (1 without a pipeline).
  float RenderScale() const;

  /// Frames per second the application paces itself to when vertical sync is
  /// off; 0 or less: no limit.
  int targetFrameRate = -1;
  /// 0: no vertical sync; n: wait for n display refreshes per frame.
  int vSyncCount = 1;

  /// Whole hertz; 0 when the display does not report it (and in headless runs).
  int DisplayRefreshRate() const { return refreshRate_; }
  void SetDisplayRefreshRate(int hertz) { refreshRate_ = hertz > 0 ? hertz : 0; }

 private:
  std::vector<RenderQuality> levels_;
  int level_ = 0;
  int refreshRate_ = 0;
};

}  // namespace engine
