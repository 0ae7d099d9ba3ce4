#include "engine/render/contact_shadow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_tracer.h"

namespace engine {

namespace {

// The ray starts this far above the caster, so that a caster standing exactly on
// (or sunk a little into) the ground still finds it.
constexpr float kProbeAbove = 0.5f;

// Below one step of an 8-bit channel a blob does not show: none is drawn.
constexpr float kInvisible = 1.0f / 255.0f;

// At fadeHeight the blob has grown by this part of its size: higher things cast softer, wider shadows.
constexpr float kGrowthAtFade = 0.5f;

const Material& ShadowMaterial() {
  static const Material material = [] {
    Material m;
    m.shading = MaterialShading::Unlit;
    m.blend = MaterialBlend::Transparent;
    m.vertexColors = true;
    return m;
  }();
  return material;
}

LayerMask MaskOf(const std::vector<int>& layers) {
  if (layers.empty()) return kAllLayers;
  LayerMask mask = 0;
  for (int layer : layers) {
    if (layer >= 0 && layer < 32) mask |= LayerMask{1} << layer;
  }
  return mask;
}

// A unit vector in the plane of normal, as close to wanted as the plane allows.
Vec3 AlongPlane(Vec3 wanted, Vec3 normal) {
  Vec3 along = wanted - normal * glm::dot(wanted, normal);
  if (glm::dot(along, along) < 1e-8f) along = glm::cross(normal, std::abs(normal.x) < 0.9f ? kRight : kUp);
  return glm::normalize(along);
}

}  // namespace

EnumInfo EnumNames<ContactShadowGround>::Make() { return {{{"Raycast", 0}, {"SplineFloor", 1}}}; }

void ContactShadow::Describe(TypeBuilder<ContactShadow>& t) {
  t.Base<Renderable>();
  t.Field<&ContactShadow::ground>("ground");
  t.Field<&ContactShadow::size>("size");
  t.Field<&ContactShadow::opacity>("opacity").Range(0, 1);
  t.Field<&ContactShadow::fadeHeight>("fadeHeight").Range(0.001, 1e6);
  t.Field<&ContactShadow::offset>("offset");
  t.Field<&ContactShadow::maxDistance>("maxDistance").Range(0, 1e6);
  t.Field<&ContactShadow::groundLayers>("groundLayers");
  t.Field<&ContactShadow::lift>("lift").Range(0, 10);
}

const Texture& ContactShadowTexture() {
  static const std::shared_ptr<Texture> texture = [] {
    constexpr int kSize = 64;
    // A Gaussian fall-off, shifted and scaled to reach exactly 0 at the circle's edge.
    constexpr float kSharpness = 3.0f;
    const float floor = std::exp(-kSharpness);
    auto blob = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
        const float r2 = dx * dx + dy * dy;
        const float alpha = std::clamp((std::exp(-kSharpness * r2) - floor) / (1.0f - floor), 0.0f, 1.0f);
        blob->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
      }
    }
    return blob;
  }();
  return *texture;
}

std::optional<ContactShadow::Ground> ContactShadow::FindGround(Vec3 from) const {
  if (ground == ContactShadowGround::SplineFloor) {
    const SplineTracer* tracer = GetComponentInParent<SplineTracer>();
    const SplineComputer* spline = tracer ? tracer->Spline() : nullptr;
    if (!spline) return std::nullopt;
    const SplineSample floor = spline->Evaluate(tracer->Percent());
    const float height = glm::dot(from - floor.position, floor.up);
    return Ground{from - floor.up * height, floor.up};
  }
  PhysicsWorld* world = GetRuntime().FindService<PhysicsWorld>();
  if (!world) return std::nullopt;
  const auto hit = world->Raycast(from + kUp * kProbeAbove, -kUp, maxDistance + kProbeAbove, MaskOf(groundLayers),
                                  QueryTriggers::Ignore);
  if (!hit) return std::nullopt;
  return Ground{hit->point, hit->normal};
}

std::optional<ContactShadowPlacement> ContactShadow::Place() const {
  const Transform& transform = GetTransform();
  const Vec3 from = Vec3(transform.LocalToWorld() * Vec4(offset, 1.0f));
  const std::optional<Ground> found = FindGround(from);
  if (!found) return std::nullopt;
  const float height = glm::dot(from - found->point, found->normal);
  const float rise = height / std::max(fadeHeight, 0.001f);
  // A little below the floor still counts as standing on it (a foot sunk into the track).
  const float t = std::max(rise, 0.0f);
  const float alpha = std::clamp(opacity, 0.0f, 1.0f) * (1.0f - t);
  if (height < -lift || alpha < kInvisible) return std::nullopt;
  ContactShadowPlacement placement;
  placement.normal = found->normal;
  placement.centre = found->point + found->normal * lift;
  placement.forward = AlongPlane(transform.Forward(), found->normal);
  placement.size = size * (1.0f + kGrowthAtFade * t);
  placement.alpha = alpha;
  placement.height = height;
  return placement;
}

void ContactShadow::Collect(RenderQueue& queue) const {
  const std::optional<ContactShadowPlacement> placement = Place();
  if (!placement || placement->alpha <= 0.0f) return;
  const ContactShadowPlacement& p = *placement;
  const Vec3 right = glm::cross(p.normal, p.forward) * (0.5f * p.size.x);
  const Vec3 ahead = p.forward * (0.5f * p.size.y);
  GeometryWriter out = queue.AddGeometry(ShadowMaterial(), &ContactShadowTexture(), 4, 6, p.centre, sortingOrder);
  const Color shade{0.0f, 0.0f, 0.0f, p.alpha};
  out.vertices[0] = {p.centre - right - ahead, p.normal, {0.0f, 0.0f}, shade};
  out.vertices[1] = {p.centre + right - ahead, p.normal, {1.0f, 0.0f}, shade};
  out.vertices[2] = {p.centre + right + ahead, p.normal, {1.0f, 1.0f}, shade};
  out.vertices[3] = {p.centre - right + ahead, p.normal, {0.0f, 1.0f}, shade};
  const std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
  std::copy(quad, quad + 6, out.indices);
}

}  // namespace engine
