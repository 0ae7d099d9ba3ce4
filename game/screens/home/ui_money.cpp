/*
 * Polls the save each frame and rewrites the label only when the cash differs from cachedCash;
 * without a save the label keeps its text.
 */
#include "game/screens/home/ui_money.h"

#include <string>

#include "game/app/save/save_game_manager.h"

void UiMoney::Describe(engine::TypeBuilder<UiMoney>& t) { t.Field<&UiMoney::text>("text"); }

void UiMoney::Start() {
  // Draws without comparing: cachedCash starts at 0, so Update would never see a saved cash of 0
  // as a change.
  if (const SaveGameManager* save = SaveGameManager::Instance()) ShowCash(save->Cash());
}

void UiMoney::Update() {
  const SaveGameManager* save = SaveGameManager::Instance();
  if (save && save->Cash() != cachedCash) ShowCash(save->Cash());
}

void UiMoney::ShowCash(std::int64_t cash) {
  cachedCash = cash;
  if (text) text->SetText(std::to_string(cash));
}
