#pragma once
// CityMapGain: the claim timer of the city's income. The next claim time and
// the claim period live in the runtime's preference store ("CityBuilder_NextClaimTicks",
// a decimal tick count; "CityBuilder_ClaimDuration", whole seconds, at least 1)
// and survive restarts; ticks are 100 ns since 1 January of year 1 on the
// device's local clock. The first query on a fresh install starts the first
// period.
//
// A stored next claim time that does not parse counts as absent (a new period
// starts, with a warning). One later than now plus the period (the device clock
// was set back) reads as now plus the period and is stored so.

#include <cstdint>
#include <memory>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/framework/core/value_assets.h"
#include "game/meta/city/time_formatter.h"

namespace PelkoBase::Meta {

class CityMapGain : public engine::Component {
 public:
  static constexpr const char* NEXT_CLAIM_TICKS_KEY = "CityBuilder_NextClaimTicks";
  static constexpr const char* CLAIM_DURATION_KEY = "CityBuilder_ClaimDuration";
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

  static void Describe(engine::TypeBuilder<CityMapGain>& t);

  /// The local ticks of an instant.
  static std::int64_t LocalTicks(const engine::DateTime& instant);

  virtual std::int64_t NextClaimTicks();
  virtual void SetNextClaimTicks(std::int64_t ticks);
  virtual int ClaimDuration();
  /// Values below 1 become 1.
  virtual void SetClaimDuration(int seconds);
  /// Run after the next claim time moved; does nothing here.
  virtual void ClaimCheck() {}
  /// A developer action: the claim is due now.
  virtual void ClaimTimeOver();

  /// Until the next claim, never negative.
  TimeSpan TimeLeft();
  /// The period has run out and the city gains something.
  bool CanClaim();
  /// Starts the next period (bound to the claim of the city's income).
  void OnClaimed();

  int defaultClaimDuration = 43200;
  std::shared_ptr<IntValue> totalGain;

 private:
  std::int64_t NowTicks() const;

  std::int64_t _nextClaimTicks = 0;
  int _claimDuration = 0;
};

}  // namespace PelkoBase::Meta
