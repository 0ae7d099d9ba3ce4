#pragma once
// LeaderboardPlayer: one row of the end-of-level leaderboard: a name, a
// standing ("#" and the number) and a net worth, each a text.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/text.h"
#include "game/screens/end_flow/counters/money_text.h"

class LeaderboardPlayer final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LeaderboardPlayer>& t);

  void SetInfo(std::int64_t networth, int standing, const std::string& gamerTagText);
  /// Counts both numbers linearly to the new ones over duration (scaled time).
  void CountTo(std::int64_t newNetworth, int newStanding, float duration);

  std::int64_t CachedNetworth() const { return cachedNetworth; }
  int CachedStanding() const { return cachedStanding; }

  engine::Ref<engine::Text> networth;
  engine::Ref<engine::Text> standing;
  engine::Ref<engine::Text> gamerTag;

 private:
  void SetNetworthText();
  void SetStandingText();

  std::int64_t cachedNetworth = 0;
  int cachedStanding = 0;
  MoneyText networthShown_;
  MoneyText standingShown_;
};
