// The authored pickups: each template loads with what the runner and the
// physics need, the physics layer settings keep rolling things off the tokens,
// and Main hands the saved game the collectible model counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layer_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/runtime.h"
#include "game/app/main/layers.h"
#include "game/app/main/main.h"
#include "game/app/save/save_location.h"
#include "game/app/tuning/variables.h"
#include "game/game_types.h"
#include "game/track/collectibles/key.h"
#include "game/track/pickups/money_bag.h"
#include "game/track/pickups/money_pickup.h"
#include "game/track/pickups/multiplier.h"
#include "game/track/pickups/negative_pickup.h"
#include "game/track/pickups/pickup_rv.h"
#include "tests/game/shipped_content_fixture.h"
#include "tests/game/track/pickups/pickup_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace pickups_test {
namespace {

// Loads the shipped templates through the base fixture's resources, so these tests fail when the
// content is edited wrongly even if the code is unchanged.
class PickupContent : public game_test::ShippedContentFixture<> {
 protected:
  // Takes the short name, so "Money" loads Track/Pickups/Money. The name is added to the failure
  // message because several tests load templates in a loop.
  const engine::SceneObject& Template(const std::string& name) {
    const engine::Ref<engine::SceneObject> root = resources.LoadTemplate("Track/Pickups/" + name);
    EXPECT_TRUE(root) << name;
    return *root;
  }

