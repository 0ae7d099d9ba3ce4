/*
 * Registers the fixture types as a content folder is made, then points the runtime's Resources at
 * it, so a test can write files and load them at once.
 */
#include "tests/engine/assets/content_fixture.h"

#include "tests/engine/assets/fixture_types.h"

namespace assets_test {

ContentFolder::ContentFolder() { RegisterFixtureTypes(); }

// The generic form uses forward slashes on all platforms.
std::string ContentFolder::FileName(const std::string& relativePath) const {
  return (Root() / relativePath).generic_string();
}

ContentTest::ContentTest() : resources_(engine::Resources::Of(runtime_)) { resources_.SetContentRoot(root_); }

void RegisterFixtureTypes() {
  engine::Registry().Add<Palette>();
  engine::Registry().Add<Tuning>();
  engine::Registry().Add<Mover>();
  engine::Registry().Add<Marker>();
  engine::Registry().Add<Starter>();
}

}  // namespace assets_test
