/*
 * Writes an amount into a text and remembers both, so that repeating the same call costs no text
 * update.
 */
#include "game/screens/end_flow/counters/money_text.h"

void MoneyText::Show(const engine::Ref<engine::Text>& text, std::int64_t amount, const char* prefix) {
  engine::Text* target = text.Get();
  if (!target) return;
  if (shown_ == amount && shownIn_ == target) return;
  shown_ = amount;
  shownIn_ = target;
  target->SetText(prefix + std::to_string(amount));
}