  /// The trigger collider on the template's own object (where the runner's dispatch looks).
  static const engine::Collider* OwnTrigger(const engine::SceneObject& object) {
    // Just one collider is examined. If a solid collider is the one returned, the result is null
    // even when a trigger sits on the same object, so a template must not put a solid collider
    // ahead of its trigger.
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    return collider && collider->IsTrigger() ? collider : nullptr;
  }
};

TEST_F(PickupContent, ThePickupsLieOnTheLayersTheRunnerDispatchesWithATriggerAndTheirComponent) {
  struct Case {
    const char* name;
    int layer;
    // Lambdas without captures convert to this plain function pointer, which lets each row ask for
    // a different component type although GetComponent needs the type at compile time.
    bool (*hasPickup)(const engine::SceneObject&);
  };
  const Case cases[] = {
      {"Money", Layers::MoneyTrigger,
       [](const engine::SceneObject& o) { return o.GetComponent<MoneyPickup>() != nullptr; }},
      {"Negative", Layers::NegativeTrigger,
       [](const engine::SceneObject& o) { return o.GetComponent<NegativePickup>() != nullptr; }},
      {"Key", Layers::KeyTrigger, [](const engine::SceneObject& o) { return o.GetComponent<Key>() != nullptr; }},
      {"PileOfCash", Layers::PickupRvTrigger,
       [](const engine::SceneObject& o) { return o.GetComponent<PickupRV>() != nullptr; }},
      {"Multiplier", Layers::MultiplierTrigger,
       [](const engine::SceneObject& o) { return o.GetComponent<Multiplier>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::SceneObject& root = Template(c.name);
    EXPECT_EQ(root.Layer(), c.layer);
    EXPECT_NE(OwnTrigger(root), nullptr);
    EXPECT_TRUE(c.hasPickup(root));
    // The sound is checked only when the root's component is a Pickup; a row whose component is of
    // another kind skips it without failing.
    if (const Pickup* pickup = root.GetComponent<Pickup>()) {
      EXPECT_NE(pickup->pickupSfx, nullptr);
    }
  }

  // Money and Negative change their look with a collectible index, so they need at least two
  // looks, no empty entry among them, the shared index to follow, and the mockup that is hidden
  // once a real look is shown.
  for (const char* name : {"Money", "Negative"}) {
    const Collectible& collectible = *Template(name).GetComponent<Collectible>();
    EXPECT_GE(collectible.ModelCount(), 2) << name;
    for (const engine::Ref<engine::SceneObject>& look : collectible.models) EXPECT_TRUE(look) << name;
    EXPECT_NE(collectible.currentCollectible, nullptr) << name;
    EXPECT_TRUE(collectible.mockup) << name;
  }
  const PickupRV& pile = *Template("PileOfCash").GetComponent<PickupRV>();
  EXPECT_TRUE(pile.sign && pile.signWithText);
  const Multiplier& token = *Template("Multiplier").GetComponent<Multiplier>();
  // It has to be the same collider, not merely some trigger: the token switches col on and off
  // with the game state, so a reference to another collider would leave the one that is touched
  // switched on.
  EXPECT_EQ(token.col.Get(), OwnTrigger(Template("Multiplier")));
  // The count picks the look by index, so four looks give the counts 0 to 3 one each before higher
  // counts repeat the last.
  EXPECT_GE(token.models.size(), 4u);
  EXPECT_TRUE(token.multipliersCollected && token.gameState && token.fxPickup);
}

// The bag is split over two layers: its rolling body sits on DefaultNotPlayer, which ignores the
// runner, while a separate trigger on MoneyBagTrigger is what meets him. Putting both on one layer
// would make the runner either bump into the bag or miss it.
TEST_F(PickupContent, TheBagRollsOnItsOwnLayerWithItsKickTriggerAndTheTuningSpillsTheBill) {
  const engine::SceneObject& root = Template("MoneyBag");
  EXPECT_EQ(root.Layer(), Layers::DefaultNotPlayer);
  const MoneyBag* bag = root.GetComponent<MoneyBag>();
  ASSERT_NE(bag, nullptr);
  EXPECT_NE(root.GetComponent<engine::Rigidbody>(), nullptr);
  ASSERT_TRUE(bag->trigger);
  EXPECT_TRUE(bag->trigger->IsTrigger());
  EXPECT_EQ(bag->trigger->Owner().Layer(), Layers::MoneyBagTrigger);
  ASSERT_NE(bag->variables, nullptr);
  // The bill the bag spills comes from the tuning asset, not from the bag's template, so a missing
  // reference there would not show up by checking the bag alone. The asserts stop the test before
  // a null is dereferenced.
  ASSERT_TRUE(bag->variables->moneyBag.moneyFab);
  EXPECT_NE(bag->variables->moneyBag.moneyFab->GetComponent<MoneyPickup>(), nullptr);
  EXPECT_TRUE(bag->variables->moneyBag.fxBagHide);
}

TEST_F(PickupContent, TheLayerSettingsKeepBagsAndBillsOffTheTokensButNotTheRunner) {
  const auto settings = resources.Load<engine::PhysicsLayerSettings>("Settings/PhysicsLayers");
  ASSERT_NE(settings, nullptr);
  // The settings are only data until ApplyTo copies them into this runtime's physics world, and
  // the questions below are put to the world, so the test covers both the asset and its
  // application.
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(runtime);
  settings->ApplyTo(world);
  struct Case {
    int a;
    int b;
    bool meet;
  };
  // The first four pairs must pass through each other and the last four must meet. The last two
  // keep the bag on solid ground and let bags push one another, which a too broad exclusion of
  // DefaultNotPlayer would break.
  const Case cases[] = {
      {Layers::MultiplierTrigger, Layers::DefaultNotPlayer, false},
      {Layers::MultiplierTrigger, Layers::MoneyBagTrigger, false},
      {Layers::MultiplierTrigger, Layers::MoneyTrigger, false},
      {Layers::DefaultNotPlayer, Layers::Player, false},
      {Layers::MultiplierTrigger, Layers::Player, true},
      {Layers::MoneyBagTrigger, Layers::Player, true},
      {Layers::DefaultNotPlayer, Layers::Default, true},
      {Layers::DefaultNotPlayer, Layers::DefaultNotPlayer, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!world.GetIgnoreLayerCollision(c.a, c.b), c.meet) << c.a << " and " << c.b;
  }
}

TEST_F(PickupContent, ABagRollingThroughATokenLeavesItForTheRunner) {
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(runtime);
  resources.Load<engine::PhysicsLayerSettings>("Settings/PhysicsLayers")->ApplyTo(world);
  auto state = std::make_shared<GameStateValue>();
  // The token takes contacts only in game. Without this state its trigger would be off, and the
  // bag passing through would prove nothing about the layers.
  state->Set(GameState::Ingame);
  engine::SceneObject& floor = runtime.CreateObject("Floor");
  // The box is 1 high and centred at -0.5, so its top lies at height 0. Its length of 60 around z
  // = 20 covers z from -10 to 50, well beyond the bag's path.
  floor.GetTransform().SetPosition({0.0f, -0.5f, 20.0f});
  floor.AddComponent<engine::BoxCollider>().SetSize({10.0f, 1.0f, 60.0f});

  engine::SceneObject& track = runtime.CreateObject("Track");
  Multiplier& token = runtime.Instantiate(*Template("Multiplier").GetComponent<Multiplier>(),
                                          {.parent = &track, .worldPose = true, .position = {0.0f, 0.0f, 6.0f}});
  // The template's own state value is replaced before the first frame, so the token starts with,
  // and follows, the one the test set to Ingame.
  token.gameState = state;
  MoneyBag& bag = runtime.Instantiate(*Template("MoneyBag").GetComponent<MoneyBag>(),
                                      {.parent = &track, .worldPose = true, .position = {0.0f, 0.5f, 0.0f}});
  runtime.RunFrames(3, FRAME);
  token.GetTransform().SetLocalPosition({0.0f, 0.0f, 6.0f});  // back on the bag's way after its sideways move
  // At 20 units a second, 40 frames carry the bag at most about 13 units if nothing speeds it up.
  // That leaves room for some slowing while it still passes the token at 6 and the mark at 8.
  bag.GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, 20.0f});
  runtime.RunFrames(40, FRAME);
  EXPECT_GT(bag.GetTransform().Position().z, 8.0f) << "the bag rolled through the token";
  EXPECT_TRUE(token.Owner().ActiveSelf()) << "a rolling bag does not take a token";

  // The runner's capsule does.
  engine::SceneObject& runner = runtime.CreateObject("Runner");
  runner.SetLayer(Layers::Player);
  engine::Rigidbody& body = runner.AddComponent<engine::Rigidbody>();
  // A kinematic body stays where it is placed instead of falling, so the capsule is still over the
  // token at z = 6 when the physics steps. This second half shows that the token could be taken
  // all along, which gives the bag's result its meaning.
  body.SetKinematic(true);
  runner.AddComponent<engine::CapsuleCollider>();
  runner.GetTransform().SetPosition({0.0f, 1.0f, 6.0f});
  runtime.RunFrames(2, FRAME);
  EXPECT_FALSE(token.Owner().ActiveSelf());
}

TEST_F(PickupContent, MainHandsTheSaveTheModelCountsOfTheCollectiblePickups) {
  test_support::TempDir data;
  SaveLocation::Of(runtime).SetFolder(data.Path());
  struct Case {
    const char* name;
    bool withNegative;
  };
  const Case cases[] = {{"both pickups", true}, {"no negative pickup", false}};
  // A pair needs a look on both sides, so the smaller count decides: 5 money looks and 4 negative
  // ones would make 4 pairs.
  const int looks = std::min(Template("Money").GetComponent<Collectible>()->ModelCount(),
                             Template("Negative").GetComponent<Collectible>()->ModelCount());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own runtime, so Main starts from nothing and neither the pairs nor the
    // layer settings of the first case can carry over into the second.
    engine::Runtime own;
    SaveLocation::Of(own).SetFolder(data.Path());
    engine::Resources& ownResources = engine::Resources::Of(own);
    ownResources.SetContentRoot(test_support::ShippedContentFolder());
    engine::SceneObject& saveObject = own.CreateObject("Save");
    saveObject.SetActive(false);
    SaveGameManager& save = saveObject.AddComponent<SaveGameManager>();
    engine::SceneObject& mainObject = own.CreateObject("Main");
    // Main is kept inactive while its references are filled in, because activation is what runs
    // its start-up. Switching it on earlier would let it start with empty references and report no
    // pairs.
    mainObject.SetActive(false);
    mainObject.AddComponent<PelkoBase::GameModeController>();
    Main& main = mainObject.AddComponent<Main>();
    main.saveGameManager = engine::Ref<SaveGameManager>(&save);
    main.posCollectibleFab = ownResources.LoadTemplate("Track/Pickups/Money");
    // In the second case the reference stays null. Main then has to carry on, hand over 0 pairs,
    // still apply the layer settings and log a warning that names the missing field.
    if (c.withNegative) main.negCollectibleFab = ownResources.LoadTemplate("Track/Pickups/Negative");
    main.physicsLayers = ownResources.Load<engine::PhysicsLayerSettings>("Settings/PhysicsLayers");
    mainObject.SetActive(true);
    EXPECT_EQ(save.TotalCollectPairs(), c.withNegative ? looks : 0);
    EXPECT_TRUE(
        engine::PhysicsWorld::Of(own).GetIgnoreLayerCollision(Layers::MultiplierTrigger, Layers::DefaultNotPlayer))
        << "Main applies the layer settings at start-up";
    if (!c.withNegative) {
      EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "negCollectibleFab"));
    }
  }
}

}  // namespace
}  // namespace pickups_test
