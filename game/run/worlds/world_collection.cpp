/*
 * Checks the world list at load and resolves a level number to a world. GetWorld first obtains the
 * ordered list from GetWorlds, then picks an entry by level, wrapping round at the end. Reordering
 * leaves the authored worlds untouched, because the segment lists are exchanged on copies.
 */
#include "game/run/worlds/world_collection.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"
#include "game/app/config/remote_config.h"
#include "game/run/levels/level_list_format.h"
#include "game/run/worlds/world_environment.h"

namespace {

// Each fault is logged and checking goes on, so one load reports them all; nothing is repaired or
// removed here.
void CheckWorld(const WorldData& world, const std::string& name) {
  if (!world.skybox) engine::Log::Error("{}: no skybox", name);
  if (!world.pathMaterial) engine::Log::Error("{}: no path material", name);
  if (!world.islandMaterial) engine::Log::Error("{}: no island material", name);
  const auto checkList = [&name](const WorldData::Templates& list, const char* field) {
    if (list.empty()) engine::Log::Error("{}: {} is empty", name, field);
  };
  checkList(world.pathEnvironments, "pathEnvironments");
  checkList(world.goalFloors, "goalFloors");
  checkList(world.crashFloors, "crashFloors");
  checkList(world.attractions, "attractions");
  checkList(world.startAttractions, "startAttractions");
  for (const auto& strip : world.pathEnvironments) {
    // An empty list entry takes the same path as an object without the component, so strip->Name()
    // below is reached only with a real object.
    const WorldEnvironment* environment = strip ? strip->GetComponent<WorldEnvironment>() : nullptr;
    if (!environment) {
      engine::Log::Error("{}: a path environment is not a decoration strip", name);
    } else if (!environment->IsValidStrip()) {
      engine::Log::Error("{}: path environment {} is not a usable strip", name, strip->Name());
    }
  }
}

}  // namespace

void WorldCollection::Describe(engine::TypeBuilder<WorldCollection>& t) {
  t.Field<&WorldCollection::worlds>("worlds");
  t.Field<&WorldCollection::bonusWorld>("bonusWorld");
}

void WorldCollection::OnLoaded() {
  const std::string& path = ResourcePath();
  if (worlds.empty()) engine::Log::Error("World collection {}: no worlds", path);
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const std::string name = fmt::format("World collection {}: world {}", path, i + 1);
    if (worlds[i]) {
      CheckWorld(*worlds[i], name);
    } else {
      engine::Log::Error("{} is missing", name);
    }
  }
  if (bonusWorld) {
    CheckWorld(*bonusWorld, fmt::format("World collection {}: bonus world", path));
  } else {
    engine::Log::Error("World collection {}: no bonus world", path);
  }
}

WorldCollection::Worlds WorldCollection::GetWorlds() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  return GetWorlds(config ? config->WorldsList() : std::string("default"));
}

WorldCollection::Worlds WorldCollection::GetWorlds(std::string_view order) const {
  // The numbers count from 1 and are used as indexes unchecked, so this relies on LevelOrder,
  // given the world count, to keep them and their amount within the list.
  const auto numbers = LevelListFormat::LevelOrder(order, static_cast<int>(worlds.size()));
  if (!numbers) return worlds;
  Worlds result;
  result.reserve(numbers->size());
  for (std::size_t i = 0; i < numbers->size(); ++i) {
    // For the order "2,1,3", the first result has the look of world 2 with the segments of world
    // 1, and the second the look of world 1 with the segments of world 2.
    const std::shared_ptr<WorldData>& look = worlds[static_cast<std::size_t>((*numbers)[i] - 1)];
    const std::shared_ptr<WorldData>& position = worlds[i];
    // Without both worlds there is nothing to combine; the entry is still pushed, possibly null,
    // so that later positions do not shift.
    if (!look || !position) {
      result.push_back(look);
      continue;
    }
    auto copy = look->CreateCopy();
    copy->segments = position->segments;
    result.push_back(std::move(copy));
  }
  return result;
}

std::shared_ptr<WorldData> WorldCollection::GetWorld(int levelNr) const {
  const RemoteConfig* config = RemoteConfig::Instance();
  return GetWorld(levelNr, config ? config->WorldsList() : std::string("default"));
}

std::shared_ptr<WorldData> WorldCollection::GetWorld(int levelNr, std::string_view order) const {
  // With a reordered list this makes new copies on every call, so two calls for one level return
  // different objects; compare worlds through Source().
  const Worlds list = GetWorlds(order);
  if (list.empty()) {
    engine::Log::Error("World collection {}: no world for level {}", ResourcePath(), levelNr);
    return nullptr;
  }
  // Truncating division, then a modulo that stays in range for levels below 1.
  const int count = static_cast<int>(list.size());
  // With three worlds, level 6 gives 5 / 5 = 1, the second world, and level 16 gives 3 % 3 = 0,
  // the first again. Level -5 gives -6 / 5 = -1, which the added count turns into 2.
  const int index = ((levelNr - 1) / LEVELS_PER_WORLD % count + count) % count;
  return list[static_cast<std::size_t>(index)];
}
