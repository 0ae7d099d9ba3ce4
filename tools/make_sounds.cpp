// Writes the small OGG Vorbis clip the audio tests decode (the test machine has
// no encoder program; libvorbisenc comes with the Vorbis development package).
//
//   g++ -std=c++20 -O2 tools/make_sounds.cpp $(pkg-config --cflags --libs vorbisenc vorbis ogg) -o /tmp/make_sounds
//   /tmp/make_sounds tests/engine/audio/data/tone_440hz_250ms.ogg
//
// The clip: 0.25 s of a 440 Hz sine at half of full scale, mono, 44.1 kHz.

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numbers>

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.25;
constexpr double kFrequency = 440.0;
constexpr double kAmplitude = 0.5;

void WritePage(const ogg_page& page, std::FILE* out) {
  std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
  std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.ogg\n", argv[0]);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kRate, 0.4f) != 0) return 1;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 440);  // fixed serial: the output is the same on every run

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) WritePage(page, out);

  const int frames = static_cast<int>(kSeconds * kRate);
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int i = 0; i < frames; ++i) {
    buffer[0][i] = static_cast<float>(kAmplitude * std::sin(2.0 * std::numbers::pi * kFrequency * i / kRate));
  }
  vorbis_analysis_wrote(&dsp, frames);
  vorbis_analysis_wrote(&dsp, 0);

  ogg_packet packet;
  bool ended = false;
  while (!ended && vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
      ogg_stream_packetin(&stream, &packet);
      while (!ended && ogg_stream_pageout(&stream, &page) != 0) {
        WritePage(page, out);
        ended = ogg_page_eos(&page) != 0;
      }
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) WritePage(page, out);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return std::fclose(out) == 0 ? 0 : 1;
}
