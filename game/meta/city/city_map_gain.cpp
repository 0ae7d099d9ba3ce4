/*
 * Times the claims of the city's income against the device's local clock. Both the claim time and
 * the period are read from the preference store on each query, and a missing value is written
 * during that query, so even TimeLeft and CanClaim can store something. After a claim, OnClaimed
 * moves the time forward and then runs ClaimCheck.
 */
#include "game/meta/city/city_map_gain.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/runtime.h"

namespace PelkoBase::Meta {
namespace {

// The ticks of 1 January 1970, the start of the clock's own count.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;

std::optional<std::int64_t> ParseTicks(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // Requiring the number to reach the end rejects text such as "12x"; a value too large for 64
  // bits sets the error.
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void CityMapGain::Describe(engine::TypeBuilder<CityMapGain>& t) {
  t.Field<&CityMapGain::defaultClaimDuration>("defaultClaimDuration").Range(1, 2147483647);
  t.Field<&CityMapGain::totalGain>("totalGain");
}

std::int64_t CityMapGain::LocalTicks(const engine::DateTime& instant) {
  const auto local = instant.utc + instant.utcOffset;
  // One second after the epoch is a count of 1000, and 1000 * 10,000 gives 10,000,000 ticks, which
  // equals TICKS_PER_SECOND.
  return UNIX_EPOCH_TICKS + local.time_since_epoch().count() * TICKS_PER_MILLISECOND;
}

std::int64_t CityMapGain::NowTicks() const { return LocalTicks(GetRuntime().GetDeviceClock().Now()); }

std::int64_t CityMapGain::NextClaimTicks() {
  engine::PreferenceStore& store = engine::Preferences::Of(GetRuntime()).Store();
  if (store.HasKey(NEXT_CLAIM_TICKS_KEY)) {
    const std::string stored = store.GetString(NEXT_CLAIM_TICKS_KEY);
    if (const std::optional<std::int64_t> ticks = ParseTicks(stored)) {
      // A clock set back must not hold the claim for longer than one period from now.
      const std::int64_t latest = NowTicks() + static_cast<std::int64_t>(ClaimDuration()) * TICKS_PER_SECOND;
      // A time already past is kept as it is, so the claim stays due until it is made.
      if (*ticks <= latest) {
        _nextClaimTicks = *ticks;
        return _nextClaimTicks;
      }
      SetNextClaimTicks(latest);
      return _nextClaimTicks;
    }
    engine::Log::Warning("[CityMapGain]: the stored next claim time \"{}\" is not a tick count; a new period starts",
                         stored);
  }
  // The cast keeps the product in 64 bits: the default 43200 seconds make 432,000,000,000 ticks,
  // too many for an int.
  SetNextClaimTicks(NowTicks() + static_cast<std::int64_t>(ClaimDuration()) * TICKS_PER_SECOND);
  return _nextClaimTicks;
}

void CityMapGain::SetNextClaimTicks(std::int64_t ticks) {
  _nextClaimTicks = ticks;
  engine::Preferences::Of(GetRuntime()).Store().SetString(NEXT_CLAIM_TICKS_KEY, std::to_string(ticks));
}

int CityMapGain::ClaimDuration() {
  engine::PreferenceStore& store = engine::Preferences::Of(GetRuntime()).Store();
  if (store.HasKey(CLAIM_DURATION_KEY)) {
    // A stored value below 1 is raised for the caller only; the store keeps what it had.
    _claimDuration = std::max(1, store.GetInt(CLAIM_DURATION_KEY, defaultClaimDuration));
    return _claimDuration;
  }
  // The first query stores the default, so a later change to defaultClaimDuration has no effect
  // where the key already exists.
  SetClaimDuration(defaultClaimDuration);
  return _claimDuration;
}

void CityMapGain::SetClaimDuration(int seconds) {
  _claimDuration = std::max(1, seconds);
  engine::Preferences::Of(GetRuntime()).Store().SetInt(CLAIM_DURATION_KEY, _claimDuration);
}

void CityMapGain::ClaimTimeOver() {
  // The time moves before ClaimCheck, so an override sees the new value.
  SetNextClaimTicks(NowTicks());
  ClaimCheck();
}

TimeSpan CityMapGain::TimeLeft() {
  const std::int64_t next = NextClaimTicks();
  const std::int64_t now = NowTicks();
  return TimeSpan(next > now ? next - now : 0);
}

// TimeLeft runs first, so asking this on a fresh install starts the first period and answers
// false.
bool CityMapGain::CanClaim() { return TimeLeft().count() == 0 && totalGain && totalGain->Value() > 0; }

void CityMapGain::OnClaimed() {
  SetNextClaimTicks(NowTicks() + static_cast<std::int64_t>(ClaimDuration()) * TICKS_PER_SECOND);
  ClaimCheck();
}

}  // namespace PelkoBase::Meta
