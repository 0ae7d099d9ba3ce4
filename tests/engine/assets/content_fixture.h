#pragma once
// A content folder of files the test writes (removed afterwards), and a fresh
// runtime whose Resources read it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "tests/support/temp_dir.h"

namespace assets_test {

class ContentFolder {
 public:
  /// A new empty folder named after the running test; the fixture types are registered.
  ContentFolder();

  const std::filesystem::path& Root() const { return dir_.Path(); }
  /// Writes text to <folder>/<relativePath>, making folders as needed.
  void Write(const std::string& relativePath, const std::string& text) const { dir_.Write(relativePath, text); }
  /// A file of the folder as error lines name it.
  std::string FileName(const std::string& relativePath) const;

 private:
  test_support::TempDir dir_;
};

class ContentTest : public testing::Test {
 protected:
  ContentTest();

  void Write(const std::string& relativePath, const std::string& text) const { folder_.Write(relativePath, text); }
  std::string FileName(const std::string& relativePath) const { return folder_.FileName(relativePath); }

  ContentFolder folder_;
  const std::filesystem::path& root_ = folder_.Root();
  engine::Runtime runtime_;
  engine::Resources& resources_;
};

}  // namespace assets_test
