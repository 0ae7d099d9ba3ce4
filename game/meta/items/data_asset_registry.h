#pragma once
// DataAssetRegistry: which asset owns which persistent id, one per runtime.
// It keeps ids unique while the game runs, repairing what it finds:
//
// ProcessRegistration(asset):
// - known under id R: an asset whose id changed gets R back (error
//   "Inconsistency: ..."); R missing from the id table is added back
//   (warning "Inconsistent database tracking.");
// - not known, no id: a new id is generated and registered;
// - not known, its id owned by this same asset: the asset table is mended
//   (warning "Inconsistent database tracking.");
// - not known, its id owned by an asset that no longer exists: the id is
//   taken over (warning "Unexpected registration problem.");
// - not known, its id owned by another live asset (a copied asset): a new id
//   is generated and registered, silently;
// - otherwise the asset is registered under its id.
//
// Assets are held by Ref: one freed without unregistering reads as gone, and
// a new asset at the same address is not taken for it.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/scene/runtime.h"
#include "game/meta/items/data_asset_with_id.h"

class DataAssetRegistry final : public engine::RuntimeService {
 public:
  DataAssetRegistry() = default;
  explicit DataAssetRegistry(engine::Runtime&) {}
  static DataAssetRegistry& Of(engine::Runtime& runtime) { return runtime.Service<DataAssetRegistry>(); }

  /// Registers the asset under its id, repairing as above. nowTicks stamps a generated id.
  void ProcessRegistration(DataAssetWithID& asset, std::int64_t nowTicks);
  /// With overwrite the id is given to the asset whoever held it; without, an id already held stays
  /// with its holder. Either way the asset is recorded under its id.
  void RegisterObject(DataAssetWithID& asset, bool overwrite);
  /// Forgets the asset and the id it holds.
  void UnregisterObject(const DataAssetWithID& asset);

  /// The live asset registered under id; none when there is none.
  DataAssetWithID* Find(const std::string& id) const;
  /// The id the asset is registered under; none when it is not registered.
  const std::string* IdOf(const DataAssetWithID& asset) const;

  /// A new random version-4 UUID (36 lower-case characters) as the asset's id, stamped nowTicks.
  static void GenerateInternalId(DataAssetWithID& asset, std::int64_t nowTicks);

 private:
  struct Registered {
    engine::Ref<DataAssetWithID> asset;
    std::string id;
  };

  std::unordered_map<const DataAssetWithID*, Registered> objectToString;
  std::unordered_map<std::string, engine::Ref<DataAssetWithID>> stringToObject;
};

/// The local time of now in 100-nanosecond ticks since 0001-01-01.
std::int64_t LocalTicks(const engine::DateTime& now);
