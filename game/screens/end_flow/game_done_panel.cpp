/*
 * Takes the end panel through its steps: Show blanks it, StartEndFlow sets the message and reveals
 * the button, and a press is reported through OnNextClicked. The flowStarted flag lets a press
 * through only after StartEndFlow.
 */
#include "game/screens/end_flow/game_done_panel.h"

#include "game/screens/screen_buttons.h"

void GameDonePanel::Describe(engine::TypeBuilder<GameDonePanel>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&GameDonePanel::message>("message");
  t.Field<&GameDonePanel::nextButton>("nextButton");
}

void GameDonePanel::Awake() { BindButton(nextButton, this, &GameDonePanel::NextClicked); }

void GameDonePanel::Show() {
  flowStarted = false;
  if (message) message->SetText("");
  if (nextButton) nextButton->Owner().SetActive(false);
  BasePanel::Show();
}

void GameDonePanel::StartEndFlow(bool inGoal) {
  flowStarted = true;
  if (message) message->SetText(inGoal ? GOAL_MESSAGE : DONE_MESSAGE);
  if (nextButton) nextButton->Owner().SetActive(true);
}

// One press loads one level: the button goes away with the press.
void GameDonePanel::NextClicked() {
  if (!flowStarted) return;
  // Cleared before the listeners run, so a further press during the callback is ignored.
  flowStarted = false;
  if (nextButton) nextButton->Owner().SetActive(false);
  OnNextClicked.Invoke();
}
