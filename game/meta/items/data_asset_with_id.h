#pragma once
// DataAssetWithID: base of the data assets that carry a persistent string id
// (the saved game stores items by it, the island matches by it). The id is
// authored once and must stay stable, since saved inventories refer to it.
//
// Ids are registered in the runtime's DataAssetRegistry when the catalogue
// that lists the asset loads (meta_data.h); the registry repairs missing and
// duplicate ids so the game carries on, and the catalogue reports each as a
// content error, since a repaired id is new at every launch.

#include <cstdint>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class DataAssetWithID : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<DataAssetWithID>& t) {
    t.Field<&DataAssetWithID::internalId>("internalId");
    t.Field<&DataAssetWithID::createdAtTicks>("createdAtTicks");
  }

  const std::string& InternalID() const { return internalId; }

  /// Persistent id; "" until authored or generated.
  std::string internalId;
  /// Local time, in 100-nanosecond ticks since 0001-01-01, at which the id was generated.
  std::int64_t createdAtTicks = 0;
  /// Set when the registry generated the id (the asset had none, or another asset's).
  bool internalIdWasUpdated = false;
};
