#pragma once
// ContactShadow: a soft dark blob on the ground under its object, so that
// things read as standing on the track. The ground is found at the render step
// (headless runs pay nothing): by a ray straight down through the physics
// world (Raycast, from half a unit above the caster: leave the caster's own
// colliders out with groundLayers), or on the spline floor of the nearest SplineTracer on the
// object or above it (SplineFloor: the floor point under the object along the
// spline's up, as the runner's follower stands on the track).
//
// The blob lies on the ground, its length along the object's forward. It is
// darkest (opacity) and its own size at contact, and fades out as the object
// rises: at fadeHeight above the ground it is gone, half again as large. Every
// contact shadow shares one material and one generated radial texture and
// sorts before the other transparent surfaces of its sorting layer
// (sortingOrder SORTING_ORDER by default), so the shadows of a frame are
// drawn as one call.

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderable.h"

namespace engine {

enum class ContactShadowGround {
  Raycast,      // a ray down through the physics world
  SplineFloor,  // the floor of the object's spline tracer
};

template <>
struct EnumNames<ContactShadowGround> {
  static EnumInfo Make();
};

/// Where a contact shadow is drawn this frame.
struct ContactShadowPlacement {
  Vec3 centre{0.0f};  // on the ground, lifted by the lift distance
  Vec3 normal = kUp;  // of the ground
  Vec3 forward = kForward;
  Vec2 size{1.0f};  // width (across forward), length (along it)
  float alpha = 0.0f;
  float height = 0.0f;  // of the object above the ground
};

class ContactShadow final : public Renderable {
 public:
  static constexpr int SORTING_ORDER = -1000;
  static void Describe(TypeBuilder<ContactShadow>& t);

  ContactShadow() { sortingOrder = SORTING_ORDER; }

  ContactShadowGround ground = ContactShadowGround::Raycast;
  Vec2 size{1.0f, 1.0f};          // width and length at contact, world units
  float opacity = 0.5f;           // 0..1 at contact
  float fadeHeight = 2.0f;        // above the ground, world units: gone from there up
  Vec3 offset{0.0f};              // in the object's space: where the shadow is cast from
  float maxDistance = 20.0f;      // Raycast: how far down the ground is looked for
  std::vector<int> groundLayers;  // Raycast: physics layers that count as ground; empty: every layer
  float lift = 0.02f;             // above the ground, against flicker with it

  /// The blob of this frame; none when no ground is found, the object is below
  /// it, or so high (near fadeHeight or above) that the blob would not show.
  std::optional<ContactShadowPlacement> Place() const;

  void Collect(RenderQueue& queue) const override;

 private:
  struct Ground {
    Vec3 point;
    Vec3 normal;
  };
  std::optional<Ground> FindGround(Vec3 from) const;
};

/// The blob every contact shadow draws: white, alpha falling softly from 1 at
/// the centre to 0 at the edge of the inscribed circle.
const Texture& ContactShadowTexture();

}  // namespace engine
