#pragma once
// Texture: RGBA8 pixels kept on the CPU. The renderer uploads a texture the
// first time it draws it and again whenever Version() has changed, so code
// that edits pixels (font atlases, generated images) only bumps the version.
// Textures are shared by std::shared_ptr; the renderer keeps no texture alive.
//
// Pixel rows run top to bottom, as in image files: pixel (0, 0) is the top-left.
// UV (0, 0) samples the top-left pixel in 2D draw lists; meshes use v up
// (v = 0 is the bottom row) and the renderer flips v for them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/reflection.h"

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

/// The pixel layout an image is written in: with alpha (RGBA32) or without (RGB24).
enum class TextureFormat { RGBA32, RGB24 };
template <>
struct EnumNames<TextureFormat> {
  static EnumInfo Make() { return {{{"RGBA32", 0}, {"RGB24", 1}}}; }
};

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  /// A width x height texture filled with fill; negative sizes are taken as 0.
  Texture(int width, int height, Rgba8 fill = {});
  /// A copy has its own identity (and is uploaded separately).
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);

  /// Decodes a PNG (or any format stb_image reads) into RGBA8. Returns nullptr
  /// and logs an error naming the path when the file is missing or unreadable.
  static std::shared_ptr<Texture> Load(const std::string& path);
  /// Writes the pixels as a PNG file in format (RGB24 drops the alpha); false
  /// (and an error log) when the texture is empty or the file cannot be written.
  bool SavePng(const std::string& path, TextureFormat format = TextureFormat::RGBA32) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// width * height * 4 bytes, rows top to bottom.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  /// The pixel at x, y; a transparent black pixel outside the texture.
  Rgba8 Pixel(int x, int y) const;
  /// Sets one pixel (ignored outside the texture) and bumps the version.
  void SetPixel(int x, int y, Rgba8 colour);
  /// Copies a width x height block of RGBA8 rows (top to bottom) to x, y; the
  /// part outside the texture is dropped. Bumps the version once.
  void WriteRegion(int x, int y, int width, int height, const std::uint8_t* rgba);
  /// New size, every pixel set to fill; bumps the version.
  void Reset(int width, int height, Rgba8 fill = {});

  /// Direct access for bulk edits; call MarkChanged afterwards.
  std::uint8_t* MutablePixels() { return pixels_.data(); }
  void MarkChanged() { ++version_; }
  /// Starts at 1 and increases with every change.
  std::uint64_t Version() const { return version_; }
  /// Unique for the process; the renderer keys its uploads by it.
  std::uint64_t Id() const { return id_; }

  // Sampling, read when the texture is uploaded (call MarkChanged after a change).
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Clamp;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
  std::uint64_t id_;
};

}  // namespace engine
