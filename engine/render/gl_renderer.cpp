/*
 * Draws a frame in a fixed sequence: BeginFrame picks and clears the output, DrawScene renders the
 * sorted queue, DrawOverlay adds 2D on top, and EndFrame copies if needed and publishes the
 * statistics. ReadFrame works only between EndFrame and the next BeginFrame. Within a scene,
 * PrepareStreams writes all transforms and generated indices in drawing order, and DrawList and
 * DrawOutlines consume them through the cursors nextInstance_ and nextIndex_. The order of writing
 * and the order of drawing must therefore change together, or objects are drawn with each other's
 * transforms.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/log.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/outlinable.h"

namespace engine {

namespace {

// Generated items all have a null mesh, so they compare equal here and merge when material,
// texture and sidedness agree too. Mesh and material are compared by address, not by content.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.material == b.material && a.texture == b.texture && a.twoSided == b.twoSided;
}

// Records into whichever vertex array is bound and reads from whichever GL_ARRAY_BUFFER is bound,
// so the caller must bind both first.
void PointGeneratedLayout() {
  constexpr GLsizei stride = sizeof(RenderVertex);
  const struct {
    GLuint location;
    GLint size;
    std::size_t offset;
  } attributes[] = {{gl_shaders::kPosition, 3, offsetof(RenderVertex, position)},
                    {gl_shaders::kNormal, 3, offsetof(RenderVertex, normal)},
                    {gl_shaders::kUv, 2, offsetof(RenderVertex, uv)},
                    {gl_shaders::kColor, 4, offsetof(RenderVertex, color)}};
  for (const auto& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a.offset));
  }
}

// Generated geometry is already in world space: its per-instance attributes
// are left off and read as these constants.
void SetIdentityInstance() {
  // These current values belong to the context, not to the vertex array, so binding
  // generatedArray_ does not bring them back. A matrix input takes one location per column.
  for (unsigned column = 0; column < 4; ++column) {
    const Vec4 value = Mat4(1.0f)[column];
    glVertexAttrib4f(gl_shaders::kModel + column, value.x, value.y, value.z, value.w);
  }
  for (unsigned column = 0; column < 3; ++column) {
    const Vec3 value = Mat3(1.0f)[column];
    glVertexAttrib3f(gl_shaders::kNormalMatrix + column, value.x, value.y, value.z);
  }
}

}  // namespace

// Returns nullptr when Init fails; the half-built renderer is then destroyed with its own array
// and buffer names still 0, which the glDelete calls ignore.
std::unique_ptr<GlRenderer> GlRenderer::Create() {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->Init()) return nullptr;
  return renderer;
}

bool GlRenderer::Init() {
  surface_ = std::make_unique<GlProgram>("surface", gl_shaders::kSurfaceVertex, gl_shaders::kSurfaceFragment);
  sky_ = std::make_unique<GlProgram>("sky", gl_shaders::kSkyVertex, gl_shaders::kSkyFragment);
  outline_ = std::make_unique<GlProgram>("outline", gl_shaders::kOutlineVertex, gl_shaders::kOutlineFragment);
  overlay_ = std::make_unique<GlProgram>("overlay", gl_shaders::kOverlayVertex, gl_shaders::kOverlayFragment);
  // Checked before any uniform is looked up and before any array or buffer is generated.
  if (!surface_->Valid() || !sky_->Valid() || !outline_->Valid() || !overlay_->Valid()) return false;
  GlProgram& surface = *surface_;
  // The list is positional: its order must match the members of SurfaceUniforms. All members have
  // one type, so a swapped pair would still compile and send values to the wrong uniform. The
  // other three lists work the same way.
  surfaceUniforms_ = {surface.Find("uViewProjection"), surface.Find("uCameraPosition"), surface.Find("uAmbient"),
                      surface.Find("uLightDirection"), surface.Find("uLightColor"),     surface.Find("uFog"),
                      surface.Find("uFogColor"),       surface.Find("uFogStart"),       surface.Find("uFogEnd"),
                      surface.Find("uTexture"),        surface.Find("uColor"),          surface.Find("uLit"),
                      surface.Find("uVertexColors"),   surface.Find("uRimColor"),       surface.Find("uRimStrength"),
                      surface.Find("uRimPower"),       surface.Find("uGlowColor"),      surface.Find("uIlluminate")};
  skyUniforms_ = {sky_->Find("uInverseViewProjection"), sky_->Find("uTop"), sky_->Find("uHorizon"),
                  sky_->Find("uGround"), sky_->Find("uExponent")};
  GlProgram& outline = *outline_;
  outlineUniforms_ = {outline.Find("uViewProjection"),
                      outline.Find("uCentre"),
                      outline.Find("uViewportSize"),
                      outline.Find("uWidth"),
                      outline.Find("uColor"),
                      outline.Find("uCameraPosition"),
                      outline.Find("uFog"),
                      outline.Find("uFogColor"),
                      outline.Find("uFogStart"),
                      outline.Find("uFogEnd")};
  overlayUniforms_ = {overlay_->Find("uScreenSize"), overlay_->Find("uTexture")};
  cache_ = std::make_unique<GlResourceCache>();
  sceneTarget_ = std::make_unique<GlRenderTarget>(true);
  offscreenTarget_ = std::make_unique<GlRenderTarget>(true);

  // The core profile draws nothing without a bound vertex array, even for the sky, whose vertices
  // come from gl_VertexID alone.
  glGenVertexArrays(1, &emptyArray_);
  glGenBuffers(1, &instanceBuffer_);

  glGenVertexArrays(1, &generatedArray_);
  glGenBuffers(1, &generatedVertices_);
  glGenBuffers(1, &generatedIndices_);
  glBindVertexArray(generatedArray_);
  glBindBuffer(GL_ARRAY_BUFFER, generatedVertices_);
  // The vertex array remembers its element buffer, so later uploads and draws need only bind the
  // array. The GL_ARRAY_BUFFER binding is not remembered; each glVertexAttribPointer call captures
  // it instead.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, generatedIndices_);
  PointGeneratedLayout();

  glGenVertexArrays(1, &overlayArray_);
  glGenBuffers(1, &overlayVertices_);
  glGenBuffers(1, &overlayIndices_);
  glBindVertexArray(overlayArray_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_);
  constexpr GLsizei stride = sizeof(Vertex2D);
  // Locations 0, 1 and 2 repeat the layout numbers written in kOverlayVertex.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  // Unbinding keeps a later element buffer binding from replacing the one stored in overlayArray_.
  glBindVertexArray(0);
  return true;
}

// The context must still be current here, and until the members that own GL objects have been
// destroyed after this body.
GlRenderer::~GlRenderer() {
  const GLuint arrays[] = {emptyArray_, generatedArray_, overlayArray_};
  glDeleteVertexArrays(3, arrays);
  const GLuint buffers[] = {instanceBuffer_, generatedVertices_, generatedIndices_, overlayVertices_, overlayIndices_};
  glDeleteBuffers(5, buffers);
}

// Name 0 is the window's own framebuffer. Both other modes draw off-screen; WindowCopy reaches the
// window only in EndFrame.
GLuint GlRenderer::OutputFramebuffer() const {
  return output_ == FrameOutput::Window ? 0 : offscreenTarget_->Framebuffer();
}

void GlRenderer::BeginFrame(IVec2 outputSize, FrameOutput output) {
  frameStart_ = std::chrono::steady_clock::now();
  current_ = RenderStats{};
  // A 0 x 0 size becomes 1 x 1, so the overlay shader never divides by zero.
  outputSize_ = glm::max(outputSize, IVec2(1));
  output_ = output;
  // The cache must know the new frame number before any mesh or texture is requested, since
  // entries are aged by it.
  cache_->BeginFrame(++frameNumber_);
  // Makes ReadFrame refuse until EndFrame has completed this frame.
  frameReady_ = false;
  if (output_ != FrameOutput::Window) offscreenTarget_->Resize(outputSize_);
  glBindFramebuffer(GL_FRAMEBUFFER, OutputFramebuffer());
  glViewport(0, 0, outputSize_.x, outputSize_.y);
  // glClear obeys the scissor rectangle, so a leftover one would leave part of the output
  // uncleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Clears as the camera's flags ask and draws the sky if there is one. Sky without a sky material
// falls back to the solid colour; with one, only depth is cleared, because the sky triangle covers
// every colour pixel.
void GlRenderer::DrawBackground(const SceneFrame& frame) {
  GLbitfield clear = 0;
  const bool skyDrawn = frame.clearFlags == CameraClearFlags::Sky && frame.sky;
  if (frame.clearFlags == CameraClearFlags::SolidColor || (frame.clearFlags == CameraClearFlags::Sky && !frame.sky)) {
    const Color c = frame.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  if (frame.clearFlags != CameraClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
  // glClear skips the depth buffer while depth writes are masked off, and the sky pass below
  // leaves them off.
  glDepthMask(GL_TRUE);
  if (clear) glClear(clear);
  if (!skyDrawn) return;

  const Material& sky = *frame.sky;
  // A material that is not a SkyMaterial gives one flat colour; a SkyMaterial keeps its own colour
  // for the top and replaces the other two.
  Color top = sky.color, horizon = sky.color, ground = sky.color;
  float exponent = 1.0f;
  if (const auto* gradient = dynamic_cast<const SkyMaterial*>(&sky)) {
    horizon = gradient->horizonColor;
    ground = gradient->groundColor;
    // The shader raises the height to this power, and GLSL leaves pow(0, y) undefined for y <= 0,
    // which would strike right at the horizon.
    exponent = std::max(gradient->exponent, 0.01f);
  }
  glDisable(GL_DEPTH_TEST);
  // The sky leaves the cleared depth untouched, so geometry at any distance can cover it.
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  sky_->Use();
  sky_->Set(skyUniforms_.inverseViewProjection, glm::inverse(frame.projection * frame.view));
  sky_->Set(skyUniforms_.top, top);
  sky_->Set(skyUniforms_.horizon, horizon);
  sky_->Set(skyUniforms_.ground, ground);
  sky_->Set(skyUniforms_.exponent, exponent);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++current_.drawCalls;
  ++current_.triangles;
}

// Collects the scene's instances and generated indices and uploads each set once. It runs before
// the first draw of the scene and rewinds both cursors.
void GlRenderer::PrepareStreams(const RenderQueue& queue) {
  instances_.clear();
  drawIndices_.clear();
  const auto addInstance = [this](const Mat4& model) {
    // The inverse transpose keeps normals perpendicular under uneven scale. A scale of (2, 1, 1)
    // gives (0.5, 1, 1), so the normal (1, 1, 0) becomes (0.5, 1, 0); the surface fragment shader
    // restores its length.
    const Mat3 normalMatrix = glm::inverseTranspose(Mat3(model));
    instances_.push_back({model, {normalMatrix[0], normalMatrix[1], normalMatrix[2]}});
  };
  // Instances in drawing order: opaque items, outline bands, transparent items.
  const auto addItems = [&](const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
      if (item.mesh) {
        for (std::uint32_t i = 0; i < item.instanceCount; ++i) addInstance(item.InstanceModel(i));
      } else {
        // Copying indices into drawing order makes neighbouring items contiguous. Items with
        // ranges 30..35 and 0..2 land at 0..5 and 6..8, so one call of nine indices draws both.
        // The index values still refer to the queue's whole vertex list.
        const auto first = queue.Indices().begin() + item.firstIndex;
        drawIndices_.insert(drawIndices_.end(), first, first + item.indexCount);
      }
    }
  };
  addItems(queue.Opaque());
  for (const OutlineItem& outline : queue.Outlines()) addInstance(outline.model);
  addItems(queue.Transparent());
  if (!instances_.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                 GL_STREAM_DRAW);
  }
  if (!queue.Vertices().empty()) {
    // Needed for the index upload below, which goes to the element buffer of the bound vertex
    // array.
    glBindVertexArray(generatedArray_);
    glBindBuffer(GL_ARRAY_BUFFER, generatedVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.Vertices().size() * sizeof(RenderVertex)),
                 queue.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawIndices_.size() * sizeof(std::uint32_t)),
                 drawIndices_.data(), GL_STREAM_DRAW);
    current_.streamedVertices += static_cast<int>(queue.Vertices().size());
  }
  nextInstance_ = 0;
  nextIndex_ = 0;
}

// Takes the next count entries of the instance buffer, so calls must follow the order of
// PrepareStreams. The mesh's array has to be bound before PointInstances, which changes the bound
// array.
void GlRenderer::DrawInstances(const Mesh& mesh, GLsizei count) {
  const GlMesh& gl = cache_->Mesh(mesh);
  glBindVertexArray(gl.vertexArray);
  PointInstances(nextInstance_);
  glDrawElementsInstanced(GL_TRIANGLES, gl.indexCount, GL_UNSIGNED_INT, nullptr, count);
  nextInstance_ += static_cast<std::size_t>(count);
  current_.instances += count;
  // Three indices make a triangle: a 36-index mesh with 10 instances adds 12 * 10 = 120.
  current_.triangles += gl.indexCount / 3 * count;
}

// An instanced draw in GL 3.3 starts at the first element of its per-instance arrays, so a batch
// further along is reached by moving the pointers. With packed floats an Instance is 64 + 36 = 100
// bytes, and for first = 3 model column 2 starts at 300 + 32 = 332.
void GlRenderer::PointInstances(std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr GLsizei stride = sizeof(Instance);
  const std::size_t base = first * sizeof(Instance);
  for (unsigned column = 0; column < 4; ++column) {
    glVertexAttribPointer(gl_shaders::kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, model) + column * sizeof(Vec4)));
  }
  for (unsigned column = 0; column < 3; ++column) {
    glVertexAttribPointer(gl_shaders::kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, normalMatrix) + column * sizeof(Vec3)));
  }
}

// Requires the surface program to be in use. Uniforms are sent only when the material changes,
// while texture and culling are set on each call because they can differ between items that share
// a material.
void GlRenderer::UseMaterial(const Material& material, const Texture* texture, bool twoSided) {
  if (&material != materialInUse_) {
    const SurfaceUniforms& u = surfaceUniforms_;
    surface_->Set(u.color, material.color);
    surface_->Set(u.lit, material.shading == MaterialShading::Lit ? 1 : 0);
    surface_->Set(u.vertexColors, material.vertexColors ? 1 : 0);
    surface_->Set(u.rimColor, Vec3(material.rimColor));
    surface_->Set(u.rimStrength, material.rimStrength);
    // Keeps the exponent positive: a surface seen head-on evaluates pow(0, rimPower).
    surface_->Set(u.rimPower, std::max(material.rimPower, 0.01f));
    surface_->Set(u.glowColor, Vec3(material.glowColor));
    surface_->Set(u.illuminate, material.GetFloat(Material::ILLUMINATE));
    materialInUse_ = &material;
  }
  glActiveTexture(GL_TEXTURE0);
  // The cache may upload while the argument is evaluated; the bind comes after that, so the right
  // texture ends up on unit 0.
  glBindTexture(GL_TEXTURE_2D, cache_->Texture(texture));
  if (twoSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
}

// Splits the list into runs [i, end) of equal batches and draws each with one call. Mesh items
// with instance counts 1 and 5 that share a batch, followed by another mesh with 2, give two calls
// of 6 and 2 instances. Only neighbours merge, so the sorted order is kept.
void GlRenderer::DrawList(const std::vector<DrawItem>& items) {
  for (std::size_t i = 0; i < items.size();) {
    const DrawItem& item = items[i];
    std::size_t end = i + 1;
    while (end < items.size() && SameBatch(item, items[end])) ++end;
    UseMaterial(*item.material, item.texture, item.twoSided);
    if (item.mesh) {
      GLsizei count = 0;
      for (std::size_t k = i; k < end; ++k) count += static_cast<GLsizei>(items[k].instanceCount);
      DrawInstances(*item.mesh, count);
    } else {
      std::size_t indexCount = 0;
      for (std::size_t k = i; k < end; ++k) indexCount += items[k].indexCount;
      glBindVertexArray(generatedArray_);
      SetIdentityInstance();
      // The last argument is a byte offset into the element buffer, hence the multiplication by
      // the index size.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(nextIndex_ * sizeof(std::uint32_t)));
      nextIndex_ += indexCount;
      current_.triangles += static_cast<int>(indexCount / 3);
    }
    ++current_.drawCalls;
    i = end;
  }
}

// Runs between the opaque and transparent lists, because its instances lie between theirs in the
// stream. It relies on the depth state set by DrawScene.
void GlRenderer::DrawOutlines(const SceneFrame& frame) {
  const std::vector<OutlineItem>& items = frame.queue->Outlines();
  if (items.empty()) return;
  const OutlineUniforms& u = outlineUniforms_;
  outline_->Use();
  outline_->Set(u.viewProjection, frame.projection * frame.view);
  // The scene's own size rather than the output's, since the band is measured in pixels of the
  // target being drawn.
  outline_->Set(u.viewportSize, Vec2(frame.size));
  outline_->Set(u.cameraPosition, frame.cameraPosition);
  outline_->Set(u.fog, frame.fogEnabled ? 1 : 0);
  outline_->Set(u.fogColor, Vec3(frame.fogColor));
  outline_->Set(u.fogStart, frame.fogStart);
  outline_->Set(u.fogEnd, frame.fogEnd);
  // Back faces only: the object's own front hides the band but for its rim.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  // Widths are given for a target REFERENCE_HEIGHT pixels high; at half that height a width of 4
  // becomes 2 pixels, so the band keeps its proportion to the picture.
  const float pixelsPerReference = static_cast<float>(frame.size.y) / Outlinable::REFERENCE_HEIGHT;
  for (std::size_t i = 0; i < items.size();) {
    const OutlineItem& item = items[i];
    std::size_t end = i + 1;
    // Width, colour and centre are uniforms, constant over a draw call, so a run ends where the
    // mesh, width or colour changes.
    while (end < items.size() && items[end].mesh == item.mesh && items[end].width == item.width &&
           items[end].color == item.color) {
      ++end;
    }
    const auto count = static_cast<GLsizei>(end - i);
    outline_->Set(u.centre, item.mesh->LocalBounds().Center());
    outline_->Set(u.width, item.width * pixelsPerReference);
    outline_->Set(u.color, item.color);
    DrawInstances(*item.mesh, count);
    ++current_.drawCalls;
    i = end;
  }
  // The transparent list that follows expects back-face culling and the surface program. Uniform
  // values stay with their program, so materialInUse_ is still right after the switch.
  glCullFace(GL_BACK);
  surface_->Use();
}

void GlRenderer::DrawScene(const SceneFrame& frame) {
  const bool scaled = frame.size != outputSize_;
  // If the target cannot be made, the scene is skipped and the output keeps what it already holds.
  if (scaled && !sceneTarget_->Resize(frame.size)) return;
  glBindFramebuffer(GL_FRAMEBUFFER, scaled ? sceneTarget_->Framebuffer() : OutputFramebuffer());
  glViewport(0, 0, frame.size.x, frame.size.y);
  glDisable(GL_SCISSOR_TEST);
  DrawBackground(frame);

  if (frame.queue) {
    const RenderQueue& queue = *frame.queue;
    const SurfaceUniforms& u = surfaceUniforms_;
    surface_->Use();
    surface_->Set(u.viewProjection, frame.projection * frame.view);
    surface_->Set(u.cameraPosition, frame.cameraPosition);
    surface_->Set(u.ambient, Vec3(frame.ambientColor));
    // The shader uses the direction as given in its dot product, so it must have unit length; the
    // input must not be zero.
    surface_->Set(u.lightDirection, glm::normalize(frame.lightDirection));
    surface_->Set(u.lightColor, Vec3(frame.lightColor));
    surface_->Set(u.fog, frame.fogEnabled ? 1 : 0);
    surface_->Set(u.fogColor, Vec3(frame.fogColor));
    surface_->Set(u.fogStart, frame.fogStart);
    surface_->Set(u.fogEnd, frame.fogEnd);
    surface_->Set(u.texture, 0);
    // Forces the first item to send its uniforms, so changes made to a material since the last
    // scene are picked up.
    materialInUse_ = nullptr;
    PrepareStreams(queue);
    // The view matrix mirrors z (the camera looks down +z), which turns the
    // right-hand winding of front faces clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawList(queue.Opaque());
    DrawOutlines(frame);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.25 over 1
    // gives 0.25 + 0.75 = 1, whereas the colour factors would give 0.0625 + 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still tested against opaque depth but do not write their own, so one
    // cannot hide another drawn later.
    glDepthMask(GL_FALSE);
    DrawList(queue.Transparent());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
  }

  if (scaled) {
    const IVec2 from = sceneTarget_->Size();
    // Only colour is copied; linear filtering is not allowed for depth. The scissor test, which
    // would also cut a blit, was turned off above.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, OutputFramebuffer());
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, outputSize_.x, outputSize_.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    ++current_.frameCopies;
  }
  glBindVertexArray(0);
}

// Draws at full output resolution whatever the scene's scale, so it must come after DrawScene,
// whose copy would cover it.
void GlRenderer::DrawOverlay(const DrawList2D& list) {
  if (list.Commands().empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, OutputFramebuffer());
  glViewport(0, 0, outputSize_.x, outputSize_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  overlay_->Use();
  overlay_->Set(overlayUniforms_.screenSize, Vec2(outputSize_));
  overlay_->Set(overlayUniforms_.texture, 0);
  glBindVertexArray(overlayArray_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex2D)),
               list.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
               list.Indices().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const DrawCommand2D& command : list.Commands()) {
    if (command.clipped) {
      const PixelRect& clip = command.clip;
      glEnable(GL_SCISSOR_TEST);
      // Clip rectangles count y from the top, GL from the bottom: in a 1080-pixel output, y = 100
      // with height 50 starts at 1080 - 150 = 930. Negative sizes become 0, an empty clip, because
      // glScissor rejects them.
      glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(outputSize_.y - (clip.y + clip.height)),
                static_cast<GLsizei>(std::max(clip.width, 0.0f)), static_cast<GLsizei>(std::max(clip.height, 0.0f)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, cache_->Texture(command.texture.get()));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(command.firstIndex * sizeof(std::uint32_t)));
    ++current_.drawCalls;
    current_.triangles += static_cast<int>(command.indexCount / 3);
  }
  // Left on, the last clip would also cut the copy in EndFrame.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Completes the frame; Stats and ReadFrame report on it from here on.
void GlRenderer::EndFrame() {
  if (output_ == FrameOutput::WindowCopy) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreenTarget_->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles have the same size, so nearest filtering copies pixel for pixel.
    glBlitFramebuffer(0, 0, outputSize_.x, outputSize_.y, 0, 0, outputSize_.x, outputSize_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    ++current_.frameCopies;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  cache_->Sweep();
  current_.uploads = cache_->TakeUploadCount();
  // Covers the time since BeginFrame on this thread; the GPU may still be working on the queued
  // commands.
  current_.cpuMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_).count();
  // Published in one step, so Stats always shows a finished frame and never partial counts.
  stats_ = current_;
  frameReady_ = true;
}

// Copies the finished frame into out, top row first. Returns false, leaving out untouched, during
// a frame or when the off-screen target does not exist.
bool GlRenderer::ReadFrame(Texture& out) {
  if (!frameReady_ || (output_ != FrameOutput::Window && !offscreenTarget_->Ready())) return false;
  const IVec2 size = outputSize_;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, OutputFramebuffer());
  // The window's image must be read before the buffers are swapped, because the back buffer's
  // content is undefined afterwards.
  if (output_ == FrameOutput::Window) glReadBuffer(GL_BACK);
  // RGBA rows are multiples of 4 bytes at any width, so rows arrive without padding and match
  // rowBytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run bottom to top; texture rows top to bottom. The image is opaque.
  out.Reset(size.x, size.y);
  const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
  std::uint8_t* pixels = out.MutablePixels();
  for (int y = 0; y < size.y; ++y) {
    // With four rows, texture row 0 comes from GL row 3 and row 3 from row 0.
    std::memcpy(pixels + rowBytes * y, rows.data() + rowBytes * (size.y - 1 - y), rowBytes);
  }
  // Alpha is every fourth byte, starting at index 3.
  for (std::size_t i = 3; i < rows.size(); i += 4) pixels[i] = 255;
  out.MarkChanged();
  return true;
}

}  // namespace engine
