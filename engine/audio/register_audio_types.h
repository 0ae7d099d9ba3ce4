#pragma once

namespace engine {

/// Makes the audio kit's components and assets nameable by content.
void RegisterAudioTypes();

}  // namespace engine
