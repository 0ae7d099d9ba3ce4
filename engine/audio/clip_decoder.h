#pragma once
// DecodeClipFile: reads a WAV or OGG Vorbis file into the kit's one format
// (PcmClip), converting rate and channels as the mixer would. Needs no audio
// device, so a silent kit decodes exactly what a sounding one plays.

#include <memory>
#include <string>

#include "engine/audio/pcm_clip.h"

namespace engine {

/// The decoded clip; nullptr with the reason in `error` when the file cannot be read or decoded.
std::shared_ptr<const PcmClip> DecodeClipFile(const std::string& file, std::string& error);

}  // namespace engine
