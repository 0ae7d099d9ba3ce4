#pragma once
// CameraBlendTable: authored blends for switches between named cameras (the
// names of the virtual cameras' scene objects), "*" standing for any camera.

#include <string>
#include <string_view>
#include <vector>

#include "engine/cameras/camera_blend.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

struct CameraBlendRule {
  static void Describe(TypeBuilder<CameraBlendRule>& t);

  std::string from;
  std::string to;
  CameraBlend blend;
};

class CameraBlendTable final : public Asset {
 public:
  static constexpr std::string_view kAnyCamera = "*";

  static void Describe(TypeBuilder<CameraBlendTable>& t);

  /// The blend of the first rule for exactly (from, to); else of the first for
  /// (any, to); else of the first for (from, any); nullptr when none matches.
  const CameraBlend* Find(std::string_view from, std::string_view to) const;

  std::vector<CameraBlendRule> rules;
};

}  // namespace engine
