/*
 * Stores the pixels as one tightly packed byte array, four bytes each, and handles loading, saving
 * and editing them. Edits made through the methods here end in MarkChanged, which is how a cached
 * upload is recognised as stale. Identity is separate from content: each construction takes a
 * fresh id, while assignment and Reset keep the id and raise the version.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

std::uint64_t NextTextureId() {
  // Relaxed order is enough: ids must only be unique across threads, and no other data is
  // published through the counter.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Texture::Texture(int width, int height, Rgba8 fill) : id_(NextTextureId()) {
  Reset(width, height, fill);
  // Reset has already bumped the version, so it is put back to the documented starting value.
  version_ = 1;
}

Texture::Texture(const Texture& other)
    : filter(other.filter),
      wrap(other.wrap),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      id_(NextTextureId()) {}

Texture& Texture::operator=(const Texture& other) {
  if (this == &other) return *this;
  filter = other.filter;
  wrap = other.wrap;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  // The id stays this texture's own, so the version has to rise for the new pixels and sampling
  // settings to be noticed.
  MarkChanged();
  return *this;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb_image return four channels whatever the file holds, so the buffer
  // matches pixels_ byte for byte in the copy below.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) {
    Log::Error("Texture: cannot read image '{}': {}", path, stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(width, height);
  std::memcpy(texture->pixels_.data(), data, texture->pixels_.size());
  stbi_image_free(data);
  return texture;
}

bool Texture::SavePng(const std::string& path, TextureFormat format) const {
  if (width_ == 0 || height_ == 0) {
    Log::Error("Texture: cannot write an empty image to '{}'", path);
    return false;
  }
  const int channels = format == TextureFormat::RGB24 ? 3 : 4;
  std::vector<std::uint8_t> rgb;
  const std::uint8_t* rows = pixels_.data();
  if (channels == 3) {
    rgb.reserve(pixels_.size() / 4 * 3);
    // Keeps the first three bytes of every four, leaving rows of width * 3 bytes, the stride
    // passed to the writer.
    for (std::size_t i = 0; i < pixels_.size(); i += 4) rgb.insert(rgb.end(), &pixels_[i], &pixels_[i] + 3);
    rows = rgb.data();
  }
  if (!stbi_write_png(path.c_str(), width_, height_, channels, rows, width_ * channels)) {
    Log::Error("Texture: cannot write PNG '{}'", path);
    return false;
  }
  return true;
}

Rgba8 Texture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Rgba8 colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
  MarkChanged();
}

// Clips the block first, then offsets the source by what was cut. A 4 x 4 block at (-1, 2) in an 8
// x 8 texture covers columns 0 to 2, so each row skips one source pixel and copies 12 bytes.
void Texture::WriteRegion(int x, int y, int width, int height, const std::uint8_t* rgba) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + width, width_), bottom = std::min(y + height, height_);
  if (!rgba || left >= right || top >= bottom) return;
  const auto rowBytes = static_cast<std::size_t>(right - left) * 4;
  for (int row = top; row < bottom; ++row) {
    const std::uint8_t* from = rgba + (static_cast<std::size_t>(row - y) * width + (left - x)) * 4;
    std::memcpy(&pixels_[(static_cast<std::size_t>(row) * width_ + left) * 4], from, rowBytes);
  }
  MarkChanged();
}

void Texture::Reset(int width, int height, Rgba8 fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
  MarkChanged();
}

}  // namespace engine
