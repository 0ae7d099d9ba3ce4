/*
 * Tests that the remote configuration manager applies the UI and sound variants when its object
 * becomes active. The fixture prepares a configuration, two counting sound groups and a UI manager
 * with its authored templates. A test sets remote values or takes a part away, calls CreateManager
 * and then looks at what changed. All preparation must come before CreateManager, because the
 * activation at its end is what applies the variants.
 */
#include "game/app/config/remote_config_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

using PelkoBase::UiElementsCollection;
using PelkoBase::UiManager;

// Counts the calls, so that a group added twice can be told from one added once.
class CountingSfxGroup final : public SfxVariantGroup {
 public:
  void AddToAudioKit() override { ++added; }
  int added = 0;
};

struct RemoteConfigManagerTest : testing::Test {
  engine::Runtime runtime;
  engine::RemoteConfigClient& client = engine::RemoteConfigClient::Of(runtime);
  std::shared_ptr<RemoteConfig> remoteConfig = std::make_shared<RemoteConfig>();
  std::vector<std::shared_ptr<CountingSfxGroup>> groups = {std::make_shared<CountingSfxGroup>(),
                                                           std::make_shared<CountingSfxGroup>()};
  std::shared_ptr<UiElementsCollection> authored = std::make_shared<UiElementsCollection>();
  std::shared_ptr<UiElementsCollection> variant = std::make_shared<UiElementsCollection>();
  // Points to a component of the runtime's scene. CreateManager passes it on, so a test that sets
  // it to null gets a manager without a UI manager.
  UiManager* uiManager = nullptr;

  RemoteConfigManagerTest() {
    // Not yet active: the manager's start-up hook has not run, as the scene must arrange.
    engine::SceneObject& ui = runtime.CreateObject("UI");
    ui.SetActive(false);
    uiManager = &ui.AddComponent<UiManager>();
    uiManager->uiElements = authored;
  }

  /// Builds the manager's object; its creation applies the variants.
  void CreateManager(std::size_t groupCount) {
    engine::SceneObject& object = runtime.CreateObject("RemoteConfigManager");
    // Stays inactive while the fields are filled in, so that start-up finds them set.
    object.SetActive(false);
    auto& manager = object.AddComponent<RemoteConfigManager>();
    manager.remoteConfig = remoteConfig;
    manager.uiElementsVariant = variant;
    manager.uiManager = uiManager;
    for (std::size_t i = 0; i < groupCount; ++i) manager.sfxGroups.push_back(groups[i]);
    object.SetActive(true);
  }
};

struct UiCase {
  bool useUiVariant;
  bool variantApplied;
};

void PrintTo(const UiCase& c, std::ostream* os) { *os << "UseUIVariant " << c.useUiVariant; }

class RemoteConfigManagerUi : public RemoteConfigManagerTest, public testing::WithParamInterface<UiCase> {};

TEST_P(RemoteConfigManagerUi, SwapsTheTemplatesWhenTheVariantIsOn) {
  ASSERT_TRUE(client.SetSourceValues({{"B_USE_UI_VARIANT", GetParam().useUiVariant}}));
  CreateManager(2);
  EXPECT_EQ(uiManager->uiElements, GetParam().variantApplied ? variant : authored);
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigManagerUi, testing::Values(UiCase{false, false}, UiCase{true, true}),
                         test_support::PrintedName());

struct SfxCase {
  int variant;
  std::size_t groupCount;
  int addedGroup;  // index into the groups, -1: none and the warning
};

void PrintTo(const SfxCase& c, std::ostream* os) { *os << "variant " << c.variant << " of " << c.groupCount; }

class RemoteConfigManagerSfx : public RemoteConfigManagerTest, public testing::WithParamInterface<SfxCase> {};

// Variants count from 1 and groups from 0, so variant 2 of 2 adds groups[1]. With 0, -1 or 3 of 2
// nothing is added and the warning appears.
TEST_P(RemoteConfigManagerSfx, AddsTheChosenGroupOrWarns) {
  const SfxCase& c = GetParam();
  ASSERT_TRUE(client.SetSourceValues({{"I_SFX_VARIANT", c.variant}}));
  CreateManager(c.groupCount);
  // Checks both groups even when none was handed over.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(groups[i]->added, i == c.addedGroup ? 1 : 0) << "group " << i;
  const std::string warning = "Sfx Variant out of bounds : " + std::to_string(c.variant);
  EXPECT_EQ(test_support::LogContains(engine::LogLevel::Warning, warning), c.addedGroup < 0);
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigManagerSfx,
                         testing::Values(SfxCase{1, 2, 0}, SfxCase{2, 2, 1}, SfxCase{0, 2, -1}, SfxCase{3, 2, -1},
                                         SfxCase{-1, 2, -1}, SfxCase{1, 0, -1}),
                         test_support::PrintedName());

// The remote value asks for the variant, yet without a configuration neither the templates nor the
// sounds may change.
TEST_F(RemoteConfigManagerTest, WithoutItsConfigItLogsAndAppliesNothing) {
  remoteConfig.reset();
  ASSERT_TRUE(client.SetSourceValues({{"B_USE_UI_VARIANT", true}}));
  test_support::ExpectErrorLog("has no remoteConfig");
  CreateManager(2);
  EXPECT_EQ(uiManager->uiElements, authored);
  EXPECT_EQ(groups[0]->added, 0);
}

// Only the template swap is skipped here. I_SFX_VARIANT is not set and keeps its default of 1,
// which adds groups[0].
TEST_F(RemoteConfigManagerTest, AMissingUiManagerIsLoggedAndTheSoundsStillApply) {
  uiManager = nullptr;
  ASSERT_TRUE(client.SetSourceValues({{"B_USE_UI_VARIANT", true}}));
  test_support::ExpectErrorLog("needs uiManager and uiElementsVariant");
  CreateManager(2);
  EXPECT_EQ(groups[0]->added, 1);
}

}  // namespace
