#pragma once
// A content folder of files a framework test writes, removed afterwards, read by
// the runtime's Resources.

#include <string>

#include "engine/assets/resources.h"
#include "tests/support/temp_dir.h"

namespace framework_test {

class ContentFolder {
 public:
  explicit ContentFolder(engine::Resources& resources) { resources.SetContentRoot(folder_.Path()); }

  /// Writes text to <folder>/<relativePath>, making folders as needed.
  void Write(const std::string& relativePath, const std::string& text) const { folder_.Write(relativePath, text); }

 private:
  test_support::TempDir folder_;
};

}  // namespace framework_test
