/*
 * Keeps two tables in step, asset to id and id to asset, and repairs whichever disagrees when an
 * asset is registered. Registration first asks whether the asset is already known, then who holds
 * its id, and generates a new id only when the asset has none or another live asset holds it. Both
 * tables hold weak references, so a lookup can find an entry whose asset is gone.
 */
#include "game/meta/items/data_asset_registry.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/log.h"

void DataAssetRegistry::ProcessRegistration(DataAssetWithID& asset, std::int64_t nowTicks) {
  if (const std::string* known = IdOf(asset)) {
    const std::string id = *known;
    if (asset.internalId != id) {
      engine::Log::Error("Inconsistency: {} {} / {}", asset.Name(), asset.internalId, id);
      asset.internalId = id;
    }
    if (!stringToObject.contains(id)) {
      engine::Log::Warning("Inconsistent database tracking.");
      stringToObject.emplace(id, engine::Ref<DataAssetWithID>(asset));
    }
    return;
  }
  if (asset.internalId.empty()) {
    GenerateInternalId(asset, nowTicks);
    // Generation has to come first, because registration files the asset under the id it carries
    // at that moment.
    RegisterObject(asset, false);
    return;
  }
  const auto owner = stringToObject.find(asset.internalId);
  if (owner == stringToObject.end()) {
    RegisterObject(asset, false);
  } else if (owner->second.Get() == &asset) {
    engine::Log::Warning("Inconsistent database tracking.");
    objectToString[&asset] = {engine::Ref<DataAssetWithID>(asset), asset.internalId};
  } else if (!owner->second) {
    engine::Log::Warning("Unexpected registration problem.");
    // Overwriting is needed here: emplace would leave the dead entry in place and the id would
    // still lead to nothing.
    RegisterObject(asset, true);
  } else {
    GenerateInternalId(asset, nowTicks);
    RegisterObject(asset, false);
  }
}

void DataAssetRegistry::RegisterObject(DataAssetWithID& asset, bool overwrite) {
  if (overwrite) {
    stringToObject[asset.internalId] = engine::Ref<DataAssetWithID>(asset);
  } else {
    stringToObject.emplace(asset.internalId, engine::Ref<DataAssetWithID>(asset));
  }
  // Assignment rather than emplace, so a stale entry left by an earlier asset at this address is
  // replaced.
  objectToString[&asset] = {engine::Ref<DataAssetWithID>(asset), asset.internalId};
}

void DataAssetRegistry::UnregisterObject(const DataAssetWithID& asset) {
  const auto it = objectToString.find(&asset);
  if (it == objectToString.end()) return;
  const auto owner = stringToObject.find(it->second.id);
  // The id may be held by a different asset, since registering without overwrite leaves the holder
  // alone; only an entry that refers to this asset is removed.
  if (owner != stringToObject.end() && owner->second.SameAs(it->second.asset)) stringToObject.erase(owner);
  objectToString.erase(it);
}

DataAssetWithID* DataAssetRegistry::Find(const std::string& id) const {
  const auto it = stringToObject.find(id);
  return it == stringToObject.end() ? nullptr : it->second.Get();
}

const std::string* DataAssetRegistry::IdOf(const DataAssetWithID& asset) const {
  const auto it = objectToString.find(&asset);
  // An entry whose asset is gone belongs to an earlier asset at the same address.
  if (it == objectToString.end() || it->second.asset.Get() != &asset) return nullptr;
  return &it->second.id;
}

void DataAssetRegistry::GenerateInternalId(DataAssetWithID& asset, std::int64_t nowTicks) {
  std::random_device device;
  std::mt19937_64 generator((std::uint64_t{device()} << 32) ^ device());
  std::uint64_t high = generator();
  std::uint64_t low = generator();
  // The low 16 bits of high become the third group, so 0xABCD there turns into 0x4BCD.
  high = (high & ~std::uint64_t{0xF000}) | 0x4000;                         // version 4
  // Sets the top two bits to binary 10, so the fourth group starts with 8, 9, a or b.
  low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);  // RFC 4122 variant
  asset.internalId = fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                                 high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFull);
  asset.createdAtTicks = nowTicks;
  asset.internalIdWasUpdated = true;
}

std::int64_t LocalTicks(const engine::DateTime& now) {
  constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000;  // 1970-01-01 in ticks since 0001-01-01
  const auto local = now.utc.time_since_epoch() + now.utcOffset;
  // Anything finer than a millisecond is dropped, and each millisecond is 10000 ticks: one second
  // past the epoch at offset zero gives 621355968010000000.
  return UNIX_EPOCH_TICKS + std::chrono::duration_cast<std::chrono::milliseconds>(local).count() * 10000;
}
