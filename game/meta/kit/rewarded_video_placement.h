#pragma once
// RewardedVideoPlacement: a reference to an ad placement of the UI kit, the
// name a rewarded video is shown and reported under ("OpenGift").

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class RewardedVideoPlacement final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<RewardedVideoPlacement>& t) {
    t.Field<&RewardedVideoPlacement::placement>("placement");
  }

  const std::string& Placement() const { return placement; }

  std::string placement;
};
