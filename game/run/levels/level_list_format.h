#pragma once
// LevelListFormat: reads the remote level order and the remote variant list.
// Both are comma-separated decimal numbers ("3,1,2"): only digits and commas,
// beginning and ending with a digit, never two commas in a row.

#include <optional>
#include <string_view>
#include <vector>

class LevelListFormat {
 public:
  /// True when text is a list in the format above.
  static bool IsList(std::string_view text);

  /// The 1-based authored level numbers in play order; none when text is
  /// "default", not a list, or there are no authored levels (the authored order
  /// holds then). Only the first authoredCount entries count; an entry that is
  /// not a 32-bit number, below 1 or above authoredCount is replaced by its own
  /// 1-based position.
  static std::optional<std::vector<int>> LevelOrder(std::string_view text, int authoredCount);

  /// The numbers of a variant list; empty for "none" or text that is not a list.
  /// An entry that does not fit 32 bits is dropped with a warning.
  static std::vector<int> LevelNumbers(std::string_view text);
};
