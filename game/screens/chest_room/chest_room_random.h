#pragma once
// ChestRoomRandom: the draws of the chest room (the best-prize rolls, the
// shuffle, the chest the best prize moves to). The room draws from the
// game's global generator; tests hand it scripted draws.

class ChestRoomRandom {
 public:
  virtual ~ChestRoomRandom() = default;
  /// Uniform float in [0, 1], both ends included.
  virtual float Value() = 0;
  /// Uniform float in [min, max], both ends included.
  virtual float Range(float min, float max) = 0;
  /// Uniform integer in [min, max); min when max <= min.
  virtual int Range(int min, int max) = 0;
};

/// The draws of the runtime's global generator.
class GlobalChestRoomRandom final : public ChestRoomRandom {
 public:
  float Value() override;
  float Range(float min, float max) override;
  int Range(int min, int max) override;
};
