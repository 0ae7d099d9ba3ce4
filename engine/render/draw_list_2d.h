#pragma once
// Screen-space triangles the UI canvas builds each frame and the renderer draws
// over the 3D scene. Positions are in window pixels, origin top-left, y down.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct Vertex2D {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// Pixel rectangle: x, y of the top-left corner, width, height.
struct PixelRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

struct DrawCommand2D {
  std::shared_ptr<const Texture> texture;  // null: plain colour
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  bool clipped = false;
  PixelRect clip;  // scissor rectangle when clipped
};

class DrawList2D {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
  }

  /// Appends a quad (corners in order top-left, top-right, bottom-right, bottom-left),
  /// merged into the last command when texture and clip match.
  void AddQuad(const Vertex2D (&corners)[4], std::shared_ptr<const Texture> texture, const PixelRect* clip = nullptr) {
    DrawCommand2D& command = CommandFor(std::move(texture), clip);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), quad, quad + 6);
    command.indexCount += 6;
  }

  const std::vector<Vertex2D>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<DrawCommand2D>& Commands() const { return commands_; }

 private:
  DrawCommand2D& CommandFor(std::shared_ptr<const Texture> texture, const PixelRect* clip) {
    if (!commands_.empty()) {
      DrawCommand2D& last = commands_.back();
      const bool sameClip = clip ? (last.clipped && last.clip.x == clip->x && last.clip.y == clip->y &&
                                    last.clip.width == clip->width && last.clip.height == clip->height)
                                 : !last.clipped;
      if (last.texture == texture && sameClip) return last;
    }
    DrawCommand2D command;
    command.texture = std::move(texture);
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    if (clip) {
      command.clipped = true;
      command.clip = *clip;
    }
    commands_.push_back(std::move(command));
    return commands_.back();
  }

  std::vector<Vertex2D> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand2D> commands_;
};

}  // namespace engine
