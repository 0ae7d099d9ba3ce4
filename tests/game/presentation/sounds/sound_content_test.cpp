// A sound is played by the name its group registers: a sound content names
// that is in no group of the game's plays nothing and warns every time.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/support/shipped_content.h"

namespace {

nlohmann::json Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// Every {"asset": path} reference in the document, by where it points.
void CollectReferences(const nlohmann::json& value, std::set<std::string>& found) {
  if (value.is_object()) {
    if (value.size() == 1 && value.contains("asset") && value["asset"].is_string()) {
      found.insert(value["asset"].get<std::string>());
    }
    for (const auto& member : value) CollectReferences(member, found);
  } else if (value.is_array()) {
    for (const auto& element : value) CollectReferences(element, found);
  }
}

TEST(SoundContent, EverySoundTheContentNamesIsInTheGameSoundGroup) {
  const std::filesystem::path resources = test_support::ShippedContentFolder() / "Resources";
  std::set<std::string> grouped;
  CollectReferences(Read(resources / "Audio/SfxGroup.json")["fields"], grouped);
  ASSERT_FALSE(grouped.empty());

  std::map<std::string, std::string> missing;  // sound -> a file that names it
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    if (entry.path().extension() != ".json") continue;
    // The groups themselves: the second variant's names its own assets, checked against the first below.
    if (entry.path().parent_path() == resources / "Audio" && entry.path().stem().string().starts_with("SfxGroup"))
      continue;
    std::set<std::string> named;
    CollectReferences(Read(entry.path()), named);
    for (const std::string& path : named) {
      // Music plays through the music database and the level music asset, not the sound group.
      if (path.rfind("Audio/Music/", 0) == 0) continue;
      const nlohmann::json target = Read(resources / (path + ".json"));
      if (target.is_object() && target.value("asset", "") == "AudioSfx" && !grouped.contains(path)) {
        missing.emplace(path, std::filesystem::relative(entry.path(), resources).generic_string());
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The names a group's sounds are registered under: the last part of each asset path.
std::set<std::string> NamesOf(const std::filesystem::path& group) {
  std::set<std::string> paths;
  CollectReferences(Read(group)["fields"], paths);
  std::set<std::string> names;
  for (const std::string& path : paths) names.insert(path.substr(path.find_last_of('/') + 1));
  return names;
}

TEST(SoundContent, BothVariantsHoldTheSameNamesAndEverySoundTheGamePlaysByName) {
  const std::filesystem::path resources = test_support::ShippedContentFolder() / "Resources";
  const std::set<std::string> first = NamesOf(resources / "Audio/SfxGroup.json");
  const std::set<std::string> second = NamesOf(resources / "Audio/SfxGroup2.json");
  EXPECT_EQ(first, second) << "a name missing from one variant plays nothing under it";
  for (const char* played : {"crash_slide", "player_death", "tax", "stock_win", "stock_lose", "vehicle_reached"}) {
    EXPECT_TRUE(first.contains(played)) << played;
  }
  // The variants differ in sound, not only in name: every clip of the second is its own.
  std::set<std::string> secondSounds;
  CollectReferences(Read(resources / "Audio/SfxGroup2.json")["fields"], secondSounds);
  for (const std::string& sound : secondSounds) {
    std::set<std::string> clips;
    CollectReferences(Read(resources / (sound + ".json"))["fields"], clips);
    ASSERT_EQ(clips.size(), 1u) << sound;
    EXPECT_EQ(clips.begin()->rfind("Audio/Sfx2/Clips/", 0), 0u) << sound << " plays " << *clips.begin();
  }
}

}  // namespace
