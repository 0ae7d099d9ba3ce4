#pragma once
// AudioClip: a sound file (WAV or OGG) used by audio items and sources. The
// file is decoded by the audio kit the first time the clip plays on an open
// device; a clip that cannot be decoded is logged once and stays silent.
//
// In content a clip is a data asset naming its file next to it:
//   Resources/Sounds/coin.json  {"asset": "AudioClip", "fields": {"file": "coin.ogg"}}
// reads Resources/Sounds/coin.ogg.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& t);

  static std::shared_ptr<AudioClip> FromFile(std::string file);

  /// The file to decode: `file` itself when it is absolute or the clip was made
  /// in code; otherwise `file` relative to the folder of the clip's own resource
  /// file under resourcesFolder (the content's Resources folder).
  std::filesystem::path FileIn(const std::filesystem::path& resourcesFolder) const;

  /// Path of the WAV or OGG file (see FileIn).
  std::string file;
};

}  // namespace engine
