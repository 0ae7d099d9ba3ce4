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

}  // namespace
