/*
 * Keeps the quality levels and the index of the current one, and derives the render scale from
 * that level's pipeline. The list is never empty and the index stays inside it, which
 * CurrentPipeline relies on when it indexes without a check.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderPipelineAsset::Describe(TypeBuilder<RenderPipelineAsset>& t) {
  t.Field<&RenderPipelineAsset::renderScale>("renderScale").Range(0.1, 2.0);
}

void RenderQuality::Describe(TypeBuilder<RenderQuality>& t) {
  t.Field<&RenderQuality::name>("name");
  t.Field<&RenderQuality::pipeline>("pipeline");
}

namespace {

std::shared_ptr<RenderPipelineAsset> PipelineWithScale(float scale) {
  auto pipeline = std::make_shared<RenderPipelineAsset>();
  pipeline->renderScale = scale;
  return pipeline;
}

}  // namespace

RenderSettings::RenderSettings(Runtime&) {
  SetQualityLevels({{"Low", PipelineWithScale(0.75f)}, {"High", PipelineWithScale(1.0f)}});
  // SetQualityLevels keeps level_ at its initial 0, the lowest level, so the start at the highest
  // is set here.
  level_ = static_cast<int>(levels_.size()) - 1;
}

void RenderSettings::SetQualityLevels(std::vector<RenderQuality> levels) {
  if (levels.empty()) levels.push_back({"Default", nullptr});
  const bool keep = level_ < static_cast<int>(levels.size());
  levels_ = std::move(levels);
  // With level 3 current and two new levels, the index becomes 1.
  if (!keep) level_ = static_cast<int>(levels_.size()) - 1;
}

void RenderSettings::SetQualityLevel(int level) { level_ = std::clamp(level, 0, static_cast<int>(levels_.size()) - 1); }

std::shared_ptr<RenderPipelineAsset> RenderSettings::CurrentPipeline() const { return levels_[level_].pipeline; }

float RenderSettings::RenderScale() const {
  const std::shared_ptr<RenderPipelineAsset> pipeline = CurrentPipeline();
  // Tested before the clamp, because std::clamp would let NaN through.
  if (!pipeline || !std::isfinite(pipeline->renderScale)) return 1.0f;
  return std::clamp(pipeline->renderScale, 0.1f, 2.0f);
}

}  // namespace engine
