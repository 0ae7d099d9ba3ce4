#pragma once
// UiPointers: routes this frame's fingers to the UI (see Selectable and
// ScrollList for what a press, a click and a drag are). Each finger is
// routed on its own; a selectable already held by one finger ignores others.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Fingers;
class Graphic;
class ScrollList;
class Selectable;
class UiSystem;

class UiPointers {
 public:
  void Route(UiSystem& ui, const Fingers& fingers);

 private:
  struct Pointer {
    std::int64_t source = 0;
    Ref<Selectable> pressed;
    Ref<ScrollList> scroll;
    Vec2 start{0.0f};
    bool dragging = false;
  };

  Pointer* Find(std::int64_t source);
  void Press(UiSystem& ui, std::int64_t source, Vec2 at);
  static bool Over(const Selectable& selectable, const Graphic* hit);

  std::vector<Pointer> pointers_;
};

}  // namespace engine
