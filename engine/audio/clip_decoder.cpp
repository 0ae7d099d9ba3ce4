/*
 * Reads a whole file into memory, picks a decoder by its leading bytes, and turns the result into
 * a PcmClip. Both decoders pass their raw samples to Convert, which copies them, so each frees its
 * library's buffer once Convert returns, whether or not that worked. A failure at any step gives
 * nullptr and a reason in error, which is left untouched on success.
 */
#include "engine/audio/clip_decoder.h"

#include <SDL2/SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// Samples in any SDL format, channels and rate, converted to PcmClip's.
std::shared_ptr<const PcmClip> Convert(SDL_AudioFormat format, int channels, int rate, const void* data,
                                       std::size_t bytes, std::string& error) {
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                      PcmClip::kChannels, PcmClip::kSampleRate);
  if (built < 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL converts in place and a middle step can need more room than the input, hence len_mult.
  // When built is 0 the format already matches and the bytes are only copied.
  std::vector<Uint8> buffer(bytes * static_cast<std::size_t>(built ? cvt.len_mult : 1));
  std::memcpy(buffer.data(), data, bytes);
  std::size_t converted = bytes;
  if (built) {
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    // The converted size, not the buffer's size: 4000 bytes of 16-bit mono at 44.1 kHz become 8000
    // bytes of stereo.
    converted = static_cast<std::size_t>(cvt.len_cvt);
  }
  std::vector<std::int16_t> samples(converted / sizeof(std::int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return std::make_shared<const PcmClip>(std::move(samples));
}

std::shared_ptr<const PcmClip> DecodeVorbis(const std::vector<unsigned char>& bytes, std::string& error) {
  int channels = 0;
  int rate = 0;
  short* output = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
  if (frames < 0 || channels <= 0) {
    std::free(output);
    error = "not a readable OGG Vorbis stream";
    return nullptr;
  }
  // stb_vorbis counts samples per channel, so 1000 stereo frames are 1000 * 2 * 2 = 4000 bytes.
  auto clip = Convert(AUDIO_S16SYS, channels, rate, output,
                      static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) * sizeof(short), error);
  std::free(output);
  return clip;
}

std::shared_ptr<const PcmClip> DecodeWave(const std::vector<unsigned char>& bytes, std::string& error) {
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the memory stream itself, on failure too.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wav, &data, &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  auto clip = Convert(wav.format, wav.channels, wav.freq, data, length, error);
  SDL_FreeWAV(data);
  return clip;
}

}  // namespace

std::shared_ptr<const PcmClip> DecodeClipFile(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return nullptr;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The size test comes first so that memcmp never reads past the end of a very short file.
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeVorbis(bytes, error);
  // Anything else is told apart here rather than by SDL: its error text lives in thread storage
  // that a thread SDL did not start never frees, and files are checked on worker threads.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "neither a WAV nor an OGG Vorbis file";
    return nullptr;
  }
  return DecodeWave(bytes, error);
}

}  // namespace engine
