#pragma once
// ScriptedChestRandom: the chest room's draws, given by the test. Each kind
// of draw takes the next scripted value; with none left, a roll is 1 (no
// prize), a float range gives its minimum and an integer range its minimum
// (a shuffle then swaps nothing).

#include <deque>
#include <utility>
#include <vector>

#include "game/screens/chest_room/chest_room_random.h"

namespace chest_room_test {

class ScriptedChestRandom final : public ChestRoomRandom {
 public:
  float Value() override { return Next(values, 1.0f); }
  float Range(float min, float max) override {
    floatRanges.emplace_back(min, max);
    return Next(floats, min);
  }
  int Range(int min, int max) override {
    intRanges.emplace_back(min, max);
    return Next(ints, min);
  }

  std::deque<float> values;
  std::deque<float> floats;
  std::deque<int> ints;
  std::vector<std::pair<float, float>> floatRanges;
  std::vector<std::pair<int, int>> intRanges;

 private:
  template <class T>
  static T Next(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    const T value = queue.front();
    queue.pop_front();
    return value;
  }
};

}  // namespace chest_room_test
