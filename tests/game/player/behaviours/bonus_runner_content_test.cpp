/*
 * Checks the shipped content rather than test data: it loads the tuning asset and the two runner
 * templates through one Resources object and looks at the components and references they hold. The
 * game types are registered before anything is loaded, since the content is made of them. Each
 * ASSERT stops the test where a null result would be used next.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/app/tuning/variables.h"
#include "game/game_types.h"
#include "game/player/behaviours/player_behaviour_bonus.h"
#include "game/player/behaviours/player_behaviour_standard.h"
#include "game/player/player.h"

namespace {

// Loading logs every content fault as an error, which fails the test.
TEST(BonusRunnerContentTest, TheTuningNamesTheBonusRunnerAndItLoadsCleanly) {
  RegisterGameTypes();
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot("content");  // tests run in the source folder
  const auto variables = resources.Load<Variables>("Tuning/Variables");
  ASSERT_TRUE(variables);
  const engine::Ref<engine::SceneObject> bonusRunner = resources.LoadTemplate("Player/BonusPlayer");
  ASSERT_TRUE(bonusRunner);
  // Compares addresses, so the reference in the tuning and the direct load must end at one and the
  // same template object.
  EXPECT_EQ(variables->bonus.behaviourTemplate.Get(), bonusRunner.Get());

  EXPECT_TRUE(bonusRunner->GetComponent<Player>());
  EXPECT_FALSE(bonusRunner->GetComponent<PlayerBehaviourStandard>());
  const PlayerBehaviourBonus* behaviour = bonusRunner->GetComponent<PlayerBehaviourBonus>();
  ASSERT_TRUE(behaviour);
  EXPECT_TRUE(behaviour->bonusGoalProgress);
  EXPECT_TRUE(behaviour->bonusGoalTapResult);
  EXPECT_TRUE(behaviour->bonusMoneyPileCount);
  EXPECT_TRUE(behaviour->upgradeSfx);
  EXPECT_TRUE(behaviour->fxUpgrade);

  const auto normal = resources.LoadTemplate("Player/Player");
  ASSERT_TRUE(normal);
  EXPECT_TRUE(normal->GetComponent<PlayerBehaviourStandard>()) << "the normal runner keeps the standard behaviour";
}

}  // namespace
