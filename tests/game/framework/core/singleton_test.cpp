/*
 * Pins down how a singleton component claims its per-runtime slot, either in its own creation step
 * or through an earlier Instance() lookup. The slot records both the instance and whether it was
 * initialised, and that second part decides whether a newcomer destroys its own object or takes
 * over. Radio counts its OnAwake calls to show which instances were initialised, and EarlyCaller
 * forces a lookup before that has happened. References to scene objects are used to see which
 * objects survive.
 */
#include "game/framework/core/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"

namespace framework_test {

// Counts its start-up hook and can look another singleton up from its own creation step.
class Radio final : public PelkoBase::Singleton<Radio> {
 public:
  int awakeCalls = 0;
  Radio* seenDuringAwake = nullptr;

 protected:
  // The base hook runs first. The lookup at the end records whether the instance can already be
  // found from inside its own hook.
  void OnAwake() override {
    Singleton::OnAwake();
    ++awakeCalls;
    seenDuringAwake = Instance();
  }
};

// A second singleton type, used to show that slots are kept by type.
class Clock final : public PelkoBase::Singleton<Clock> {};

// Looks Radio up from its own Awake, before the Radios after it on the object have had theirs.
class EarlyCaller final : public engine::Component {
 public:
  void Awake() override {
    found = Radio::Instance();
    // -1 means that nothing was found, which keeps it apart from 0, an instance found before its
    // OnAwake ran.
    foundAwakeCalls = found ? found->awakeCalls : -1;
  }
  Radio* found = nullptr;
  int foundAwakeCalls = -1;
};

}  // namespace framework_test

namespace {

using framework_test::Clock;
using framework_test::EarlyCaller;
using framework_test::Radio;
using test_support::LogContains;

constexpr engine::LogLevel kInfo = engine::LogLevel::Info;

class FrameworkSingleton : public testing::Test {
 protected:
  engine::Runtime runtime;
};

// The second Radio finds an initialised instance, so its OnAwake is skipped and its object is
// destroyed together with the child. The winner's object moves to the persistent scene.
TEST_F(FrameworkSingleton, FirstCreatedWinsAndLaterOnesDestroyTheirObject) {
  engine::SceneObject& first = runtime.CreateObject("First");
  Radio& radio = first.AddComponent<Radio>();
  engine::SceneObject& second = runtime.CreateObject("Second");
  engine::SceneObject& child = runtime.CreateChild(second, "Knob");
  Radio& duplicate = second.AddComponent<Radio>();
  const engine::Ref<engine::SceneObject> secondRef(second);
  const engine::Ref<engine::SceneObject> childRef(child);

  EXPECT_EQ(Radio::Instance(), &radio);
  EXPECT_EQ(radio.awakeCalls, 1);
  EXPECT_EQ(radio.seenDuringAwake, &radio);  // the lookup answers inside OnAwake already
  EXPECT_EQ(duplicate.awakeCalls, 0);
  EXPECT_FALSE(secondRef);  // the whole object, not only the component
  EXPECT_FALSE(childRef);
  EXPECT_EQ(first.GetScene(), &runtime.PersistentScene());

  // A further frame must neither initialise the winner again nor change the instance.
  runtime.RunFrames(1);
  EXPECT_EQ(Radio::Instance(), &radio);
  EXPECT_EQ(radio.awakeCalls, 1);
}

TEST_F(FrameworkSingleton, EachTypeHasItsOwnInstance) {
  Radio& radio = runtime.CreateObject("Radio").AddComponent<Radio>();
  Clock& clock = runtime.CreateObject("Clock").AddComponent<Clock>();
  EXPECT_EQ(Radio::Instance(), &radio);
  EXPECT_EQ(Clock::Instance(), &clock);
}

// A failed lookup leaves the slot free, so a Radio created afterwards registers and initialises as
// usual.
TEST_F(FrameworkSingleton, LookupWithNoneLogsTheFullTypeNameAndRegistersNothing) {
  EXPECT_EQ(Radio::Instance(), nullptr);
  EXPECT_TRUE(LogContains(kInfo, "Can't find any instance of singleton framework_test::Radio"));

  Radio& radio = runtime.CreateObject("Late").AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), &radio);
  EXPECT_EQ(radio.awakeCalls, 1);
}

