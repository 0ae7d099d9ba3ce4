/*
 * Keeps GL copies of textures and meshes, found by Id and uploaded again when their Version
 * differs from the stored one. A lookup creates what is missing, refreshes what is stale and
 * stamps the entry with the current frame; Sweep then deletes entries that have gone unused for
 * too long. Results should be fetched again for each draw rather than kept, since a sweep can
 * delete the objects behind them. Lookups may change the bound texture, vertex array and buffers.
 */
#include "engine/render/gl_resource_cache.h"

#include <vector>

#include "engine/render/gl_shaders.h"
#include "engine/render/render_queue.h"

namespace engine {

namespace {

void DeleteMesh(const GlMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

// Filter and wrap are passed to GL only here, so a change to them takes effect with the next
// upload.
void UploadTexture(GLuint name, const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  const bool linear = texture.filter == TextureFilter::Linear;
  if (linear) glGenerateMipmap(GL_TEXTURE_2D);
  // The mipmap filter needs the full chain generated above. Nearest reads level 0 alone, so a
  // texture without mipmaps is still complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Interleaves the mesh's streams in the RenderVertex layout, filling missing ones.
std::vector<RenderVertex> Interleave(const Mesh& mesh) {
  std::vector<Vec3> faceNormals;
  if (mesh.normals.empty()) {
    // The mesh is const, so the normals are computed on a copy.
    Mesh withNormals = mesh;
    withNormals.RecalculateNormals();
    faceNormals = std::move(withNormals.normals);
  }
  const std::vector<Vec3>& normals = mesh.normals.empty() ? faceNormals : mesh.normals;
  std::vector<RenderVertex> vertices(mesh.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = mesh.positions[i];
    vertices[i].normal = normals[i];
    // A stream that is present must have an entry for each position, as one index reads them all.
    vertices[i].uv = mesh.uvs.empty() ? Vec2(0.0f) : mesh.uvs[i];
    vertices[i].color = mesh.colors.empty() ? Color(1.0f) : mesh.colors[i];
  }
  return vertices;
}

}  // namespace

GlResourceCache::GlResourceCache() {
  glGenTextures(1, &white_);
  // Multiplying by white changes nothing, so untextured surfaces can use the same shader path as
  // textured ones.
  const engine::Texture white(1, 1, {255, 255, 255, 255});
  UploadTexture(white_, white);
}

GlResourceCache::~GlResourceCache() {
  for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.gl);
  for (auto& [id, entry] : meshes_) DeleteMesh(entry.gl);
  glDeleteTextures(1, &white_);
}

GLuint GlResourceCache::Texture(const engine::Texture* texture) {
  // An empty image has nothing to upload and is treated like no texture.
  if (!texture || texture->Width() == 0 || texture->Height() == 0) return white_;
  Entry<GLuint>& entry = textures_[texture->Id()];
  entry.lastUsed = frame_;
  if (entry.gl == 0) glGenTextures(1, &entry.gl);
  if (entry.version != texture->Version()) {
    UploadTexture(entry.gl, *texture);
    entry.version = texture->Version();
    ++uploads_;
  }
  return entry.gl;
}

const GlMesh& GlResourceCache::Mesh(const engine::Mesh& mesh) {
  Entry<GlMesh>& entry = meshes_[mesh.Id()];
  entry.lastUsed = frame_;
  GlMesh& gl = entry.gl;
  // The vertex array is set up once per mesh; later versions only replace the contents of its
  // buffers.
  if (gl.vertexArray == 0) {
    glGenVertexArrays(1, &gl.vertexArray);
    glGenBuffers(1, &gl.vertexBuffer);
    glGenBuffers(1, &gl.indexBuffer);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    constexpr GLsizei stride = sizeof(RenderVertex);
    glEnableVertexAttribArray(gl_shaders::kPosition);
    glVertexAttribPointer(gl_shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(RenderVertex, position)));
    glEnableVertexAttribArray(gl_shaders::kNormal);
    glVertexAttribPointer(gl_shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(RenderVertex, normal)));
    glEnableVertexAttribArray(gl_shaders::kUv);
    glVertexAttribPointer(gl_shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(RenderVertex, uv)));
    glEnableVertexAttribArray(gl_shaders::kColor);
    glVertexAttribPointer(gl_shaders::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(RenderVertex, color)));
    // Four model columns plus three normal matrix columns make 7 locations, which must be
    // consecutive. A divisor of 1 advances them per instance instead of per vertex. Their pointers
    // are left to the renderer, which sets them before each draw.
    for (unsigned i = 0; i < 7; ++i) {
      glEnableVertexAttribArray(gl_shaders::kModel + i);
      glVertexAttribDivisor(gl_shaders::kModel + i, 1);
    }
  }
  if (entry.version != mesh.Version()) {
    const std::vector<RenderVertex> vertices = Interleave(mesh);
    // The index upload goes to the buffer recorded in the bound vertex array, so without this bind
    // it could overwrite another mesh's indices.
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(RenderVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gl.indexCount = static_cast<GLsizei>(mesh.indices.size());
    entry.version = mesh.Version();
    ++uploads_;
  }
  return gl;
}

void GlResourceCache::Sweep() {
  std::erase_if(textures_, [this](const auto& pair) {
    // An entry whose age equals kKeepFrames stays; one frame older and it goes. Its GL objects are
    // deleted first, as erasing the entry drops the only record of their names.
    if (frame_ - pair.second.lastUsed <= kKeepFrames) return false;
    glDeleteTextures(1, &pair.second.gl);
    return true;
  });
  std::erase_if(meshes_, [this](const auto& pair) {
    if (frame_ - pair.second.lastUsed <= kKeepFrames) return false;
    DeleteMesh(pair.second.gl);
    return true;
  });
}

// Reading resets the counter, so each result covers the uploads since the previous call. The white
// texture is not counted.
int GlResourceCache::TakeUploadCount() {
  const int count = uploads_;
  uploads_ = 0;
  return count;
}

}  // namespace engine
