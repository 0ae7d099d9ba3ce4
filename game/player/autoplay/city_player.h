#pragma once
// CityPlayer: what the bot does in the city builder. It always claims the
// city's income on the reward panel (its only way out). On the home panel it
// opens the city once per visit when --spend yes and the city button's dot says
// something can be bought, and whenever the city tutorial leads to the button.
// In the city it buys the cheapest purchase a card offers (a locked building's
// unlock or a built one's upgrade), one at a time, and closes the city when
// none is left or with --spend no (so a tutorial is declined, and ends
// unfinished).
//
// It keeps a tally of what it did for the level records: the income claimed,
// the cash the purchases took (every drop of the cash while the city is open),
// the unlocks and the upgrades.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/ui/button.h"
#include "game/player/autoplay/autoplay_settings.h"

class MainPanel;

namespace PelkoBase::Meta {
class CityBuilderRewardPanel;
class UiCityMap;
}  // namespace PelkoBase::Meta

/// What the bot did in the city over some stretch of play.
struct CityTally {
  long long claimed = 0;  // income credited by the reward panel
  long long spent = 0;    // cash the purchases took
  int unlocked = 0;
  int upgraded = 0;

  CityTally& operator+=(const CityTally& other);
};

class CityPlayer {
 public:
  explicit CityPlayer(const AutoplaySettings& settings) : spend_(settings.spend) {}

  engine::Button* Choose(PelkoBase::Meta::CityBuilderRewardPanel& panel);
  /// The city button, a city card's buy button, the city's close button, or none (the finger goes on the run).
  engine::Button* Choose(MainPanel& home);
  /// The home panel went away: the next visit may open the city again.
  void Reset() { visited_ = false; }
  /// What was done since the last call.
  CityTally TakeTally();

 private:
  engine::Button* InCity(PelkoBase::Meta::UiCityMap& city);
  void Watch(PelkoBase::Meta::UiCityMap& city);
  void OnClaimed();
  void OnCashChanged(std::int64_t cash);
  void OnUnlocked() { ++tally_.unlocked; }
  void OnUpgraded(int /*level*/) { ++tally_.upgraded; }

  bool spend_;
  bool visited_ = false;  // the city was opened on this visit of the home panel
  CityTally tally_;
  std::int64_t cash_ = 0;
  engine::Ref<PelkoBase::Meta::CityBuilderRewardPanel> rewardPanel_;
  engine::Ref<PelkoBase::Meta::UiCityMap> watched_;
  engine::ScopedConnection claimed_;
  engine::ScopedConnection cashChanged_;
  std::vector<engine::ScopedConnection> buildingChanges_;
};
