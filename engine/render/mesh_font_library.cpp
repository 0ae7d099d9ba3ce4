/*
 * Looks fonts up by the path as given and loads a file only when its path has no entry.
 */
#include "engine/render/mesh_font_library.h"

#include "engine/assets/resources.h"

namespace engine {

std::shared_ptr<MeshFont> MeshFontLibrary::Get(const std::string& path) {
  auto found = fonts_.find(path);
  if (found == fonts_.end()) {
    // A failed load is stored as nullptr, so later calls return that without trying again.
    found = fonts_.emplace(path, MeshFont::Load(Resources::Of(runtime_).ContentFile(path).string())).first;
  }
  return found->second;
}

}  // namespace engine
