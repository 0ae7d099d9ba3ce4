#pragma once
// HatSelection: the hat the player picked in the skin gallery, as the gallery's
// selection index (0: no hat; k + 1: the k-th hat model). One per runtime; the
// gallery screens write it, the character reads it.

#include "engine/scene/runtime.h"

class HatSelection final : public engine::RuntimeService {
 public:
  explicit HatSelection(engine::Runtime&) {}
  static HatSelection& Of(engine::Runtime& runtime) { return runtime.Service<HatSelection>(); }

  int Index() const { return index; }
  /// Negative indices count as 0.
  void Select(int selection) { index = selection < 0 ? 0 : selection; }

 private:
  int index = 0;
};
