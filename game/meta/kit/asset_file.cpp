/*
 * Names an asset by its resolved file, by the bare resource path when no runtime is current, or by
 * its own name without a path.
 */
#include "game/meta/kit/asset_file.h"

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"

std::string AssetFile(const engine::Asset& asset) {
  if (asset.ResourcePath().empty()) return asset.Name().empty() ? "an asset made in code" : asset.Name();
  if (engine::Runtime* runtime = engine::Runtime::Current()) {
    return engine::Resources::Of(*runtime).ResourceFile(asset.ResourcePath()).string();
  }
  return asset.ResourcePath();
}
