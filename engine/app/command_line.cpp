/*
 * Turns the argument list into Options, or into an error text, and prints the usage from the same
 * flag list and ranges. ParseCommandLine reads the flags one by one and stops at the first fault.
 * Rules that depend on several flags wait until all are read, so the order of flags does not
 * matter to them. A result carries options only when everything passed; otherwise it holds an
 * error or the request for help.
 */
#include "engine/app/command_line.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::app {
namespace {

// The ranges of the shell's number flags; --help shows them and a value outside is refused.
constexpr std::int64_t FRAMES_MIN = 0;
constexpr std::int64_t FRAMES_MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t SEED_MIN = 0;
constexpr std::uint64_t SEED_MAX = std::numeric_limits<std::uint64_t>::max();
constexpr int LEVELS_MIN = 1;
constexpr int LEVELS_MAX = std::numeric_limits<int>::max();

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" fails the ptr == end test. It also takes no leading space or plus sign, and does not
// depend on the locale.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A whole number from minimum to maximum; anything else, too large for T included, is refused.
template <class T>
bool ParseWhole(const std::string& text, T minimum, T maximum, T& out) {
  // Parsed into a local, so out keeps its old value when the text is refused.
  T number{};
  if (!ParseNumber(text, number) || number < minimum || number > maximum) return false;
  out = number;
  return true;
}

template <class T>
std::string RangeText(T minimum, T maximum) {
  return fmt::format("{} to {}", minimum, maximum);
}

// Splits at the first 'x': "540x960" gives 540 and 960. "540x" fails on its empty second half and
// "1x2x3" on "2x3". When only the height is bad, width has already been written, so the outputs
// count only if the result is true.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseWhole(text.substr(0, x), 1, MAX_WINDOW_SIDE, width) &&
         ParseWhole(text.substr(x + 1), 1, MAX_WINDOW_SIDE, height);
}

// Returns a pointer into gameFlags, or null when no name matches. The names are stored without the
// leading dashes.
const GameFlag* FindGameFlag(const std::vector<GameFlag>& gameFlags, const std::string& flag) {
  for (const GameFlag& gameFlag : gameFlags) {
    if (flag == "--" + gameFlag.name) return &gameFlag;
  }
  return nullptr;
}

// A flag without choices takes a whole number in its range; one with choices takes exactly one of
// those words, case included.
bool IsValidValue(const GameFlag& flag, const std::string& value) {
  if (flag.choices.empty()) {
    int number = 0;
    return ParseWhole(value, flag.minimum, flag.maximum, number);
  }
  for (const std::string& choice : flag.choices) {
    if (choice == value) return true;
  }
  return false;
}

