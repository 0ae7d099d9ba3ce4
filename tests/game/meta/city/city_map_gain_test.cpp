/*
 * Checks the claim timer of the city's gain against a clock the test moves by hand and a
 * preference store in a temporary folder. The first TimeLeft() on an empty store starts a period
 * and writes its end as a tick count, so tests that need a running period call it before they
 * advance the clock. A claim needs both a period that has run out and a total gain above zero.
 * Stored values are written or read directly through Store() to cover restarts, unreadable text
 * and limits.
 */
#include "game/meta/city/city_map_gain.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/device/preferences.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using PelkoBase::Meta::CityMapGain;
using PelkoBase::Meta::TimeSpan;
using namespace std::chrono_literals;

// Ten million to the second, as the test below shows with one millisecond adding 10000.
constexpr std::int64_t TICKS = CityMapGain::TICKS_PER_SECOND;

// The parse result is dereferenced without a check, so pass well-formed literals.
engine::DateTime At(const char* iso) { return *engine::DateTime::ParseIso8601(iso); }

class ClaimTimer : public testing::Test {
 protected:
  // The raw clock pointer is taken before the move, because the runtime owns the clock from then
  // on and the tests still have to advance it.
  ClaimTimer() {
    engine::Preferences::Of(runtime).SetFolder(folder.Path());
    auto manual = std::make_unique<engine::ManualDeviceClock>(At("2026-06-01T08:00:00+02:00"));
    clock = manual.get();
    runtime.SetDeviceClock(std::move(manual));
    gain = &runtime.CreateObject("CityMapGain").AddComponent<CityMapGain>();
    gain->totalGain = totalGain;
  }
  engine::PreferenceStore& Store() { return engine::Preferences::Of(runtime).Store(); }
  // Uses the component's own conversion, so expected tick strings can be compared exactly.
  std::int64_t Now() const { return CityMapGain::LocalTicks(clock->Now()); }

  // Declared before the runtime and so destroyed after it: the folder outlives the store that
  // writes into it.
  test_support::TempDir folder;
  engine::Runtime runtime;
  engine::ManualDeviceClock* clock = nullptr;
  std::shared_ptr<PelkoBase::IntValue> totalGain = std::make_shared<PelkoBase::IntValue>();
  CityMapGain* gain = nullptr;
};

// The Unix epoch lies 719162 days after that date, and 719162 x 86400 s x 10000000 ticks gives the
// first number.
TEST(ClaimTicks, CountLocalTimeFromTheFirstOfJanuaryOfYearOne) {
  EXPECT_EQ(CityMapGain::LocalTicks(At("1970-01-01T00:00:00Z")), 621355968000000000);
  // Midnight UTC two hours east of it reads two o'clock on the local clock.
  EXPECT_EQ(CityMapGain::LocalTicks(At("1970-01-01T02:00:00+02:00")) - 621355968000000000, 2 * 3600 * TICKS);
  EXPECT_EQ(CityMapGain::LocalTicks(At("2001-01-01T00:00:00.001Z")), 631139040000000000 + 10000);
}

TEST_F(ClaimTimer, AFreshInstallStartsATwelveHourPeriodAndStoresBoth) {
  EXPECT_FALSE(Store().HasKey(CityMapGain::NEXT_CLAIM_TICKS_KEY));
  EXPECT_EQ(gain->TimeLeft(), TimeSpan(12h));
  EXPECT_EQ(Store().GetInt(CityMapGain::CLAIM_DURATION_KEY), 43200);
  EXPECT_EQ(Store().GetString(CityMapGain::NEXT_CLAIM_TICKS_KEY), std::to_string(Now() + 43200 * TICKS));
}

TEST_F(ClaimTimer, TheClaimIsDueWhenThePeriodHasRunOutAndTheCityGainsSomething) {
  totalGain->Set(750);
  // The advances add up: the rows are read at 0 h, 11:59:59, 12 h and 42 h after the start. An
  // overdue period reads zero, not a negative time.
  const struct {
    std::chrono::milliseconds advance;
    TimeSpan left;
    bool canClaim;
  } steps[] = {
      {0ms, TimeSpan(12h), false},
      {11h + 59min + 59s, TimeSpan(1s), false},
      {1s, TimeSpan(0), true},
      {30h, TimeSpan(0), true},
  };
  for (const auto& step : steps) {
    clock->Advance(step.advance);
    EXPECT_EQ(gain->TimeLeft(), step.left) << "after " << step.advance.count() << " ms more";
    EXPECT_EQ(gain->CanClaim(), step.canClaim) << "after " << step.advance.count() << " ms more";
  }
}

TEST_F(ClaimTimer, ADuePeriodWaitsWhileTheCityGainsNothing) {
  // Called for its side effect: it starts the period, so that the 13 hours count against it.
  gain->TimeLeft();
  clock->Advance(13h);
  EXPECT_FALSE(gain->CanClaim());
  totalGain->Set(1);
  EXPECT_TRUE(gain->CanClaim());
}

