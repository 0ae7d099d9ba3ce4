#pragma once
// MoneyText: a text that shows a whole amount of money in plain decimal, every
// digit exact over the whole int64 range. It writes the text only when the
// shown amount changes, so a counter standing still lays nothing out again.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"

class MoneyText {
 public:
  /// Writes amount (after prefix) into the text unless it shows that already; nothing without a text.
  void Show(const engine::Ref<engine::Text>& text, std::int64_t amount, const char* prefix = "");

 private:
  std::optional<std::int64_t> shown_;
  const engine::Text* shownIn_ = nullptr;
};
