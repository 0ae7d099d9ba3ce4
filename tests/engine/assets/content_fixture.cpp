#include "tests/engine/assets/content_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "tests/engine/assets/fixture_types.h"

namespace assets_test {

ContentFolder::ContentFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  std::replace(name.begin(), name.end(), '/', '_');
  root_ = std::filesystem::temp_directory_path() / ("moneyrun-assets-" + std::to_string(getpid())) / name;
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  RegisterFixtureTypes();
}

ContentFolder::~ContentFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
  std::filesystem::remove(root_.parent_path(), ignored);  // only once it is empty
}

void ContentFolder::Write(const std::string& relativePath, const std::string& text) const {
  const std::filesystem::path file = root_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string ContentFolder::FileName(const std::string& relativePath) const {
  return (root_ / relativePath).generic_string();
}

ContentTest::ContentTest() : resources_(engine::Resources::Of(runtime_)) { resources_.SetContentRoot(root_); }

void RegisterFixtureTypes() {
  engine::Registry().Add<Palette>();
  engine::Registry().Add<Tuning>();
  engine::Registry().Add<Mover>();
  engine::Registry().Add<Marker>();
}

}  // namespace assets_test
