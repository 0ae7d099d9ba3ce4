/*
 * Exercises the multiplier token by driving its inputs directly: the tests set the shared count
 * and game state, call OnTriggerEnter themselves in place of the physics, and step frames by hand.
 * Tokens made by MakeToken hold the same count and state objects, so a pickup by one is visible in
 * the looks of the others. A frame has to run after the tokens are made and before the checks that
 * depend on their start-up, since that frame zeroes the count and shifts the tokens sideways.
 * Haptics are recorded rather than played.
 */
#include "game/track/pickups/multiplier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/runtime.h"
#include "tests/game/recording_haptics.h"
#include "tests/game/track/pickups/pickup_fixture.h"

namespace pickups_test {
namespace {

using HapticType = HapticManager::HapticType;

// Tokens on a track holder, sharing the count and the game state; each has three
// looks and a trigger box, and bursts with a "Burst" template.
class Tokens : public ::testing::Test {
 protected:
  static constexpr int LOOKS = 3;

  // The burst is kept among the runtime's templates, not under the track, so the original is not
  // found by Bursts, which looks only at the track's children.
  Tokens() {
    track = &runtime.CreateObject("Track");
    burst = &runtime.CreateObject("Burst", &runtime.Templates());
    other = &runtime.CreateObject("Other").AddComponent<engine::BoxCollider>();
  }

  // The references and shared values are filled in after the component is added but before a frame
  // runs, so the token's first frame finds them set. The returned reference stays usable after a
  // pickup because the tests expect a taken token to be switched off, not destroyed.
  Multiplier& MakeToken(float z) {
    engine::SceneObject& object = runtime.CreateChild(*track, "Token");
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    Multiplier& token = object.AddComponent<Multiplier>();
    engine::BoxCollider& box = object.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    token.col = engine::Ref<engine::Collider>(&box);
    for (int i = 0; i < LOOKS; ++i) token.models.emplace_back(&runtime.CreateChild(object, "Look"));
    token.fxPickup = engine::Ref<engine::SceneObject>(burst);
    token.multipliersCollected = count;
    token.gameState = state;
    return token;
  }

  /// Which of the token's looks are on.
  static std::vector<bool> LooksOn(const Multiplier& token) {
    std::vector<bool> on;
    for (const engine::Ref<engine::SceneObject>& look : token.models) on.push_back(look->ActiveSelf());
    return on;
  }

  // Counts by name among the track's direct children, so it relies on a burst being placed beside
  // the tokens and keeping its template's name.
  int Bursts() const {
    int bursts = 0;
    for (const auto& child : track->Children()) bursts += child->Name() == "Burst" ? 1 : 0;
    return bursts;
  }

