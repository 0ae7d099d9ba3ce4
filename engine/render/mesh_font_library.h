#pragma once
// MeshFontLibrary: the fonts of one runtime, each loaded and baked once per
// path. Paths are content paths (Resources::ContentFile).

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/mesh_font.h"
#include "engine/scene/runtime.h"

namespace engine {

class MeshFontLibrary final : public RuntimeService {
 public:
  static constexpr const char* kDefaultFontPath = "fonts/DejaVuSans.ttf";

  explicit MeshFontLibrary(Runtime& runtime) : runtime_(runtime) {}
  static MeshFontLibrary& Of(Runtime& runtime) { return runtime.Service<MeshFontLibrary>(); }

  /// The font at path; nullptr when it cannot be loaded (logged on the first try only).
  std::shared_ptr<MeshFont> Get(const std::string& path);

 private:
  Runtime& runtime_;
  std::unordered_map<std::string, std::shared_ptr<MeshFont>> fonts_;
};

}  // namespace engine
