/*
 * Builds a name in one pass over the printed text, remembering a gap so that separators land only
 * between kept parts: "(1, -5)" gives "1_Minus5".
 */
#include "tests/support/case_names.h"

#include <cctype>

namespace test_support {

std::string NameFromPrinted(const std::string& printed) {
  std::string name;
  bool gap = false;
  for (const char c : printed) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else if (c == '-') {
      if (gap && !name.empty()) name += '_';
      name += "Minus";
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

}  // namespace test_support
