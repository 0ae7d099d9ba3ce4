#pragma once
// GameDonePanel: the end-of-level panel. The run mode shows it when the runner
// enters the goal (or at the end of the level) and starts its flow; the "NEXT"
// button appears once the flow has started and raises OnNextClicked.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/ui/base_panel.h"

class GameDonePanel final : public PelkoBase::BasePanel {
 public:
  static constexpr const char* GOAL_MESSAGE = "You reached the goal!";
  static constexpr const char* DONE_MESSAGE = "Level complete";

  static void Describe(engine::TypeBuilder<GameDonePanel>& t);

  void Awake() override;
  /// Shows the panel without its "NEXT" button: the flow has not started yet.
  void Show() override;

  /// Starts the end-of-level flow; inGoal tells whether the runner reached the goal.
  void StartEndFlow(bool inGoal);
  bool FlowStarted() const { return flowStarted; }
  /// This level's earnings as built by the flow, final once banked.
  int Earnings() const { return earnings; }
  /// The earnings have been banked at this showing.
  bool Banked() const { return banked; }

  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> nextButton;
  engine::Event<> OnNextClicked;

 private:
  void NextClicked();

  bool flowStarted = false;
  int earnings = 0;
  bool banked = false;
};
