#pragma once
// AdCardView: the full-screen test ad card of the ad simulation. Over a dimmed
// background that takes every finger, a card reads "TEST AD", the kind of ad,
// its placement and a countdown with a bar, and has a close button. It is
// built in code on first show, on a canvas root that survives scene loads and
// is drawn above everything else.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/scene/runtime.h"

namespace engine {

class Button;
class Image;
class Text;

class AdCardView {
 public:
  /// kind: what the card says it is ("Interstitial"); where: the line under it ("Placement: LevelDone").
  void Show(Runtime& runtime, const std::string& kind, const std::string& where);
  void Hide();
  bool IsShown() const;

  /// The countdown line ("Closes in 3") and the share of the countdown still to run (the bar).
  void SetCountdown(const std::string& text, float remaining);
  void SetCloseButtonShown(bool shown);

  /// The player pressed the close button.
  Event<> onCloseClicked;

  // What is on screen, for tests.
  Button* CloseButton() const { return close_.Get(); }
  std::string KindText() const;
  std::string PlacementText() const;
  std::string CountdownText() const;

 private:
  void Build(Runtime& runtime);

  Ref<SceneObject> root_;
  Ref<Text> kind_;
  Ref<Text> placement_;
  Ref<Text> countdown_;
  Ref<Image> bar_;
  Ref<Button> close_;
  ScopedConnection closeClicked_;
};

}  // namespace engine
