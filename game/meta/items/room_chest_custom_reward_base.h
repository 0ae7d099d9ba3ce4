#pragma once
// RoomChestCustomRewardBase: a chest-room prize with its own rules (an item
// of the catalogue). The chest room asks whether it can be offered, tells it
// when it becomes the best prize and when its chest opens; the item rules it
// needs come with each call, since the prize is built with its item at load.

class ChestRoom;
class ItemLedger;
class MetaData;
class RoomChest;

class RoomChestCustomRewardBase {
 public:
  virtual ~RoomChestCustomRewardBase() = default;

  virtual bool CanBeOffered(const ItemLedger& ledger) const = 0;
  /// Whether winning it as the best prize shows the full-screen reward panel.
  virtual bool ShowFullScreenRewardUnlock() const = 0;
  virtual void OnSetAsBestPrize(ChestRoom& room) = 0;
  /// Grants the reward: its chest has opened.
  virtual void OnOpened(RoomChest& chest, MetaData& catalogue, ItemLedger& ledger) = 0;
};
