/*
 * Turns the ad simulation's settings text into an AdSimulationSettings value, or into one error
 * message. Both formats look each name up in the same table, whose type selects the range or word
 * check, and both start from the struct's defaults with the caller's close mode. The first bad
 * entry ends the parse, and the result then carries no settings, so values stored before it are
 * dropped.
 */
#include "engine/sdk/ad_simulation_settings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

namespace engine {
namespace {

constexpr double MAX_SECONDS = 3600.0;

enum class KeyType { Seconds, Share, Seed, Order, Close };

struct Key {
  const char* name;
  KeyType type;
  // Null for the other types, so SetNumber, which writes through it, must only get a Seconds or
  // Share key.
  double AdSimulationSettings::*number = nullptr;  // Seconds and Share
};

// KeyNames lists the keys in this order in the unknown-key error.
constexpr Key KEYS[] = {
    {"init", KeyType::Seconds, &AdSimulationSettings::init},
    {"fill", KeyType::Share, &AdSimulationSettings::fill},
    {"latency", KeyType::Seconds, &AdSimulationSettings::latency},
    {"failure", KeyType::Share, &AdSimulationSettings::failure},
    {"order", KeyType::Order},
    {"interstitial", KeyType::Seconds, &AdSimulationSettings::interstitial},
    {"rewarded", KeyType::Seconds, &AdSimulationSettings::rewarded},
    {"appopen", KeyType::Seconds, &AdSimulationSettings::appopen},
    {"retry", KeyType::Seconds, &AdSimulationSettings::retry},
    {"seed", KeyType::Seed},
    {"close", KeyType::Close},
};

const Key* FindKey(std::string_view name) {
  for (const Key& key : KEYS) {
    if (name == key.name) return &key;
  }
  return nullptr;
}

std::string KeyNames() {
  std::string names;
  for (const Key& key : KEYS) names += names.empty() ? key.name : fmt::format(", {}", key.name);
  return names;
}

// These texts repeat the limits enforced by SetNumber, ParseWhole and SetChoice; change them
// together.
const char* Expected(KeyType type) {
  switch (type) {
    case KeyType::Seconds:
      return "seconds from 0 to 3600";
    case KeyType::Share:
      return "a number from 0 to 1";
    case KeyType::Seed:
      return "a whole number from 0 to 18446744073709551615";
    case KeyType::Order:
      return "reward-first or close-first";
    case KeyType::Close:
      return "button or timer";
  }
  return "";
}

/// Stores a number of a Seconds or Share key; false when it is outside the key's range.
bool SetNumber(const Key& key, double number, AdSimulationSettings& out) {
  const double maximum = key.type == KeyType::Share ? 1.0 : MAX_SECONDS;
  // The finite test matters for list input: from_chars accepts "nan", and a NaN would pass both
  // range comparisons.
  if (!std::isfinite(number) || number < 0.0 || number > maximum) return false;
  out.*key.number = number;
  return true;
}

/// Stores a choice of an Order or Close key; false when it is not one of the key's words.
bool SetChoice(const Key& key, std::string_view word, AdSimulationSettings& out) {
  if (key.type == KeyType::Order) {
    if (word == "reward-first")
      out.order = AdEventOrder::RewardFirst;
    else if (word == "close-first")
      out.order = AdEventOrder::CloseFirst;
    else
      return false;
  } else {
    if (word == "button")
      out.close = AdCloseMode::Button;
    else if (word == "timer")
      out.close = AdCloseMode::Timer;
    else
      return false;
  }
  return true;
}

// Succeeds only if the number uses up the whole text: "1.5s" stops at the s and fails, as do an
// empty text, a leading space and a plus sign. For the unsigned seed, a minus sign or a value past
// 64 bits fails too.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool SetFromText(const Key& key, std::string_view text, AdSimulationSettings& out) {
  switch (key.type) {
    case KeyType::Seconds:
    case KeyType::Share: {
      double number = 0.0;
      return ParseWhole(text, number) && SetNumber(key, number, out);
    }
    case KeyType::Seed:
      return ParseWhole(text, out.seed);
    case KeyType::Order:
    case KeyType::Close:
      return SetChoice(key, text, out);
  }
  return false;
}

// Types are strict: a quoted "0.5" is no number here, though the list form reads its numbers from
// text.
bool SetFromJson(const Key& key, const nlohmann::json& value, AdSimulationSettings& out) {
  switch (key.type) {
    case KeyType::Seconds:
    case KeyType::Share:
      return value.is_number() && SetNumber(key, value.get<double>(), out);
    case KeyType::Seed:
      // Tested before the get, which would convert a negative or fractional number instead of
      // refusing it; -1 and 1.0 both fail.
      if (!value.is_number_unsigned()) return false;
      out.seed = value.get<std::uint64_t>();
      return true;
    case KeyType::Order:
    case KeyType::Close:
      return value.is_string() && SetChoice(key, value.get<std::string>(), out);
  }
  return false;
}

AdSettingsResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }

