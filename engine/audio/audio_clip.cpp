/*
 * Describes the clip's one content field and works out which file to decode.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& t) { t.Field<&AudioClip::file>("file"); }

// For resource path "Music/Town/theme" and file "a.ogg" the result is
// resourcesFolder/Music/Town/a.ogg.
std::filesystem::path AudioClip::FileIn(const std::filesystem::path& resourcesFolder) const {
  const std::filesystem::path path(file);
  if (path.is_absolute() || ResourcePath().empty()) return path;
  return resourcesFolder / std::filesystem::path(ResourcePath()).parent_path() / path;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string file) {
  auto clip = std::make_shared<AudioClip>();
  clip->file = std::move(file);
  return clip;
}

}  // namespace engine
