#pragma once
// PlayerLevelWin: the driver of the win vehicle on a finish track. For now it
// only takes the hand-over from the run mode; the ride itself comes with the
// finish track.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class PlayerLevelWin final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerLevelWin>& t);

  /// Starts the ride with the runner's outfit tier at the goal.
  void Activate(int outfitIndex);

  bool IsActivated() const { return activated_; }
  int OutfitIndex() const { return outfitIndex_; }

 private:
  bool activated_ = false;
  int outfitIndex_ = 0;
};
