/*
 * Pays through a coroutine with no wait in it; without a save manager it ends with nothing
 * credited.
 */
#include "game/screens/chest_room/room_chest_currency_handler.h"

#include "game/app/save/save_game_manager.h"

namespace {

engine::Routine Credit(int amount) {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->MoneyCollected(amount);
  co_return;
}

}  // namespace

engine::Routine DefaultGetCurrencyHandler::Get(RoomChest&, int amount) { return Credit(amount); }
