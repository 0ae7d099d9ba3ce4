/*
 * Connects settings objects to the remote table of a runtime and finds the settings object that a
 * runtime's code should read. Construction picks the table once, and later reads go through that
 * shared pointer. A slot in each runtime records the asset passed through OnLoaded, and Of falls
 * back to a lazily made object while that slot is empty.
 */
#include "game/app/config/remote_config.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "game/app/config/remote_values.h"

namespace {

// Instance() is per runtime, like every other piece of game state.
struct RemoteConfigInstance final : engine::RuntimeService {
  explicit RemoteConfigInstance(engine::Runtime&) {}
  engine::Ref<RemoteConfig> asset;
  std::shared_ptr<RemoteConfig> withoutOverrides;  // what Of gives while no asset is loaded
};

std::shared_ptr<const RemoteValueTable> RemoteTableOf(engine::Runtime* runtime) {
  if (runtime) return RemoteValues::Of(*runtime).SharedTable();
  static const std::shared_ptr<const RemoteValueTable> defaults = std::make_shared<const RemoteValueTable>();
  return defaults;
}

// ASCII only, whatever the process locale: the lists hold digits, commas and words like "default".
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The key table stores text as string_view and fractions as double, so both need converting; bool
// and int are held in the variant as they are.
template <std::size_t I>
RemoteAssetType<I> AssetStartOf() {
  const RemoteKey::Value start = DVR::KEYS[I].AssetStart();
  if constexpr (std::is_same_v<RemoteAssetType<I>, std::string>) {
    return std::string(std::get<std::string_view>(start));
  } else if constexpr (std::is_same_v<RemoteAssetType<I>, float>) {
    return static_cast<float>(std::get<double>(start));
  } else {
    return std::get<RemoteAssetType<I>>(start);
  }
}

template <std::size_t... I>
std::tuple<RemoteAssetType<I>...> AssetStarts(std::index_sequence<I...>) {
  return {AssetStartOf<I>()...};
}

}  // namespace

RemoteConfig::RemoteConfig() : remote_(RemoteTableOf(engine::Runtime::Current())) {}

RemoteConfig::RemoteConfig(engine::Runtime& runtime) : remote_(RemoteTableOf(&runtime)) {}

RemoteConfig::AuthoredTable RemoteConfig::NewAssetValues() {
  return AssetStarts(std::make_index_sequence<DVR::KEYS.size()>{});
}

RemoteConfig* RemoteConfig::Instance() {
  engine::Runtime* runtime = engine::Runtime::Current();
  const RemoteConfigInstance* slot = runtime ? runtime->FindService<RemoteConfigInstance>() : nullptr;
  return slot ? slot->asset.Get() : nullptr;
}

const RemoteConfig& RemoteConfig::Of(engine::Runtime& runtime) {
  RemoteConfigInstance& slot = runtime.Service<RemoteConfigInstance>();
  if (const RemoteConfig* loaded = slot.asset.Get()) return *loaded;
  // Built from the given runtime, which need not be the current one. The slot keeps it after an
  // asset loads, so references handed out earlier stay valid but go on reading without that
  // asset's overrides.
  if (!slot.withoutOverrides) slot.withoutOverrides = std::make_shared<RemoteConfig>(runtime);
  return *slot.withoutOverrides;
}

void RemoteConfig::OnLoaded() {
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Service<RemoteConfigInstance>().asset = this;
}

bool RemoteConfig::UseLifestyleChoices() const {
  const int setting = ChoiceSetting();
  // Setting 2 means invest choices alone; 3 and above turn on both kinds.
  return setting == 1 || setting > 2;
}

std::string RemoteConfig::Normalised(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), LowerCase);
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  // For blank-only text first is the end and last the beginning, so the comparison avoids building
  // a string from a reversed range. " Default " gives "default".
  return first < last ? std::string(first, last) : std::string();
}
