/*
 * Feeds JSON documents to a runtime's remote config client and checks what the game then reads,
 * through RemoteConfig's properties or through DVR::Get by key. The fixture tests set a source
 * first, since the values and the warnings in the captured log both follow from it. The last two
 * tests go without the fixture, to read after a runtime has ended and with no runtime at all.
 */
#include "game/app/config/remote_values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/dvr.h"
#include "game/app/config/remote_config.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Members are built in declaration order: the runtime must exist before the client is looked up
// from it, and config is made while that runtime is alive.
struct RemoteValuesTest : testing::Test {
  engine::Runtime runtime;
  engine::RemoteConfigClient& client = engine::RemoteConfigClient::Of(runtime);
  RemoteConfig config;

  // Matches the quoted key followed by "holds", so warnings about unknown keys, worded
  // differently, are not counted here.
  static int WarningsAbout(const std::string& key) {
    return test_support::CountLog(engine::LogLevel::Warning, "\"" + key + "\" holds");
  }
};

struct RangeCase {
  const char* key;
  double remote;
  // The expected result. A row where it equals remote is an accepted value and expects no warning.
  double read;
  // A plain function pointer returning double lets float and int properties share one table.
  double (*property)(const RemoteConfig&);
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a row in its output
// instead of the raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.key << " " << c.remote; }

double BaseSpeed(const RemoteConfig& c) { return c.BaseSpeedMultiplier(); }
double BonusLevelFrequency(const RemoteConfig& c) { return c.BonusLevelFrequency(); }
double Sensitivity(const RemoteConfig& c) { return c.ControlsSensitivityMultiplier(); }

class RemoteValuesRange : public RemoteValuesTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(RemoteValuesRange, ANumberOutsideItsRangeReadsTheDefaultWithOneWarning) {
  const RangeCase& c = GetParam();
  nlohmann::json values = nlohmann::json::object();
  values[c.key] = c.remote;
  ASSERT_TRUE(client.SetSourceValues(values));
  // Three reads against one expected warning show that reading again does not warn again. Both
  // sides are narrowed to float because 0.95f widened to double is not equal to the double 0.95.
  for (int read = 0; read < 3; ++read)
    EXPECT_FLOAT_EQ(static_cast<float>(c.property(config)), static_cast<float>(c.read));
  // An exact comparison of the row's own literals: 2.0 read as 2.0 expects no warning, 50.0 read
  // as 0.95 expects one.
  EXPECT_EQ(WarningsAbout(c.key), c.read == c.remote ? 0 : 1);
}

// F_BASE_SPEED_MULTIPLIER takes 0.5 to 2 (default 0.95): 0, a negative or a tiny
// speed leaves the runner standing, a huge one throws it off the track.
INSTANTIATE_TEST_SUITE_P(RemoteValues, RemoteValuesRange,
                         testing::Values(RangeCase{"F_BASE_SPEED_MULTIPLIER", 0.0, 0.95, BaseSpeed},
                                         RangeCase{"F_BASE_SPEED_MULTIPLIER", -1.0, 0.95, BaseSpeed},
                                         RangeCase{"F_BASE_SPEED_MULTIPLIER", 1e-30, 0.95, BaseSpeed},
                                         RangeCase{"F_BASE_SPEED_MULTIPLIER", 50.0, 0.95, BaseSpeed},
                                         RangeCase{"F_BASE_SPEED_MULTIPLIER", 1e300, 0.95, BaseSpeed},
                                         RangeCase{"F_BASE_SPEED_MULTIPLIER", 0.5, 0.5, BaseSpeed},
                                         RangeCase{"F_BASE_SPEED_MULTIPLIER", 2.0, 2.0, BaseSpeed},
                                         RangeCase{"F_CONTROLS_SENSITIVITY_MULTIPLIER", 0.0, 1.0, Sensitivity},
                                         RangeCase{"I_BONUS_LEVEL_FREQUENCY", -1, 5, BonusLevelFrequency},
                                         RangeCase{"I_BONUS_LEVEL_FREQUENCY", 1001, 5, BonusLevelFrequency},
                                         RangeCase{"I_BONUS_LEVEL_FREQUENCY", 0, 0, BonusLevelFrequency}));

TEST_F(RemoteValuesTest, AKeyReadByThePublisherSdkIsCheckedToo) {
  ASSERT_TRUE(client.SetSourceValues({{"I_AF_AD_VIEW_BANNER_TRIGGER_CADENCE", 0}}));
  // Read by key instead of through a property: the 0 sent above is refused and the default 1 comes
  // back.
  EXPECT_EQ(DVR::Get<"I_AF_AD_VIEW_BANNER_TRIGGER_CADENCE">(), 1);
  EXPECT_EQ(WarningsAbout("I_AF_AD_VIEW_BANNER_TRIGGER_CADENCE"), 1);
}

TEST_F(RemoteValuesTest, EachNewDocumentIsCheckedAgain) {
  ASSERT_TRUE(client.SetSourceValues({{"F_BASE_SPEED_MULTIPLIER", 0}}));
  ASSERT_TRUE(client.SetSourceValues({{"F_BASE_SPEED_MULTIPLIER", 1.5}}));
  EXPECT_EQ(config.BaseSpeedMultiplier(), 1.5f);
  ASSERT_TRUE(client.SetSourceValues({{"F_BASE_SPEED_MULTIPLIER", 0}}));
  EXPECT_EQ(config.BaseSpeedMultiplier(), 0.95f);
  // The first 0 is replaced before the test reads anything, yet it is counted, so the check does
  // not wait for a read of the property.
  EXPECT_EQ(WarningsAbout("F_BASE_SPEED_MULTIPLIER"), 2);
}

TEST_F(RemoteValuesTest, AKeyTheGameDoesNotHaveIsWarnedOfOnce) {
  // The misspelt key shares its document with a good one, which must still take effect.
  ASSERT_TRUE(client.SetSourceValues({{"F_BASE_SPEED_MULTIPLER", 1.5}, {"B_SFX", false}}));
  EXPECT_EQ(config.BaseSpeedMultiplier(), 0.95f) << "a misspelt key changes nothing";
  EXPECT_FALSE(config.UseSfx());
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "\"F_BASE_SPEED_MULTIPLER\" is not a key of the game"),
            1);
  // Counting without a key name shows that B_SFX drew no such warning.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "is not a key of the game"), 1);
}