TEST_F(ClaimTimer, AClaimStartsTheNextPeriodFromNow) {
  totalGain->Set(750);
  gain->SetClaimDuration(3600);
  gain->ClaimTimeOver();
  EXPECT_TRUE(gain->CanClaim());
  // Tells the two possible starting points apart: counted from the moment the claim fell due, the
  // next period would have 40 minutes left instead of a full hour.
  clock->Advance(20min);
  gain->OnClaimed();
  EXPECT_FALSE(gain->CanClaim());
  EXPECT_EQ(gain->TimeLeft(), TimeSpan(1h));
}

TEST_F(ClaimTimer, TheTimerSurvivesARestart) {
  gain->TimeLeft();
  clock->Advance(5h);
  // The second runtime shares nothing but the folder with the first, so the stored time has to be
  // on disk before it starts. Its clock begins at the same instant, leaving 12 h - 5 h = 7 h.
  ASSERT_TRUE(engine::Preferences::Of(runtime).Save());

  engine::Runtime restarted;
  engine::Preferences::Of(restarted).SetFolder(folder.Path());
  restarted.SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(clock->Now()));
  CityMapGain& again = restarted.CreateObject("CityMapGain").AddComponent<CityMapGain>();
  EXPECT_EQ(again.TimeLeft(), TimeSpan(7h));
}

// With the period started at T, the stored end is T + 12 h. At T - 2 h that would leave 14 hours,
// so the end is cut to T + 10 h and stored again.
TEST_F(ClaimTimer, AClockSetBackHoldsTheClaimForOnePeriodAtMost) {
  gain->TimeLeft();
  const struct {
    std::chrono::milliseconds move;
    TimeSpan left;
  } moves[] = {
      {-2h, TimeSpan(12h)},          // two hours back: the stored time is clamped to now + 12 h
      {-(24h * 30), TimeSpan(12h)},  // a month back: still one period
      {6h, TimeSpan(6h)},            // forward again: the clamped time holds
  };
  for (const auto& move : moves) {
    clock->Advance(move.move);
    EXPECT_EQ(gain->TimeLeft(), move.left) << "after moving " << move.move.count() << " ms";
  }
  EXPECT_EQ(Store().GetString(CityMapGain::NEXT_CLAIM_TICKS_KEY), std::to_string(Now() + 6 * 3600 * TICKS));
}

TEST_F(ClaimTimer, AStoredTimeThatDoesNotParseStartsANewPeriodWithAWarning) {
  // Covers plain text, an empty string, a fraction, trailing characters after valid digits, and a
  // number too large for 64 bits.
  for (const char* stored : {"soon", "", "12.5", "638000000000000000x", "99999999999999999999999"}) {
    Store().SetString(CityMapGain::NEXT_CLAIM_TICKS_KEY, stored);
    // Cleared on each pass, so a warning logged for an earlier value cannot satisfy the check for
    // this one.
    test_support::ClearLog();
    EXPECT_EQ(gain->TimeLeft(), TimeSpan(12h)) << '"' << stored << '"';
    EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "is not a tick count")) << '"' << stored << '"';
    EXPECT_EQ(Store().GetString(CityMapGain::NEXT_CLAIM_TICKS_KEY), std::to_string(Now() + 43200 * TICKS));
  }
}

TEST_F(ClaimTimer, AStoredTimeInThePastIsDueAtOnce) {
  // The lowest 64-bit value: subtracting the current ticks from it would overflow, yet the time
  // left must read as zero.
  Store().SetString(CityMapGain::NEXT_CLAIM_TICKS_KEY, "-9223372036854775808");
  totalGain->Set(10);
  EXPECT_EQ(gain->TimeLeft(), TimeSpan(0));
  EXPECT_TRUE(gain->CanClaim());
}

TEST_F(ClaimTimer, TheClaimPeriodIsAtLeastOneSecond) {
  const struct {
    int set;
    int read;
  } cases[] = {{0, 1}, {-50, 1}, {1, 1}, {90, 90}};
  for (const auto& c : cases) {
    gain->SetClaimDuration(c.set);
    EXPECT_EQ(gain->ClaimDuration(), c.read) << c.set;
    // The store holds the corrected value as well, so a restart does not bring the rejected one
    // back.
    EXPECT_EQ(Store().GetInt(CityMapGain::CLAIM_DURATION_KEY), c.read) << c.set;
  }
}

TEST_F(ClaimTimer, AStoredPeriodIsKeptOverTheDefault) {
  Store().SetInt(CityMapGain::CLAIM_DURATION_KEY, 600);
  // The default differs from the stored period, so a result of 99 would show that the store had
  // been passed over.
  gain->defaultClaimDuration = 99;
  EXPECT_EQ(gain->ClaimDuration(), 600);
  EXPECT_EQ(gain->TimeLeft(), TimeSpan(10min));
}

}  // namespace
