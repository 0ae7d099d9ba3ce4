/*
 * Writes one textured quad into the queue, with its corners already in world space. The sprite
 * supplies size, pivot and UVs, and the transform places them. Nothing is added without a sprite
 * or when its size is zero, as it is without a texture.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Base<Renderable>();
  t.Field<&SpriteRenderer::sprite>("sprite");
  t.Field<&SpriteRenderer::color>("color");
  t.Field<&SpriteRenderer::flipX>("flipX");
  t.Field<&SpriteRenderer::flipY>("flipY");
  t.Field<&SpriteRenderer::material>("material");
}

void SpriteRenderer::Collect(RenderQueue& queue) const {
  if (!sprite) return;
  const Vec2 size = sprite->WorldSize();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const Mat4& model = GetTransform().LocalToWorld();
  // Puts the pivot at the local origin: size 2 x 1 with pivot (0.5, 0.5) spans (-1, -0.5) to (1,
  // 0.5).
  const Vec2 low = -sprite->pivot * size;
  const Vec2 high = low + size;
  // Texture UVs have v = 0 at the top row; generated geometry uses v up.
  const Vec4 uv = sprite->UvRect();
  float u0 = uv.x, u1 = uv.z, v0 = 1.0f - uv.w, v1 = 1.0f - uv.y;
  // Flipping swaps only UVs, so the quad stays in place even with an off-centre pivot.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const Vec3 normal = -glm::normalize(Vec3(model[2]));
  const Material& shading = material ? *material : RenderQueue::DefaultTransparentMaterial();
  // The quad's middle, not its pivot, is the position given to the queue.
  const Vec3 centre = Vec3(model * Vec4((low + high) * 0.5f, 0.0f, 1.0f));
  GeometryWriter out = queue.AddGeometry(shading, sprite->GetTexture().get(), 4, 6, centre, sortingOrder);
  const Vec2 corners[4] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
  const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int i = 0; i < 4; ++i) {
    out.vertices[i] = {Vec3(model * Vec4(corners[i], 0.0f, 1.0f)), normal, uvs[i], color};
  }
  const std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
  std::copy(quad, quad + 6, out.indices);
}

}  // namespace engine
