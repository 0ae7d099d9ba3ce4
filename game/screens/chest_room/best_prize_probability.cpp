/*
 * Maps the number of videos watched to odds; from two on, each call spends a draw.
 */
#include "game/screens/chest_room/best_prize_probability.h"

#include "game/screens/chest_room/chest_room_random.h"

float DefaultChestRoomBestPrizeProbability::Probability(int rvUsed, ChestRoomRandom& random) const {
  if (rvUsed <= 0) return 0.2f;
  if (rvUsed == 1) return 0.3f;
  return random.Range(0.3f, 0.6f);
}
