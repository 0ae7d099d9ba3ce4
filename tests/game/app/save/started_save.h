#pragma once
// A SaveGameManager started in a runtime on a folder, with the rules given and
// private value assets: the saved game other parts read through Instance().

#include <filesystem>
#include <memory>
#include <utility>

#include "engine/scene/runtime.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"

namespace save_test {

inline SaveGameManager& StartSave(engine::Runtime& runtime, const std::filesystem::path& folder, SaveRules rules) {
  SaveLocation::Of(runtime).SetFolder(folder);
  engine::SceneObject& object = runtime.CreateObject("SaveGameManager");
  object.SetActive(false);
  SaveGameManager& save = object.AddComponent<SaveGameManager>();
  save.cashCurrency = std::make_shared<CashCurrency>();
  save.currentNegativeCollectible = std::make_shared<PelkoBase::IntValue>();
  save.currentPositveCollectible = std::make_shared<PelkoBase::IntValue>();
  save.chestRoomKeys = std::make_shared<PelkoBase::IntValue>();
  save.metaData = std::make_shared<MetaData>();
  save.SetRules(std::move(rules));
  object.SetActive(true);
  return save;
}

/// A gallery list of `count` assets owned from the start, with ids prefix.0, prefix.1, ...
inline std::shared_ptr<UnlockableType> OwnedList(const std::string& typeId, int count) {
  auto list = std::make_shared<UnlockableType>();
  list->typeId = typeId;
  for (int i = 0; i < count; ++i) {
    auto asset = std::make_shared<UnlockableAsset>();
    asset->unlockId = typeId + "." + std::to_string(i);
    asset->unlockedByDefault = true;
    list->items.push_back(asset);
  }
  return list;
}

}  // namespace save_test