// One usage line: the flag and its value in a column, then what it does.
std::string UsageLine(const std::string& flagAndValue, const std::string& help) {
  // The column is a minimum width: a longer flag text pushes its help to the right and is not cut.
  return fmt::format("  {:<20} {}\n", flagAndValue, help);
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args, const std::vector<GameFlag>& gameFlags) {
  ParseResult result;
  Options options;
  bool autoplayFlagGiven = false;
  std::optional<std::string> ads;  // parsed once --headless is known: it sets the default close mode
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Stays bound to the flag itself when value() moves i on, so error messages name the flag and
    // not its value.
    const std::string& flag = args[i];
    // Takes the next argument whatever it looks like and steps over it: "--scene --headless" loads
    // a scene named "--headless". At the end of the list it sets the error and returns null, and
    // the caller returns result as it is.
    const auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        result.error = fmt::format("{} needs a value", flag);
        return nullptr;
      }
      return &args[++i];
    };
    // expected: what the flag takes, for the message ("" when the usage says enough).
    const auto bad = [&](const std::string& v, const std::string& expected = {}) {
      result.error = fmt::format("bad value for {}: \"{}\"", flag, v);
      if (!expected.empty()) result.error += fmt::format(" (expected {})", expected);
      return result;
    };
    if (flag == "--help" || flag == "-h") {
      // Ends the parsing at once, so arguments after it are not looked at, but a fault before it
      // is reported instead of the help.
      result.helpRequested = true;
      return result;
    } else if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--content" || flag == "--data-dir" || flag == "--scene" || flag == "--screenshot" ||
               flag == "--remote-config") {
      const std::string* v = value();
      if (!v) return result;
      // RunApplication reads an empty folder or file setting as one not given, so an empty value
      // is refused here instead of quietly giving the default.
      if (v->empty()) return bad(*v);
      if (flag == "--content") options.contentDir = *v;
      if (flag == "--data-dir") options.dataDir = *v;
      if (flag == "--scene") options.scene = *v;
      if (flag == "--screenshot") options.screenshot = *v;
      if (flag == "--remote-config") options.remoteConfig = *v;
    } else if (flag == "--frames") {
      const std::string* v = value();
      if (!v) return result;
      std::int64_t frames = 0;
      if (!ParseWhole(*v, FRAMES_MIN, FRAMES_MAX, frames)) return bad(*v, RangeText(FRAMES_MIN, FRAMES_MAX));
      options.frames = frames;
    } else if (flag == "--dt") {
      const std::string* v = value();
      if (!v) return result;
      double dt = 0;
      // from_chars accepts "nan" and "inf" for a double. A NaN would pass both range comparisons,
      // as each is false for it, so isfinite has to catch it.
      if (!ParseNumber(*v, dt) || !std::isfinite(dt) || dt <= 0.0 || dt > 1.0) return bad(*v, "more than 0, at most 1");
      options.dt = dt;
    } else if (flag == "--seed") {
      const std::string* v = value();
      if (!v) return result;
      std::uint64_t seed = 0;
      // For an unsigned type from_chars takes no minus sign, so "-1" is refused and does not wrap
      // to a huge seed.
      if (!ParseWhole(*v, SEED_MIN, SEED_MAX, seed)) return bad(*v, RangeText(SEED_MIN, SEED_MAX));
      options.seed = seed;
    } else if (flag == "--now") {
      const std::string* v = value();
      if (!v) return result;
      auto now = DateTime::ParseIso8601(*v);
      if (!now) return bad(*v);
      options.now = *now;
    } else if (flag == "--window") {
      const std::string* v = value();
      if (!v) return result;
      if (!ParseSize(*v, options.windowWidth, options.windowHeight)) {
        return bad(*v, "WxH, each side " + RangeText(1, MAX_WINDOW_SIDE));
      }
    } else if (flag == "--autoplay") {
      options.autoplay = true;
    } else if (flag == "--levels") {
      const std::string* v = value();
      if (!v) return result;
      int levels = 0;
      if (!ParseWhole(*v, LEVELS_MIN, LEVELS_MAX, levels)) return bad(*v, RangeText(LEVELS_MIN, LEVELS_MAX));
      options.levels = levels;
    } else if (flag == "--ads") {
      const std::string* v = value();
      if (!v) return result;
      ads = *v;
    } else if (const GameFlag* gameFlag = FindGameFlag(gameFlags, flag)) {
      // Reached only when no flag of the shell matched, so a game flag with the same name as one
      // of those would not be found.
      const std::string* v = value();
      if (!v) return result;
      if (!IsValidValue(*gameFlag, *v)) {
        return bad(*v, gameFlag->choices.empty() ? RangeText(gameFlag->minimum, gameFlag->maximum) : std::string());
      }
      if (gameFlag->autoplay) autoplayFlagGiven = true;
      // Kept as the text given, numbers too. When a flag is repeated, the last value stands.
      options.gameSettings[gameFlag->name] = *v;
    } else {
      result.error = fmt::format("unknown flag \"{}\"", flag);
      return result;
    }
  }
  // Tested after the loop, so that "--levels 3 --autoplay" is as good as the other order.
  if (!options.autoplay && (options.levels || autoplayFlagGiven)) {
    result.error = "--levels and the autoplay flags need --autoplay";
    return result;
  }
  // The default follows the kind of run: a headless run has nobody to press a close button. It is
  // passed to the parser of --ads as well, for settings that name no close mode.
  const AdCloseMode close = options.headless ? AdCloseMode::Timer : AdCloseMode::Button;
  options.ads.close = close;
  if (ads) {
    AdSettingsResult parsed = ParseAdSimulationSettings(*ads, close);
    if (!parsed.settings) {
      result.error = fmt::format("bad value for --ads: {}", parsed.error);
      return result;
    }
    options.ads = *parsed.settings;
  }
  // Fills in the first choice for flags not given; try_emplace leaves a given value alone. Numeric
  // flags get no entry, so the game must handle their absence, and autoplay flags get theirs only
  // when a bot plays.
  for (const GameFlag& gameFlag : gameFlags) {
    if (gameFlag.choices.empty() || (gameFlag.autoplay && !options.autoplay)) continue;
    options.gameSettings.try_emplace(gameFlag.name, gameFlag.choices.front());
  }
  // Setting the options is what marks success: the caller treats a result without them as a usage
  // error.
  result.options = options;
  return result;
}

