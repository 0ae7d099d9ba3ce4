#pragma once
// LevelWin: the root of a finish track: its spline, the win-vehicle driver on
// it and the island at its end.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/splines/spline_computer.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/island/island.h"

class LevelWin final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LevelWin>& t);

  engine::SplineComputer* Spline() const { return spline.Get(); }
  ::PlayerLevelWin* PlayerLevelWin() const { return playerLevelWin.Get(); }
  /// The island placed at the track's end, or nullptr.
  ::Island* Island() const { return island.Get(); }
  void SetIsland(::Island* value) { island = value; }

  engine::Ref<engine::SplineComputer> spline;
  engine::Ref<::PlayerLevelWin> playerLevelWin;
  engine::Ref<::Island> island;
};
