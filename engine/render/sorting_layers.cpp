/*
 * Keeps the default layer in the list, which Rank's fallback relies on.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace engine {

void SortingLayers::Set(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), DEFAULT) == names.end()) names.insert(names.begin(), std::string(DEFAULT));
  names_ = std::move(names);
}

// With Back, Default, Front, an unlisted name ranks 1, the same as Default.
int SortingLayers::Rank(std::string_view name) const {
  auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) found = std::find(names_.begin(), names_.end(), DEFAULT);
  return static_cast<int>(found - names_.begin());
}

}  // namespace engine