// The ranges are formatted from the constants the parser checks against, so the help cannot drift
// from what is accepted. The arguments fill the {} marks in order, and a new mark needs its
// argument at the same place.
std::string Usage(const std::string& program, const std::vector<GameFlag>& gameFlags) {
  std::string usage = fmt::format(
      "usage: {} [flags]\n"
      "  --headless           run without a window and without sound, at a fixed time step, as fast as\n"
      "                       possible\n"
      "  --content DIR        content folder (default: the game's content folder)\n"
      "  --data-dir DIR       folder for the save file and preferences\n"
      "  --scene NAME         first scene to load (default: Boot)\n"
      "  --frames N           run N frames, then quit ({})\n"
      "  --dt SECONDS         headless frame step (more than 0, at most 1; default: 1/60)\n"
      "  --seed N             seed of the global random generator ({})\n"
      "  --now DATETIME       device clock start, ISO 8601 (e.g. 2026-12-27T10:00:00+01:00)\n"
      "  --window WxH         window size in pixels, each side {} (default: 540x960)\n"
      "  --screenshot FILE    write the last frame to a PNG file before quitting (windowed runs;\n"
      "                       its folder must exist)\n"
      "  --remote-config FILE remote configuration values (a JSON object) instead of the defaults\n"
      "  --ads VALUE          the simulated ad services: a settings file (a JSON object) or a list\n"
      "                       key=value,...: init, latency, retry, interstitial, rewarded, appopen\n"
      "                       (seconds), fill, failure (0 to 1), order (reward-first|close-first), seed,\n"
      "                       close (button|timer; default: timer headless, button in a window)\n"
      "  --autoplay           a bot plays\n"
      "  --levels N           autoplay: play N levels, then quit ({})\n",
      program, RangeText(FRAMES_MIN, FRAMES_MAX), RangeText(SEED_MIN, SEED_MAX), RangeText(1, MAX_WINDOW_SIDE),
      RangeText(LEVELS_MIN, LEVELS_MAX));
  for (const GameFlag& gameFlag : gameFlags) {
    // The same test as in IsValidValue: no choices means a number. A numeric flag shows N and its
    // range, another its words joined by "|" and the first of them as default, matching what the
    // parser fills in.
    const bool numeric = gameFlag.choices.empty();
    const std::string value = numeric ? std::string("N") : fmt::format("{}", fmt::join(gameFlag.choices, "|"));
    std::string help = gameFlag.autoplay ? "autoplay: " + gameFlag.help : gameFlag.help;
    help += numeric ? fmt::format(" ({})", RangeText(gameFlag.minimum, gameFlag.maximum))
                    : fmt::format(" (default: {})", gameFlag.choices.front());
    usage += UsageLine("--" + gameFlag.name + " " + value, help);
  }
  usage +=
      "A value outside its range is refused, never clamped.\n"
      "Exit status: 0 when the run ends well; 1 when it cannot start, logs an error line or cannot\n"
      "write its screenshot (a windowed start that fails also shows the error in a message box);\n"
      "2 for a usage error.\n";
  return usage;
}

}  // namespace engine::app
