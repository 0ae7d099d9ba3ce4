/*
 * Finds the chest room on the screen and picks one button in it per call, going by what is shown
 * at that moment and keeping no progress of its own.
 */
#include "game/player/autoplay/chest_room_player.h"

#include <vector>

#include "game/framework/ui/ui_manager.h"
#include "game/player/autoplay/pressable.h"
#include "game/screens/chest_room/chest_room.h"

ChestRoom* ChestRoomPlayer::Shown() {
  const PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  ChestRoom* room = nullptr;
  return ui && ui->TryGetOverlay(room) && room->Owner().ActiveInHierarchy() ? room : nullptr;
}

engine::Button* ChestRoomPlayer::Choose(const ChestRoom& room) const {
  // While this panel is up only its buttons count; null here means wait, not tap a chest behind
  // it.
  if (room.bestPrizeFullScreenPanel && room.bestPrizeFullScreenPanel->ActiveInHierarchy()) {
    std::vector<engine::Button*> buttons;
    room.bestPrizeFullScreenPanel->GetComponentsInChildren(buttons);
    for (engine::Button* button : buttons)
      if (Pressable(button)) return button;
    return nullptr;
  }
  // Chests come before the video, so keys in hand are spent first.
  for (const auto& chest : room.Chests()) {
    if (chest && !chest->IsOpened() && Pressable(chest->button.Get())) return chest->button.Get();
  }
  if (watch_ && room.moreKeysButton && Pressable(room.moreKeysButton->button.Get()))
    return room.moreKeysButton->button.Get();
  return Pressable(room.nextButton.Get()) ? room.nextButton.Get() : nullptr;
}
