#pragma once
// GameState: the run's state, published through GameStateValue. The gaps in
// the numbering are part of it (content and saved data use the numbers).

#include <cstdint>

#include "engine/scene/reflection.h"

enum class GameState : std::int32_t {
  Start = 0,         // level set up, waiting for the first touch
  Ingame = 1,        // run in progress
  GameDone = 10,     // level finished
  GameOver = 20,     // level lost for good
  Dead = 21,         // runner died; the revive offer follows
  Revived = 22,      // runner revived and running again
  CityBuilder = 30,  // the city-builder view is open
};

template <>
struct engine::EnumNames<GameState> {
  static EnumInfo Make() {
    return {{{"Start", 0},
             {"Ingame", 1},
             {"GameDone", 10},
             {"GameOver", 20},
             {"Dead", 21},
             {"Revived", 22},
             {"CityBuilder", 30}}};
  }
};
