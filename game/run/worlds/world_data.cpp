/*
 * Lists the world's fields for content and makes copies that remember their authored origin.
 */
#include "game/run/worlds/world_data.h"

void WorldData::Describe(engine::TypeBuilder<WorldData>& t) {
  t.Field<&WorldData::skybox>("skybox");
  t.Field<&WorldData::useFog>("useFog");
  t.Field<&WorldData::fogColor>("fogColor");
  t.Field<&WorldData::fogStart>("fogStart");
  t.Field<&WorldData::fogEnd>("fogEnd");
  t.Field<&WorldData::pathMaterial>("pathMaterial");
  t.Field<&WorldData::islandMaterial>("islandMaterial");
  t.Field<&WorldData::pathEnvironments>("pathEnvironments");
  t.Field<&WorldData::goalFloors>("goalFloors");
  t.Field<&WorldData::crashFloors>("crashFloors");
  t.Field<&WorldData::attractions>("attractions");
  t.Field<&WorldData::startAttractions>("startAttractions");
  t.Field<&WorldData::segments>("segments");
}

std::shared_ptr<WorldData> WorldData::CreateCopy() const {
  auto copy = std::make_shared<WorldData>(*this);  // a new asset identity with the same fields
  // Going through Source() keeps the chain one step long: a copy of a copy points at the authored
  // world, not at the copy in between, which may be gone sooner.
  copy->source_ = &Source();
  return copy;
}
