/*
 * Keeps a typed table of remote values in step with the client: the constructor fills it once, and
 * each change signal fills it again through Refresh. FillAll expands over the indices of
 * DVR::KEYS, Fill chooses the client getter from the slot's type, and InRange vets numbers before
 * they are stored.
 */
#include "game/app/config/remote_values.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"

namespace {

// Needs key.range to be set, so Fill sends only int and double keys here. With a range of 1 .. 10,
// a value of 15 reads 10 under Clamp and the fallback otherwise.
template <class T>
T InRange(const RemoteKey& key, T value, T fallback) {
  const RemoteRange& range = *key.range;
  if (range.Contains(value)) return value;
  if (range.outside == OutOfRange::Clamp) {
    const T nearer = static_cast<T>(value < range.min ? range.min : range.max);
    engine::Log::Warning("Remote configuration: \"{}\" holds {}, outside {} .. {}; reading {}", key.name, value,
                         range.min, range.max, nearer);
    return nearer;
  }
  engine::Log::Warning("Remote configuration: \"{}\" holds {}, outside {} .. {}; reading its default {}", key.name,
                       value, range.min, range.max, fallback);
  return fallback;
}

template <std::size_t I>
void Fill(const engine::RemoteConfigClient& client, RemoteValueTable& table) {
  constexpr const RemoteKey& KEY = DVR::KEYS[I];
  using T = RemoteValueType<I>;
  const T fallback = RemoteValueTable::Default<I>();
  T& slot = std::get<I>(table.values);
  if constexpr (std::is_same_v<T, bool>) {
    slot = client.GetBool(KEY.name, fallback);
  } else if constexpr (std::is_same_v<T, int>) {
    slot = InRange(KEY, client.GetInt(KEY.name, fallback), fallback);
  } else if constexpr (std::is_same_v<T, double>) {
    slot = InRange(KEY, client.GetDouble(KEY.name, fallback), fallback);
  } else {
    slot = client.GetString(KEY.name, fallback);
  }
}

template <std::size_t... I>
void FillAll(const engine::RemoteConfigClient& client, RemoteValueTable& table, std::index_sequence<I...>) {
  (Fill<I>(client, table), ...);
}

}  // namespace

RemoteValues::RemoteValues(engine::Runtime& runtime) : client_(engine::RemoteConfigClient::Of(runtime)) {
  // Connecting before the first Refresh leaves no gap in which a change could be missed.
  refresh_ = client_.onValuesChanged.Connect(engine::Listener<>::Bind(this, &RemoteValues::Refresh));
  Refresh();
}

void RemoteValues::Refresh() {
  for (const std::string& name : client_.Keys()) {
    if (!DVR::Find(name)) engine::Log::Warning("Remote configuration: \"{}\" is not a key of the game; ignored", name);
  }
  // Writes into the existing table, so holders of SharedTable see the new values without fetching
  // it again.
  FillAll(client_, *table_, std::make_index_sequence<DVR::KEYS.size()>{});
}
