#pragma once
// CustomUpgradePriceData: an explicit price for one building at one upgrade level.

#include "engine/scene/reflection.h"

namespace PelkoBase::Meta {

struct CustomUpgradePriceData {
  static void Describe(engine::TypeBuilder<CustomUpgradePriceData>& t) {
    t.Field<&CustomUpgradePriceData::index>("index");
    t.Field<&CustomUpgradePriceData::level>("level").Range(-1, 1000);
    t.Field<&CustomUpgradePriceData::value>("value").Range(0, 2147483647);
  }

  int index = 0;  // the building's index in the city
  int level = 0;  // the upgrade level; -1 stands for the unlock
  int value = 0;  // the price
};

}  // namespace PelkoBase::Meta
