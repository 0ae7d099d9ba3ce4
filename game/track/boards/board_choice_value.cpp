/*
 * Writes a rounded number into a text mesh and switches on an animation object, skipping whichever
 * of the two is unset.
 */
#include "game/track/boards/board_choice_value.h"

#include <fmt/format.h>

#include "game/framework/utils/misc_math.h"

void BoardChoiceValue::Describe(engine::TypeBuilder<BoardChoiceValue>& t) {
  t.Field<&BoardChoiceValue::text>("text");
  t.Field<&BoardChoiceValue::pumpAnimation>("pumpAnimation");
}

// Rounding comes before the cast, which alone would cut the fraction: 3.5 shows as 4, 2.5 as 2.
void BoardChoiceValue::SetValue(float value) {
  if (text) text->text = fmt::format("{}", static_cast<long long>(PelkoBase::MiscMath::RoundHalfToEven(value)));
}

void BoardChoiceValue::StartAnimation() {
  if (pumpAnimation) pumpAnimation->SetActive(true);
}
