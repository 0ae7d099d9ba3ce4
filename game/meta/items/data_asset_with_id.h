#pragma once
// DataAssetWithID: base of the data assets that carry a persistent string id
// (the saved game stores items by it, the island matches by it). The id is
// authored once and must stay stable, since saved inventories refer to it.

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class DataAssetWithID : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<DataAssetWithID>& t) { t.Field<&DataAssetWithID::internalId>("internalId"); }

  const std::string& InternalID() const { return internalId; }

  std::string internalId;
};
