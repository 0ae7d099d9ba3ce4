#pragma once
// GameDoneMultiplyBase: one of the end-of-level multiplier games. Its result is
// a flag and a whole factor that the end-of-level flow polls; the game never
// touches the earnings itself. Its buttons sit under its own object.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class GameDoneMultiplyBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameDoneMultiplyBase>& /*t*/) {}

  bool HasValue() const { return hasValue; }
  int Value() const { return value; }

 protected:
  GameDoneMultiplyBase() = default;

  bool hasValue = false;
  int value = 1;
};