  engine::Runtime runtime;
  game_test::RecordingHaptics haptics{runtime};
  std::shared_ptr<PelkoBase::IntValue> count = std::make_shared<PelkoBase::IntValue>();
  std::shared_ptr<GameStateValue> state = std::make_shared<GameStateValue>();
  engine::SceneObject* track = nullptr;
  engine::SceneObject* burst = nullptr;
  engine::BoxCollider* other = nullptr;
};

TEST_F(Tokens, TheFirstFrameResetsTheCountSilentlyAndMovesTheTokenSideways) {
  count->Set(7);
  int notified = 0;
  struct Counter {
    int* calls;
    void On(int) { ++*calls; }
  } counter{&notified};
  // The listener joins after Set(7), so whatever it counts comes from the reset on the first
  // frame. A reset that notified would make the tokens react to a change that is not a pickup.
  count->AddListener(engine::Listener<int>::Bind(&counter, &Counter::On));
  std::vector<Multiplier*> tokens;
  // The sideways position is not fixed, so the test takes many samples. If both sides are equally
  // likely, twenty tokens all land on the same side about once in 500,000 runs.
  for (int i = 0; i < 20; ++i) tokens.push_back(&MakeToken(static_cast<float>(i)));
  runtime.RunFrames(1, FRAME);
  EXPECT_EQ(count->Value(), 0);
  EXPECT_EQ(notified, 0);
  bool left = false, right = false;
  for (Multiplier* token : tokens) {
    const float x = token->GetTransform().LocalPosition().x;
    EXPECT_LE(std::abs(x), Multiplier::MAX_OFFSET);
    left = left || x < 0.0f;
    right = right || x > 0.0f;
  }
  EXPECT_TRUE(left && right) << "twenty tokens land on both sides";
}

TEST_F(Tokens, TheTriggerWorksOnlyInGame) {
  Multiplier& token = MakeToken(0.0f);
  // Set, unlike SetAndInvoke, tells no listener, so the token has to read the state itself on its
  // first frame to switch its collider off.
  state->Set(GameState::Start);
  runtime.RunFrames(1, FRAME);
  EXPECT_FALSE(token.col->Enabled()) << "a level built before the run waits for it";
  // The direct call bypasses the disabled collider, so this proves that the token itself also
  // refuses a contact outside the game.
  token.OnTriggerEnter(*other);
  EXPECT_TRUE(token.Owner().ActiveSelf());
  EXPECT_EQ(count->Value(), 0);

  // Ingame appears first and last, so the collider has to come back on after Dead and Revived, not
  // just after the first start.
  for (GameState next : {GameState::Ingame, GameState::Dead, GameState::Revived, GameState::Ingame}) {
    state->SetAndInvoke(next);
    EXPECT_EQ(token.col->Enabled(), next == GameState::Ingame);
  }
  token.OnTriggerEnter(*other);
  EXPECT_FALSE(token.Owner().ActiveSelf());
  EXPECT_EQ(count->Value(), 1);
}

TEST_F(Tokens, EachTokenTakenCountsOneBurstsAndTheOthersShowTheNewCount) {
  Multiplier& first = MakeToken(0.0f);
  Multiplier& second = MakeToken(10.0f);
  Multiplier& third = MakeToken(20.0f);
  state->Set(GameState::Ingame);
  runtime.RunFrames(1, FRAME);

  const std::vector<bool> firstLooks = LooksOn(first);
  first.OnTriggerEnter(*other);
  EXPECT_EQ(count->Value(), 1);
  EXPECT_FALSE(first.Owner().ActiveSelf());
  // The count is the index of the look shown: after one pickup look 1 is on, after two look 2, and
  // a count of 9 stays on look 2, the last of three.
  EXPECT_EQ(LooksOn(second), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(LooksOn(third), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Bursts(), 1);

  second.OnTriggerEnter(*other);
  second.OnTriggerEnter(*other);  // a token off takes no second contact
  EXPECT_EQ(count->Value(), 2);
  EXPECT_EQ(LooksOn(third), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(LooksOn(first), firstLooks) << "a token taken keeps its looks as they were";
  EXPECT_EQ(Bursts(), 2);
  EXPECT_EQ(haptics.Played(), (std::vector<HapticType>{HapticType::MEDIUM, HapticType::MEDIUM}));

  count->SetAndInvoke(9);
  EXPECT_EQ(LooksOn(third), (std::vector<bool>{false, false, true})) << "counts past the looks keep the last";
}

TEST_F(Tokens, ThePitchClimbsASemitoneATokenAndStartsAgainEveryFourth) {
  // The pitch is 2 to the power of (taken modulo 4) / 12. With 5 taken the remainder is 1, giving
  // about 1.059; with 4 or 8 it is 0, giving 1 again.
  const Multiplier& token = MakeToken(0.0f);
  struct Case {
    int taken;  // tokens taken before this one
    float pitch;
  };
  const Case cases[] = {
      {0, 1.0f},
      {1, std::exp2(1.0f / 12.0f)},
      {2, std::exp2(2.0f / 12.0f)},
      {3, std::exp2(3.0f / 12.0f)},
      {4, 1.0f},
      {5, std::exp2(1.0f / 12.0f)},
      {8, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken + 1);
    EXPECT_FLOAT_EQ(token.PitchFor(c.taken), c.pitch);
  }
}

TEST_F(Tokens, OnGameDoneATokenStillOnShrinksAwayAndATakenOneDoesNot) {
  Multiplier& left = MakeToken(0.0f);
  Multiplier& taken = MakeToken(10.0f);
  state->Set(GameState::Ingame);
  runtime.RunFrames(1, FRAME);

  // The last token is taken on the very frame the level ends.
  taken.OnTriggerEnter(*other);
  state->SetAndInvoke(GameState::GameDone);
  EXPECT_FALSE(left.col->Enabled());

  runtime.RunFrames(15, FRAME);  // a quarter of a second
  const float halfway = left.GetTransform().LocalScale().x;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  EXPECT_TRUE(left.Owner().ActiveSelf());
  // Together with the 15 frames before, this makes 35 frames, about 0.58 seconds, by which time
  // the shrink has to be over and the token switched off.
  runtime.RunFrames(20, FRAME);
  EXPECT_FALSE(left.Owner().ActiveSelf());
  EXPECT_EQ(left.GetTransform().LocalScale(), engine::Vec3(0.0f));

  EXPECT_FALSE(taken.Owner().ActiveSelf());
  EXPECT_EQ(taken.GetTransform().LocalScale(), engine::Vec3(1.0f)) << "a taken token does not shrink";
}

}  // namespace
}  // namespace pickups_test
