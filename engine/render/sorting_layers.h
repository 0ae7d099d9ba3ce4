#pragma once
// SortingLayers: the named layers transparent items are drawn in, in order.
// Transparent items draw layer by layer, then by sorting order within a layer
// (see RenderQueue). A renderer names its layer (Renderable::sortingLayerName);
// a name not in the list draws in "Default", which is always in it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/runtime.h"

namespace engine {

class SortingLayers final : public RuntimeService {
 public:
  static constexpr std::string_view DEFAULT = "Default";

  explicit SortingLayers(Runtime&) {}
  static SortingLayers& Of(Runtime& runtime) { return runtime.Service<SortingLayers>(); }

  /// Replaces the layers, first drawn first; "Default" goes first when the list lacks it.
  void Set(std::vector<std::string> names);
  const std::vector<std::string>& Names() const { return names_; }
  /// The position of the layer of that name; the position of "Default" for an unknown name.
  int Rank(std::string_view name) const;

 private:
  std::vector<std::string> names_{std::string(DEFAULT)};
};

}  // namespace engine
