#pragma once
// AdSimulationSettings: how the simulated ad services behave (the program's
// --ads flag). One table of keys holds every setting with its range and default:
//
//   key           value                         default
//   init          seconds, 0 to 3600            0.25   publisher SDK initialisation (real time)
//   fill          0 to 1                        1      share of loads that fill
//   latency       seconds, 0 to 3600            1      from a load request to loaded or failed
//   failure       0 to 1                        0      share of shows that fail
//   order         reward-first | close-first    reward-first
//   interstitial  seconds, 0 to 3600            3      countdown of an interstitial card
//   rewarded      seconds, 0 to 3600            5      countdown of a rewarded video card (to the reward)
//   appopen       seconds, 0 to 3600            3      countdown of an app-open card
//   retry         seconds, 0 to 3600            5      from a failed load to the next try
//   seed          whole number, 0 to 2^64-1     1      the simulation's own generator
//   close         button | timer                timer headless, button in a window
//
// The value is a settings file (a JSON object of these keys) when it names an
// existing file, else a list "key=value,key=value". Keys left out keep their
// defaults; an unknown key, a repeated key or a bad value is an error naming it.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// Which terminal event of a watched rewarded video comes first.
enum class AdEventOrder { RewardFirst, CloseFirst };
/// How a card leaves: by the player's close button, or by itself when its countdown ends.
enum class AdCloseMode { Button, Timer };

struct AdSimulationSettings {
  double init = 0.25;
  double fill = 1.0;
  double latency = 1.0;
  double failure = 0.0;
  AdEventOrder order = AdEventOrder::RewardFirst;
  double interstitial = 3.0;
  double rewarded = 5.0;
  double appopen = 3.0;
  double retry = 5.0;
  std::uint64_t seed = 1;
  AdCloseMode close = AdCloseMode::Timer;
};

struct AdSettingsResult {
  std::optional<AdSimulationSettings> settings;  // none: see error
  std::string error;                             // names the key or the file
};

/// Parses a --ads value (a settings file or a key=value list, see above);
/// `close` is the close mode when the value sets none.
AdSettingsResult ParseAdSimulationSettings(const std::string& value, AdCloseMode close);
/// The key=value list alone (no file lookup).
AdSettingsResult ParseAdSettingsList(const std::string& list, AdCloseMode close);
/// A settings file's text (a JSON object).
AdSettingsResult ParseAdSettingsJson(const std::string& json, AdCloseMode close);

}  // namespace engine