TEST_F(FrameworkSingleton, LookupBeforeCreationListsEveryFoundAndTakesTheFirstUninitialised) {
  engine::SceneObject& holder = runtime.CreateObject("Holder");
  // While the holder is inactive no Awake runs. Activating it runs them in the order the
  // components were added: the caller, then the first Radio, then the second.
  holder.SetActive(false);
  EarlyCaller& caller = holder.AddComponent<EarlyCaller>();
  Radio& firstFound = holder.AddComponent<Radio>();
  holder.AddComponent<Radio>();
  const engine::Ref<engine::SceneObject> holderRef(holder);
  holder.SetActive(true);

  EXPECT_EQ(caller.found, &firstFound);
  EXPECT_EQ(caller.foundAwakeCalls, 0);  // registered by the lookup, not initialised
  EXPECT_TRUE(LogContains(kInfo, "There are more than one instances of singleton: framework_test::Radio"));
  EXPECT_TRUE(LogContains(kInfo, "1. Holder"));
  EXPECT_TRUE(LogContains(kInfo, "2. Holder"));
  // Its own creation step still initialises it once; the second one's step then destroys the holder.
  EXPECT_EQ(firstFound.awakeCalls, 1);
  EXPECT_FALSE(holderRef);
}

TEST_F(FrameworkSingleton, AnUninitialisedInstanceIsReplacedByTheNextCreationStep) {
  // The state a lookup leaves before any creation step: registered, not initialised.
  Radio& found = runtime.CreateObject("Found").AddComponent<Radio>();
  engine::SingletonSlot& slot = runtime.Singleton(typeid(Radio));
  // Set by hand, since AddComponent has already run the creation step and marked the slot as
  // initialised.
  slot.initialized = false;
  const engine::Ref<engine::SceneObject> foundRef(found.Owner());

  // With the slot not initialised, the newcomer takes it over instead of destroying its own
  // object.
  Radio& other = runtime.CreateObject("Other").AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), &other);
  EXPECT_EQ(other.awakeCalls, 1);
  EXPECT_TRUE(foundRef);  // its creation step is over; nothing destroys it now
}

TEST_F(FrameworkSingleton, ADestroyedInstanceCountsAsNoneAndTheNextOneRegisters) {
  Radio& radio = runtime.CreateObject("Old").AddComponent<Radio>();
  runtime.Destroy(radio.Owner());
  // No frame runs between the destruction and this lookup, so the old instance stops counting at
  // once.
  EXPECT_EQ(Radio::Instance(), nullptr);

  Radio& next = runtime.CreateObject("New").AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), &next);
  EXPECT_EQ(next.awakeCalls, 1);
}

TEST_F(FrameworkSingleton, TheInstanceSurvivesSceneLoads) {
  // A source that reports success without adding anything, so the load succeeds with an empty
  // scene.
  runtime.SetSceneSource([](engine::Runtime&, engine::Scene&, const std::string&) { return true; });
  engine::SceneObject& root = runtime.CreateObject("Services");
  // The Radio sits on a child, so it is the root that has to move to the persistent scene for it
  // to survive.
  Radio& radio = runtime.CreateChild(root, "Radio").AddComponent<Radio>();
  // An ordinary object as a control: it must vanish, or the load would prove nothing about
  // survival.
  const engine::Ref<engine::SceneObject> plain(runtime.CreateObject("Level"));

  ASSERT_TRUE(runtime.LoadSceneNow("Next"));
  EXPECT_FALSE(plain);
  EXPECT_EQ(Radio::Instance(), &radio);
  EXPECT_EQ(root.GetScene(), &runtime.PersistentScene());
}

// The inner scope ends the first runtime before the second starts. Instance() takes no runtime
// argument, so this checks that no answer is carried over between them.
TEST(FrameworkSingletonRuntime, AFreshRuntimeStartsWithoutInstances) {
  {
    engine::Runtime first;
    first.CreateObject("Radio").AddComponent<Radio>();
    ASSERT_NE(Radio::Instance(), nullptr);
  }
  engine::Runtime second;
  EXPECT_EQ(Radio::Instance(), nullptr);
}

}  // namespace