TEST_F(RemoteValuesTest, AFileSourceRenewsTheTable) {
  test_support::TempDir dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // client opens the file. The spaces around the list are deliberate: it reads back as "3,1,2".
  std::ofstream(dir / "remote.json") << R"({"I_SFX_VARIANT": 2, "S_LEVELS_LIST": " 3,1,2 "})";
  ASSERT_TRUE(client.SetSourceFile(dir / "remote.json"));
  EXPECT_EQ(config.SfxVariant(), 2);
  EXPECT_EQ(config.LevelsList(), "3,1,2");
  EXPECT_EQ(DVR::Get<"I_SFX_VARIANT">(), 2);
}

TEST(RemoteValuesLifetime, AnAssetKeepsTheLastValuesAfterItsRuntimeEnds) {
  std::shared_ptr<RemoteConfig> config;
  {
    engine::Runtime runtime;
    ASSERT_TRUE(engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"I_SFX_VARIANT", 2}}));
    // Created after the values are set and while the runtime lives; the shared pointer outside the
    // block then carries it past the runtime's end.
    config = std::make_shared<RemoteConfig>();
  }
  EXPECT_EQ(config->SfxVariant(), 2);
}

TEST(RemoteValuesWithoutRuntime, AnAssetReadsTheDefaults) {
  // A runtime still current here could supply values of its own, and the defaults below would
  // prove nothing.
  ASSERT_EQ(engine::Runtime::Current(), nullptr);
  const RemoteConfig config;
  EXPECT_EQ(config.InterstitialInterval(), 40.0f);
  EXPECT_EQ(config.LevelsList(), "default");
}

}  // namespace
