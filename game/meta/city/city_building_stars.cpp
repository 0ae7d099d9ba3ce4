/*
 * Switches each star by its one-based place: a count of 2 lights stars 0 and 1, and empty entries
 * are skipped.
 */
#include "game/meta/city/city_building_stars.h"

namespace PelkoBase::Meta {

void CityBuildingStars::Describe(engine::TypeBuilder<CityBuildingStars>& t) {
  t.Field<&CityBuildingStars::stars>("stars");
}

void CityBuildingStars::SetCount(int count) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->SetActive(count >= static_cast<int>(i) + 1);
  }
}

}  // namespace PelkoBase::Meta
