#pragma once
// GPU copies of meshes and textures, keyed by their Id and refreshed when their
// Version changes. Entries not used for a while are freed, so the renderer
// never keeps a CPU object alive and never reads a freed one.

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

class GlResourceCache {
 public:
  /// Frames an unused entry is kept.
  static constexpr std::int64_t kKeepFrames = 120;

  GlResourceCache();
  ~GlResourceCache();
  GlResourceCache(const GlResourceCache&) = delete;
  GlResourceCache& operator=(const GlResourceCache&) = delete;

  void BeginFrame(std::int64_t frame) { frame_ = frame; }
  /// The texture's GL name, uploading it first when new or changed; a 1x1
  /// white texture for nullptr or an empty texture.
  GLuint Texture(const engine::Texture* texture);
  /// The mesh's buffers, uploading them first when new or changed. The vertex
  /// array's per-instance attributes are left for the caller to point.
  const GlMesh& Mesh(const engine::Mesh& mesh);
  /// Frees entries unused for kKeepFrames frames.
  void Sweep();
  /// Meshes and textures uploaded since the last call.
  int TakeUploadCount();

 private:
  template <class T>
  struct Entry {
    T gl{};
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
  };

  std::unordered_map<std::uint64_t, Entry<GLuint>> textures_;
  std::unordered_map<std::uint64_t, Entry<GlMesh>> meshes_;
  GLuint white_ = 0;
  std::int64_t frame_ = 0;
  int uploads_ = 0;
};

}  // namespace engine
