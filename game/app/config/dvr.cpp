/*
 * Checks the remote key table at compile time and answers lookups on it at run time. The
 * static_asserts stop the build when an entry in DVR::KEYS breaks a rule, so the run-time code
 * need not test for it. CurrentTable and AccountValue work on the current runtime and have a plain
 * answer, null or an empty string, when there is none.
 */
#include "game/app/config/dvr.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/account_settings.h"
#include "game/app/config/remote_values.h"

namespace {

constexpr bool EveryPrefixMatchesItsType() {
  return std::ranges::all_of(DVR::KEYS, [](const RemoteKey& key) { return key.PrefixMatchesType(); });
}
static_assert(EveryPrefixMatchesItsType(), "a remote key's default must have the type its prefix names");

constexpr bool NamesAreUnique() {
  for (std::size_t i = 0; i < DVR::KEYS.size(); ++i) {
    for (std::size_t j = i + 1; j < DVR::KEYS.size(); ++j) {
      if (DVR::KEYS[i].name == DVR::KEYS[j].name) return false;
    }
  }
  return true;
}
static_assert(NamesAreUnique(), "a remote key is listed twice");

// Only for number keys: index 1 holds the double and anything else is read as an int, so callers
// test IsNumber first.
constexpr double NumberOf(const RemoteKey::Value& value) {
  return value.index() == 1 ? std::get<double>(value) : std::get<int>(value);
}

// F_ values are narrowed to 32-bit floats and I_ ranges are compared as doubles.
constexpr bool RangeFitsItsType(const RemoteKey& key) {
  // The lower bound is the negated maximum, so an int range may start at -2147483647 but not one
  // below it.
  const double limit =
      key.Type() == RemoteKeyType::Int ? std::numeric_limits<int>::max() : std::numeric_limits<float>::max();
  return key.range->min <= key.range->max && key.range->min >= -limit && key.range->max <= limit;
}

constexpr bool EveryNumberHasARangeHoldingItsDefault() {
  return std::ranges::all_of(DVR::KEYS, [](const RemoteKey& key) {
    // A key that is not a number passes only without a range, which also keeps NumberOf away from
    // its value.
    if (!key.IsNumber()) return !key.range;
    return key.range && RangeFitsItsType(key) && key.range->Contains(NumberOf(key.defaultValue));
  });
}
static_assert(EveryNumberHasARangeHoldingItsDefault(),
              "every I_ and F_ key needs a range that holds its default, and no other key has one");

constexpr bool AssetPairsAreWhole() {
  return std::ranges::all_of(DVR::KEYS, [](const RemoteKey& key) {
    // True when both names are empty or both are set; one alone fails.
    const bool pairWhole = key.overrideField.empty() == key.assetField.empty();
    const bool startFits =
        !key.assetStart || (key.HasAssetPair() && key.assetStart->index() == key.defaultValue.index());
    const bool accountKeyHasNoPair =
        !key.defaultFromAccount || (!key.HasAssetPair() && key.Type() == RemoteKeyType::String);
    return pairWhole && startFits && accountKeyHasNoPair;
  });
}
static_assert(AssetPairsAreWhole(),
              "an asset pair names both fields; an asset start value needs a pair and the key's type; "
              "an account key is a string without a pair");

constexpr bool AssetFieldNamesAreUnique() {
  for (std::size_t i = 0; i < DVR::KEYS.size(); ++i) {
    // Starts at 0, not i + 1, because the override-to-asset comparison differs when the keys swap
    // places. With i equal to j it also catches a key that uses one name for both its fields.
    for (std::size_t j = 0; j < DVR::KEYS.size(); ++j) {
      const RemoteKey& a = DVR::KEYS[i];
      const RemoteKey& b = DVR::KEYS[j];
      if (!a.HasAssetPair() || !b.HasAssetPair()) continue;
      if (a.overrideField == b.assetField ||
          (i != j && (a.overrideField == b.overrideField || a.assetField == b.assetField))) {
        return false;
      }
    }
  }
  return true;
}
static_assert(AssetFieldNamesAreUnique(), "the settings asset names a serialized field twice");

}  // namespace

const RemoteKey* DVR::Find(std::string_view name) {
  // Names are unique, so the first match is the only one.
  const auto it = std::ranges::find(KEYS, name, &RemoteKey::name);
  return it == KEYS.end() ? nullptr : &*it;
}

const RemoteValueTable* DVR::CurrentTable() {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) return nullptr;
  // An existing table is used even without a config client; the client is required only before
  // going through RemoteValues::Of.
  if (const RemoteValues* values = runtime->FindService<RemoteValues>()) return &values->Table();
  if (!runtime->FindService<engine::RemoteConfigClient>()) return nullptr;
  return &RemoteValues::Of(*runtime).Table();
}

std::string DVR::AccountValue(std::string_view name) {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) return std::string();
  // The account's value serves as the default passed to the client, and as the result itself when
  // the runtime has no client.
  const std::string fallback = AccountSettings::Of(*runtime).Get(name);
  const engine::RemoteConfigClient* client = runtime->FindService<engine::RemoteConfigClient>();
  return client ? client->GetString(name, fallback) : fallback;
}
