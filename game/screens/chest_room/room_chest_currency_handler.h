#pragma once
// IRoomChestGetCurrencyHandler: pays a chest's money. The chest waits for the
// routine it returns before it reports itself opened.

#include "engine/routines/routine.h"

class RoomChest;

class IRoomChestGetCurrencyHandler {
 public:
  virtual ~IRoomChestGetCurrencyHandler() = default;
  virtual engine::Routine Get(RoomChest& chest, int amount) = 0;
};

/// Credits the amount to the saved cash and net worth (SaveGameManager::MoneyCollected) on
/// its first step and ends at once. The room writes the save file in the same step.
class DefaultGetCurrencyHandler final : public IRoomChestGetCurrencyHandler {
 public:
  engine::Routine Get(RoomChest& chest, int amount) override;
};