std::string BadValue(const Key& key, std::string_view shown) {
  return fmt::format("{}: bad value {} (expected {})", key.name, shown, Expected(key.type));
}

std::string UnknownKey(std::string_view name) { return fmt::format("unknown key \"{}\" (keys: {})", name, KeyNames()); }

}  // namespace

AdSettingsResult ParseAdSettingsList(const std::string& list, AdCloseMode close) {
  AdSimulationSettings settings;
  settings.close = close;
  // The views point into `list`, which outlives the set, so no names are copied.
  std::set<std::string_view> given;
  std::string_view rest = list;
  if (rest.empty()) return Failure("no settings (expected key=value,key=value)");
  // Takes one item per pass. With "fill=0.5,close=timer" the comma is at 8 and the equals sign at
  // 4, giving "fill" and "0.5"; the next pass finds no comma, takes all the rest and stops. A
  // trailing comma leaves an empty last item, which fails as not key=value.
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) return Failure(fmt::format("\"{}\" is not key=value", item));
    const std::string_view name = item.substr(0, equals);
    const Key* key = FindKey(name);
    if (!key) return Failure(UnknownKey(name));
    if (!given.insert(name).second) return Failure(fmt::format("{}: given twice", name));
    const std::string_view text = item.substr(equals + 1);
    if (!SetFromText(*key, text, settings)) return Failure(BadValue(*key, fmt::format("\"{}\"", text)));
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return {settings, {}};
}

AdSettingsResult ParseAdSettingsJson(const std::string& json, AdCloseMode close) {
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded()) return Failure("not valid JSON");
  if (!root.is_object()) return Failure("not a JSON object");
  AdSimulationSettings settings;
  settings.close = close;
  // The object iterates in name order, so with several bad keys the error names the alphabetically
  // first, not the first in the text.
  for (const auto& [name, value] : root.items()) {
    const Key* key = FindKey(name);
    if (!key) return Failure(UnknownKey(name));
    if (!SetFromJson(*key, value, settings)) return Failure(BadValue(*key, value.dump()));
  }
  return {settings, {}};
}

AdSettingsResult ParseAdSimulationSettings(const std::string& value, AdCloseMode close) {
  std::error_code ec;
  // With `ec` the lookup doesn't throw; a value that can't be a path counts as no file and is read
  // as a list.
  if (!std::filesystem::is_regular_file(value, ec)) return ParseAdSettingsList(value, close);
  std::ifstream file(value, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A failed open sets the fail bit without end of file, so it is reported here rather than as
  // invalid JSON from an empty text.
  if (!file && !file.eof()) return Failure(fmt::format("{}: cannot be read", value));
  AdSettingsResult result = ParseAdSettingsJson(text, close);
  if (!result.settings) result.error = fmt::format("{}: {}", value, result.error);
  return result;
}

}  // namespace engine
