#pragma once
// UiMoney: the home screen's cash counter. It shows the saved cash in decimal
// from its first frame on and rewrites the text whenever the cash changes.
// The 64-bit cash is printed as an integer, so every digit is exact at any size.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/text.h"

class UiMoney final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UiMoney>& t);

  void Start() override;
  void Update() override;

  engine::Ref<engine::Text> text;

 private:
  void ShowCash(std::int64_t cash);

  std::int64_t cachedCash = 0;
};
