// The runner and a running tutorial: while the scene's in-tutorial flag is set, a
// finger going down is the tutorial's, in every state of the run.

#include <gtest/gtest.h>

#include "game/framework/tutorials/tutorial_manager.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

using PelkoBase::Tutorials::TutorialManager;

class RunnerTutorial : public PlayerFixture {
 protected:
  RunnerTutorial() { tutorials = &runtime.CreateObject("Tutorials").AddComponent<TutorialManager>(); }

  TutorialManager* tutorials = nullptr;
};

TEST_F(RunnerTutorial, ATouchAtTheStartDuringATutorialNeitherStartsTheRunNorHoldsTheFinger) {
  Settle();
  tutorials->IsInTutorial = true;
  player->OnFingerDown(engine::Finger{});
  EXPECT_EQ(State(), GameState::Start);
  EXPECT_FALSE(steering->FingerDown());

  tutorials->IsInTutorial = false;
  player->OnFingerDown(engine::Finger{});
  EXPECT_EQ(State(), GameState::Ingame) << "the tutorial over, the next touch starts the run";
}

TEST_F(RunnerTutorial, ATouchDuringTheRunWhileATutorialRunsDoesNotSetTheFingerDown) {
  StartRunning();
  player->OnFingerUp(engine::Finger{});
  ASSERT_FALSE(steering->FingerDown());
  tutorials->IsInTutorial = true;
  player->OnFingerDown(engine::Finger{});
  EXPECT_FALSE(steering->FingerDown());
}

}  // namespace
}  // namespace player_test
