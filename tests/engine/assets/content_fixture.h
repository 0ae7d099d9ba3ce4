#pragma once
// A content folder of files the test writes (removed afterwards), and a fresh
// runtime whose Resources read it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"

namespace assets_test {

class ContentFolder {
 public:
  /// A new empty folder named after the running test.
  ContentFolder();
  ~ContentFolder();
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  /// Writes text to <folder>/<relativePath>, making folders as needed.
  void Write(const std::string& relativePath, const std::string& text) const;
  /// A file of the folder as error lines name it.
  std::string FileName(const std::string& relativePath) const;

 private:
  std::filesystem::path root_;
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
