#include "game/app/config/remote_config.h"

// Content names each serialized pair as DVR::KEYS does: an override flag next to the asset's own value.
void RemoteConfig::Describe(engine::TypeBuilder<RemoteConfig>& t) {
  t.Field<&RemoteConfig::developmentRun>("developmentRun");
  DescribePairs(t, std::make_index_sequence<DVR::KEYS.size()>{});
}

template <std::size_t... I>
void RemoteConfig::DescribePairs(engine::TypeBuilder<RemoteConfig>& t, std::index_sequence<I...>) {
  (DescribePair<I>(t), ...);
}

template <std::size_t I>
void RemoteConfig::DescribePair(engine::TypeBuilder<RemoteConfig>& t) {
  constexpr const RemoteKey& KEY = DVR::KEYS[I];
  if constexpr (KEY.HasAssetPair()) {
    t.FieldThrough<&RemoteConfig::OverrideFlagAt<I>>(std::string(KEY.overrideField));
    t.FieldThrough<&RemoteConfig::AuthoredAt<I>>(std::string(KEY.assetField));
  }
}
