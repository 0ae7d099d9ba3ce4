#pragma once
// CityBuilderTutorial: the one-time lesson that leads the player to open the
// city and buy a first building. On every level load (OnLevelLoaded) it starts
// when the city builder is on, it is not finished and the saved level has come
// to CityBuilderMinLevel. Once the run mode is ready it picks the first
// building the cash can unlock, rings the home panel's city button ("Open"),
// and once the city view opens rings that building's card alone ("Click to
// buy"); the purchase finishes it (the preference "CityBuilderTutorial" = 1).
//
// The component is enabled exactly while the lesson runs, and that is what
// sets TutorialManager::IsInTutorial (the runner takes no touch meanwhile).
// Anything missing (no affordable building, no city button, no card) ends it
// quietly and unfinished, and so does closing the city view before buying:
// the flag is cleared and the lesson starts again at the next level load.

#include "engine/core/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace PelkoBase::Tutorials {

class CityBuilderTutorial final : public engine::Component {
 public:
  static constexpr const char* FINISHED_KEY = "CityBuilderTutorial";

  static void Describe(engine::TypeBuilder<CityBuilderTutorial>& /*t*/) {}

  void Awake() override { SetEnabled(false); }
  void OnEnable() override { SetInTutorial(true); }
  void OnDisable() override;
  void OnApplicationQuit() override { _quit = true; }

  bool IsTutorialFinished() const;
  /// True also ends the lesson (disables the component).
  void SetTutorialFinished(bool finished);

  /// Bound to the run mode's level-loaded notification.
  void OnLevelLoaded();
  engine::Routine TutorialRoutine();
  /// Waits, checking once a frame, until the event is raised.
  engine::Routine WaitEvent(engine::Event<>& event);

 private:
  void SetInTutorial(bool inTutorial);
  void OnEventRaised() { eventRaised = true; }
  void OnBought() { bought = true; }
  void OnViewClosed() { viewClosed = true; }

  bool _quit = false;
  bool eventRaised = false;
  bool bought = false;
  bool viewClosed = false;
};

}  // namespace PelkoBase::Tutorials
