#pragma once
// PickupRV: the pile of cash that pays out behind a rewarded video ("PileOfCash").
//
// On its first frame the pile stays on only when the level may show it
// (CanShowOnLevel) and a video is ready; whenever one is ready the offer is
// reported as suggested, shown or not. One of its two signs is on: the plain one,
// or the one with text when the remote RvPileSignText says so. Taken, the pile
// switches off and plays the video; the reward (`value`) reaches the player on
// success only.

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/track/pickups/pickup.h"

class PickupRV final : public Pickup {
 public:
  static constexpr const char* PLACEMENT = "PileOfCash";

  static void Describe(engine::TypeBuilder<PickupRV>& t);

  void Start() override;
  void OnPickUp(PlayerBase& player) override;

  /// The remote RvPileFirstLevel is above 0 and the level on screen is at least that.
  bool CanShowOnLevel() const;

  engine::Ref<engine::SceneObject> sign;
  engine::Ref<engine::SceneObject> signWithText;
};
