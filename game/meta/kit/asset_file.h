#pragma once
// The file an asset came from, as content error lines name it.

#include <string>

#include "engine/scene/asset.h"

/// The asset's file in the current runtime's content folder; its name (or "an asset made in code")
/// for an asset made in code.
std::string AssetFile(const engine::Asset& asset);
