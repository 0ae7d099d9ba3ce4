/*
 * Validates the whole text first, so that splitting and parsing see only non-empty runs of digits
 * and a number can fail only by its size. LevelOrder puts an unusable entry's own position in its
 * place, which keeps the later entries where they were. LevelNumbers drops such an entry and keeps
 * the rest in sequence.
 */
#include "game/run/levels/level_list_format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/log.h"

namespace {

constexpr std::string_view DEFAULT_ORDER = "default";

// At the last entry find returns npos, and substr clamps the resulting huge count to the end of
// the text. The views point into text and must not outlive it.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> entries;
  std::size_t begin = 0;
  while (true) {
    const std::size_t comma = text.find(',', begin);
    entries.push_back(text.substr(begin, comma - begin));
    if (comma == std::string_view::npos) return entries;
    begin = comma + 1;
  }
}

// None when the digits do not fit a 32-bit int.
std::optional<int> ParseInt32(std::string_view digits) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool LevelListFormat::IsList(std::string_view text) {
  if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) return false;
  if (text.find(",,") != std::string_view::npos) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == ','; });
}

std::optional<std::vector<int>> LevelListFormat::LevelOrder(std::string_view text, int authoredCount) {
  if (text == DEFAULT_ORDER || authoredCount <= 0 || !IsList(text)) return std::nullopt;
  std::vector<std::string_view> entries = SplitAtCommas(text);
  if (entries.size() > static_cast<std::size_t>(authoredCount)) entries.resize(authoredCount);
  std::vector<int> order;
  order.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // With three authored levels "3,9,1" gives 3, 2, 1: 9 is out of range and stands at position
    // 2. Duplicates are kept, so a level can be played twice.
    const std::optional<int> number = ParseInt32(entries[i]);
    const bool valid = number && *number >= 1 && *number <= authoredCount;
    order.push_back(valid ? *number : static_cast<int>(i) + 1);
  }
  return order;
}

std::vector<int> LevelListFormat::LevelNumbers(std::string_view text) {
  std::vector<int> numbers;
  if (!IsList(text)) return numbers;  // "none" is not a list either
  for (std::string_view entry : SplitAtCommas(text)) {
    if (const std::optional<int> number = ParseInt32(entry)) {
      numbers.push_back(*number);
    } else {
      engine::Log::Warning("Level variant entry \"{}\" does not fit 32 bits; dropped", entry);
    }
  }
  return numbers;
}
