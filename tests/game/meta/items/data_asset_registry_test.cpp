/*
 * Registers small assets with a DataAssetRegistry and checks which id each one ends up with, what
 * the registry then finds under that id, and what it logs. The registry has to keep two directions
 * in step, from id to asset and from asset to id, and several tests put them out of step on
 * purpose to see how ProcessRegistration repairs them. The order of registration matters
 * throughout, because the first living asset to claim an id keeps it. The last test stands apart
 * and checks how a local time is turned into ticks.
 */
#include "game/meta/items/data_asset_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/log_capture.h"

namespace {

// A fixed time is passed in, so createdAtTicks can be compared exactly.
constexpr std::int64_t NOW = 638000000000000000;

// An asset whose destruction is under the test's control, as a copied or freed asset would be.
class Asset final : public DataAssetWithID {
 public:
  explicit Asset(std::string id) { internalId = std::move(id); }
  void Destroy() { MarkDestroyed(); }
};

// 8-4-4-4-12 lower-case hex digits, version 4, RFC 4122 variant.
bool IsUuid(const std::string& id) {
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    // The dashes follow groups of 8, 4, 4 and 4 digits: the first is at index 8, the next at 8 + 1
    // + 4 = 13, then 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // Rejects both a missing dash and a dash in a digit's place.
    if (dash != (id[i] == '-')) return false;
    if (!dash && !((id[i] >= '0' && id[i] <= '9') || (id[i] >= 'a' && id[i] <= 'f'))) return false;
  }
  // Index 14 starts the third group and holds the version; index 19 starts the fourth, whose top
  // two bits are 10 for this variant, which leaves only 8, 9, a or b.
  return id[14] == '4' && std::string("89ab").find(id[19]) != std::string::npos;
}

class ItemsIdRegistry : public testing::Test {
 protected:
  int Warnings(const char* fragment) { return test_support::CountLog(engine::LogLevel::Warning, fragment); }

  // The test bodies hold their assets as locals, so the assets are destroyed before this registry
  // is.
  DataAssetRegistry registry;
};

TEST_F(ItemsIdRegistry, AnAuthoredIdIsKept) {
  Asset hut("hut");
  registry.ProcessRegistration(hut, NOW);
  EXPECT_EQ(hut.internalId, "hut");
  EXPECT_FALSE(hut.internalIdWasUpdated);
  EXPECT_EQ(registry.Find("hut"), &hut);
  EXPECT_TRUE(test_support::CapturedLog().empty());
}

TEST_F(ItemsIdRegistry, AMissingIdIsGenerated) {
  Asset hut("");
  registry.ProcessRegistration(hut, NOW);
  EXPECT_TRUE(IsUuid(hut.internalId)) << hut.internalId;
  EXPECT_EQ(hut.createdAtTicks, NOW);
  EXPECT_TRUE(hut.internalIdWasUpdated);
  EXPECT_EQ(registry.Find(hut.internalId), &hut);
}

TEST_F(ItemsIdRegistry, TheSecondAssetWithAnIdGetsANewOneSilently) {
  Asset first("hut"), copy("hut");
  registry.ProcessRegistration(first, NOW);
  registry.ProcessRegistration(copy, NOW);
  EXPECT_EQ(first.internalId, "hut");
  EXPECT_TRUE(IsUuid(copy.internalId));
  EXPECT_EQ(registry.Find("hut"), &first);
  EXPECT_EQ(registry.Find(copy.internalId), &copy);
  EXPECT_TRUE(test_support::CapturedLog().empty());
}

TEST_F(ItemsIdRegistry, AnIdHeldByAnAssetThatIsGoneIsTakenOver) {
  Asset gone("hut"), next("hut");
  registry.ProcessRegistration(gone, NOW);
  // Only the mark is set: the C++ object lives until the test ends, and the registry still has its
  // entry for "hut" when the next asset asks for that id.
  gone.Destroy();  // without unregistering
  registry.ProcessRegistration(next, NOW);
  EXPECT_EQ(next.internalId, "hut");
  EXPECT_EQ(registry.Find("hut"), &next);
  EXPECT_EQ(Warnings("Unexpected registration problem."), 1);
}

TEST_F(ItemsIdRegistry, AChangedIdGoesBackToTheRegisteredOne) {
  Asset hut("hut");
  registry.ProcessRegistration(hut, NOW);
  hut.internalId = "shed";
  // Announced before the call that logs it. The text has the changed id first and the registered
  // one second.
  test_support::ExpectErrorLog("Inconsistency:  shed / hut");
  registry.ProcessRegistration(hut, NOW);
  EXPECT_EQ(hut.internalId, "hut");
  // The rejected id must not stay behind as a second key for the same asset.
  EXPECT_EQ(registry.Find("shed"), nullptr);
}

TEST_F(ItemsIdRegistry, RegisteringAgainChangesNothing) {
  Asset hut("hut");
  registry.ProcessRegistration(hut, NOW);
  registry.ProcessRegistration(hut, NOW);
  EXPECT_EQ(hut.internalId, "hut");
  EXPECT_TRUE(test_support::CapturedLog().empty());
}

TEST_F(ItemsIdRegistry, AKnownAssetMissingFromTheIdTableIsAddedBackWithAWarning) {
  Asset first("hut"), second("hut");
  registry.RegisterObject(first, false);
  registry.RegisterObject(second, false);  // recorded under "hut", which stays first's
  registry.UnregisterObject(first);        // takes "hut" out of the id table
  // At this point the registry knows second by its recorded id, while the id table has no "hut" at
  // all.
  registry.ProcessRegistration(second, NOW);
  EXPECT_EQ(second.internalId, "hut");
  EXPECT_EQ(registry.Find("hut"), &second);
  EXPECT_EQ(Warnings("Inconsistent database tracking."), 1);
}

TEST_F(ItemsIdRegistry, UnregisteringFreesTheIdForTheNextAsset) {
  Asset first("hut"), second("hut");
  registry.ProcessRegistration(first, NOW);
  registry.UnregisterObject(first);
  registry.ProcessRegistration(second, NOW);
  EXPECT_EQ(second.internalId, "hut");
  // Unregistering clears the asset-to-id direction too, not just the id table.
  EXPECT_EQ(registry.IdOf(first), nullptr);
  EXPECT_EQ(registry.Find("hut"), &second);
}

TEST(ItemsLocalTicks, CountsFromTheFirstDayOfYearOneInLocalTime) {
  const auto now = engine::DateTime::ParseIso8601("1970-01-01T01:00:00.000+01:00");
  ASSERT_TRUE(now);
  // A tick is 100 ns. The first number is midnight of 1 January 1970 counted from year one; the
  // second is the hour on the local clock, 3600 s at 10,000,000 ticks each. Ticks taken from UTC
  // would lack that hour.
  EXPECT_EQ(LocalTicks(*now), 621355968000000000 + 36000000000);
}

}  // namespace
