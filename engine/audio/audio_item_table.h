#pragma once
// AudioItemTable: authored audio items of one category, added to the audio kit
// with Audio::AddTable.

#include <string>
#include <vector>

#include "engine/audio/audio_item.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

class AudioItemTable final : public Asset {
 public:
  static void Describe(TypeBuilder<AudioItemTable>& t);

  std::string category;
  std::vector<AudioItem> items;
};

}  // namespace engine
