#pragma once
// The chance that a chest click wins the room's best prize, by the number of
// rewarded videos watched for more keys in this showing.

class ChestRoomRandom;

class ChestRoomBestPrizeProbability {
 public:
  virtual ~ChestRoomBestPrizeProbability() = default;
  /// A probability in 0..1 for that many videos used.
  virtual float Probability(int rvUsed, ChestRoomRandom& random) const = 0;
};

/// No video 0.2, one video 0.3, more: a fresh uniform draw in [0.3, 0.6] at every call.
class DefaultChestRoomBestPrizeProbability final : public ChestRoomBestPrizeProbability {
 public:
  float Probability(int rvUsed, ChestRoomRandom& random) const override;
};
