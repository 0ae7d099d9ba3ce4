/*
 * Checks which haptic pulses reach the device for each weight, and how the on/off switch, the
 * managers and the saved option decide it. Calls go through HapticManager's static functions to
 * the current manager's players, and a recorder installed in the runtime collects what they play.
 * The switch can be set without a manager, but playing needs one, and a manager made later reads
 * the saved option over the switch when there is a save.
 */
#include "game/presentation/haptics/haptic_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/scene/runtime.h"
#include "tests/game/recording_haptics.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/recording_vibration.h"

namespace {

using HapticType = HapticManager::HapticType;
using game_test::RecordingHaptics;

struct TypeCase {
  const char* name;
  HapticType type;
  std::vector<HapticType> played;
};
// googletest finds this overload through the argument's type and prints the case's name in place
// of its raw bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class HapticTypes : public testing::TestWithParam<TypeCase> {};

TEST_P(HapticTypes, EachWeightPlaysItsOwnPlayer) {
  engine::Runtime runtime;
  const RecordingHaptics haptics(runtime);
  HapticManager::PlayHaptic(GetParam().type);
  EXPECT_EQ(haptics.Played(), GetParam().played);
}

// The value 7 is cast in to stand for a type without a player; like NONE, it must play nothing
// rather than fall back to another weight.
INSTANTIATE_TEST_SUITE_P(Types, HapticTypes,
                         testing::Values(TypeCase{"None", HapticType::NONE, {}},
                                         TypeCase{"Light", HapticType::LIGHT, {HapticType::LIGHT}},
                                         TypeCase{"Medium", HapticType::MEDIUM, {HapticType::MEDIUM}},
                                         TypeCase{"Heavy", HapticType::HEAVY, {HapticType::HEAVY}},
                                         TypeCase{"Unknown", static_cast<HapticType>(7), {}}),
                         test_support::PrintedName());

TEST(HapticSwitch, OffPlaysNothingAlsoBeforeAnyManagerExists) {
  engine::Runtime runtime;
  // This is a reference to the recorder's list, so pulses played later show up in it without
  // asking again.
  const test_support::RecordingVibration::Pulses& pulses = test_support::RecordingVibration::Install(runtime);
  HapticManager::SetIsActive(false);
  HapticManager::PlayHaptic(HapticType::HEAVY);
  RecordingHaptics::MakeManager(runtime);  // no save to read: the switch stays as set
  // A manager exists now, so the silence here comes from the switch alone, which has outlasted the
  // manager's creation.
  HapticManager::PlayHaptic(HapticType::HEAVY);
  EXPECT_TRUE(pulses.empty());
  HapticManager::SetIsActive(true);
  HapticManager::PlayHaptic(HapticType::HEAVY);
  // Exactly one pulse: the calls made while the switch was off are dropped, not kept and played
  // later.
  EXPECT_EQ(pulses.size(), 1u);
}

TEST(HapticSwitch, WithoutAManagerNothingPlays) {
  engine::Runtime runtime;
  const test_support::RecordingVibration::Pulses& pulses = test_support::RecordingVibration::Install(runtime);
  HapticManager::PlayHaptic(HapticType::MEDIUM);
  EXPECT_EQ(HapticManager::Instance(), nullptr);
  EXPECT_TRUE(pulses.empty());
}

TEST(HapticPlayers, AMissingPlayerPlaysNothingAndTheOthersStillPlay) {
  engine::Runtime runtime;
  const RecordingHaptics haptics(runtime);
  HapticManager::Instance()->mediumImpactPlayer = nullptr;
  for (HapticType type : {HapticType::LIGHT, HapticType::MEDIUM, HapticType::HEAVY}) HapticManager::PlayHaptic(type);
  EXPECT_EQ(haptics.Played(), (std::vector<HapticType>{HapticType::LIGHT, HapticType::HEAVY}));
}

TEST(HapticPlayers, TheFirstManagerPlaysUntilItIsDestroyed) {
  engine::Runtime runtime;
  const RecordingHaptics haptics(runtime);
  HapticManager* first = HapticManager::Instance();
  ASSERT_NE(first, nullptr);
  HapticManager& second = RecordingHaptics::MakeManager(runtime);
  // The two strengths mark the managers, so each recorded pulse tells which of them played it.
  second.lightImpactPlayer->strength = 0.9f;
  first->lightImpactPlayer->strength = 0.1f;

  HapticManager::PlayHaptic(HapticType::LIGHT);
  runtime.Destroy(first->Owner());
  // Destroy is followed by a frame so that the first manager is gone before Instance is asked for
  // its successor.
  runtime.Frame(1.0f / 60.0f);
  EXPECT_EQ(HapticManager::Instance(), &second);
  HapticManager::PlayHaptic(HapticType::LIGHT);

  ASSERT_EQ(haptics.Pulses().size(), 2u);
  EXPECT_FLOAT_EQ(haptics.Pulses()[0].strength, 0.1f);
  EXPECT_FLOAT_EQ(haptics.Pulses()[1].strength, 0.9f);
}

// The main scene's manager reads the saved option as it is made: nothing plays
// against the player's choice, not even before the first frame.
class HapticsInTheMainScene : public run_mode_test::MainSceneTest, public testing::WithParamInterface<bool> {};

TEST_P(HapticsInTheMainScene, TheSavedOptionRulesFromTheManagersCreation) {
  const bool on = GetParam();
  // The save has to be written before the scene loads, because the option is read while the
  // manager is made; no frame runs before the haptics are played.
  WriteSave({{"level", 2}, {"hapticsOn", on}});
  runtime.LoadScene("Main");
  for (HapticType type : {HapticType::LIGHT, HapticType::MEDIUM, HapticType::HEAVY}) HapticManager::PlayHaptic(type);
  EXPECT_EQ(haptics.Played(), on ? (std::vector<HapticType>{HapticType::LIGHT, HapticType::MEDIUM, HapticType::HEAVY})
                                 : std::vector<HapticType>{});
}

TEST_P(HapticsInTheMainScene, ASecondManagerReadsTheSavedOptionAgain) {
  const bool on = GetParam();
  WriteSave({{"level", 2}, {"hapticsOn", on}});
  runtime.LoadScene("Main");
  // The switch is set against the save, so it can only match again if the second manager reads the
  // option: with true saved, it goes to false here and back to true.
  HapticManager::SetIsActive(!on);
  RecordingHaptics::MakeManager(runtime);
  EXPECT_EQ(HapticManager::IsActive(), on);
}

INSTANTIATE_TEST_SUITE_P(SavedOption, HapticsInTheMainScene, testing::Values(true, false), test_support::PrintedName());

}  // namespace
