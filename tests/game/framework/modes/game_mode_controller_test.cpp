/*
 * Checks how a controller registers, enters, exits and resets game modes, using modes that append
 * their hook calls to one log. A test adds its modes first and then calls MakeController, which
 * hands over the list and triggers Init. After that GoTo selects a mode by type, and the log shows
 * which hooks ran and in what order. Tests clear the log before the switch they examine, so that
 * start-up entries stay out of the comparison.
 */
#include "game/framework/modes/game_mode_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"

namespace framework_test {

using CallLog = std::vector<std::string>;

// Writes every mode hook to a shared log as "<object>.<hook>".
class RecordingMode : public PelkoBase::GameMode {
 public:
  void Init(PelkoBase::GameModeController& owner) override {
    GameMode::Init(owner);
    Record("Init");
  }
  void OnEnter() override {
    GameMode::OnEnter();
    Record("OnEnter");
    // Runs after the entry is logged and before GoTo returns, which lets a test look at the
    // controller in the middle of a switch.
    if (onEnter) onEnter();
  }
  void OnExit() override {
    GameMode::OnExit();
    Record("OnExit");
  }
  void OnReset() override { Record("OnReset"); }

  void OnButton() { Record("OnButton"); }

  // Borrowed from the fixture and set by AddMode; a mode without a log records nothing.
  CallLog* log = nullptr;
  std::function<void()> onEnter;

 private:
  void Record(const char* hook) {
    if (log) log->push_back(Owner().Name() + "." + hook);
  }
};

// The subclasses are empty because the controller tells modes apart by their exact class; the type
// alone is what a test needs.
class MenuMode final : public RecordingMode {};
class RunMode final : public RecordingMode {};
class BonusRunMode final : public RecordingMode {};  // never registered

}  // namespace framework_test

namespace {

using framework_test::BonusRunMode;
using framework_test::CallLog;
using framework_test::MenuMode;
using framework_test::RecordingMode;
using framework_test::RunMode;
using PelkoBase::GameMode;
using PelkoBase::GameModeController;

class FrameworkGameModes : public testing::Test {
 protected:
  // Call this before MakeController: a mode added later is not in the list the controller
  // receives. The order of calls is the order of registration, and so of the Init entries in the
  // log.
  template <class M>
  M& AddMode(const std::string& name) {
    M& mode = runtime.CreateObject(name).AddComponent<M>();
    mode.log = &log;
    modes.emplace_back(&mode);
    return mode;
  }

  /// The controller with the modes added so far; its creation step runs Init.
  GameModeController& MakeController() {
    engine::SceneObject& object = runtime.CreateObject("Controller");
    // Adding the component to an active object would run its creation step at once, with an empty
    // list. Activation is held back until the list is assigned.
    object.SetActive(false);
    GameModeController& controller = object.AddComponent<GameModeController>();
    controller.gameModeList = modes;
    object.SetActive(true);
    return controller;
  }

  engine::Runtime runtime;
  CallLog log;
  std::vector<engine::Ref<GameMode>> modes;
  engine::Event<> button;
};

TEST_F(FrameworkGameModes, InitRegistersEachModeOnceAndLeavesAllInactive) {
  MenuMode& menu = AddMode<MenuMode>("Menu");
  RunMode& run = AddMode<RunMode>("Run");
  GameModeController& controller = MakeController();
  controller.Init();  // the second call, as Main makes it

  // Registration exits each mode straight after its Init, which is how all of them end up
  // inactive. A second registration pass would have repeated these four entries.
  EXPECT_EQ(log, (CallLog{"Menu.Init", "Menu.OnExit", "Run.Init", "Run.OnExit"}));
  EXPECT_FALSE(menu.Owner().ActiveSelf());
  EXPECT_FALSE(run.Owner().ActiveSelf());
  EXPECT_FALSE(run.Enabled());
  EXPECT_EQ(run.Controller(), &controller);
  GameMode* current = nullptr;
  EXPECT_FALSE(controller.TryGetCurrentGameMode(current));
  EXPECT_EQ(current, nullptr);
}

TEST_F(FrameworkGameModes, GoToEntersTheNewModeBeforeTheOldOneExits) {
  MenuMode& menu = AddMode<MenuMode>("Menu");
  RunMode& run = AddMode<RunMode>("Run");
  GameModeController& controller = MakeController();
  controller.GoTo<MenuMode>();
  // This listener lasts until the menu exits, so the button's listener count tells whether that
  // exit has happened yet.
  menu.AddAutoEventListener(button, engine::Listener<>::Bind<RecordingMode>(&menu, &RecordingMode::OnButton));

  bool menuActiveDuringEnter = false;
  bool listenerAttachedDuringEnter = false;
  GameMode* currentDuringEnter = nullptr;
  // Samples the state from inside the new mode's OnEnter. The controller already names the run
  // mode as current, while the menu is still active and still has its listener. The lambda refers
  // to locals of this test, so it must not be called after the test body ends.
  run.onEnter = [&] {
    menuActiveDuringEnter = menu.Owner().ActiveInHierarchy();
    listenerAttachedDuringEnter = button.ListenerCount() == 1;
    currentDuringEnter = controller.CurrentGameMode();
  };
  log.clear();
  controller.GoTo<RunMode>();

  EXPECT_EQ(log, (CallLog{"Run.OnEnter", "Menu.OnExit"}));
  EXPECT_TRUE(menuActiveDuringEnter);
  EXPECT_TRUE(listenerAttachedDuringEnter);
  EXPECT_EQ(currentDuringEnter, &run);
  EXPECT_EQ(button.ListenerCount(), 0u);  // removed by the exit
  EXPECT_TRUE(run.Owner().ActiveSelf());
  EXPECT_TRUE(run.Enabled());
  EXPECT_FALSE(menu.Owner().ActiveSelf());
}

TEST_F(FrameworkGameModes, GoToTheCurrentModeOnlyResetsIt) {
  RunMode& run = AddMode<RunMode>("Run");
  GameModeController& controller = MakeController();
  controller.GoTo<RunMode>();
  log.clear();

  // Neither OnExit nor OnEnter runs here, so the mode stays active throughout and anything set up
  // on entry is not set up twice.
  controller.GoTo<RunMode>();
  EXPECT_EQ(log, (CallLog{"Run.OnReset"}));
  EXPECT_TRUE(run.Owner().ActiveSelf());
}

TEST_F(FrameworkGameModes, GoToAnUnregisteredTypeChangesNothing) {
  AddMode<RunMode>("Run");
  GameModeController& controller = MakeController();
  controller.GoTo<RunMode>();
  log.clear();

  controller.GoTo<BonusRunMode>();
  controller.GoTo<RecordingMode>();  // a base class is not a registered type
  EXPECT_TRUE(log.empty());
  EXPECT_NE(dynamic_cast<RunMode*>(controller.CurrentGameMode()), nullptr);
}

TEST_F(FrameworkGameModes, TryGetCurrentGameModeMatchesTheClassAndItsBases) {
  AddMode<MenuMode>("Menu");
  RunMode& run = AddMode<RunMode>("Run");
  GameModeController& controller = MakeController();
  controller.GoTo<RunMode>();

  // Unlike GoTo, this lookup accepts a base class of the current mode.
  GameMode* asBase = nullptr;
  EXPECT_TRUE(controller.TryGetCurrentGameMode(asBase));
  EXPECT_EQ(asBase, &run);
  RunMode* asRun = nullptr;
  EXPECT_TRUE(controller.TryGetCurrentGameMode(asRun));
  EXPECT_EQ(asRun, &run);
  // Starts out pointing at the real menu mode, so the null check below proves that a failed lookup
  // overwrites the caller's pointer.
  MenuMode* asMenu = &static_cast<MenuMode&>(*modes[0]);
  EXPECT_FALSE(controller.TryGetCurrentGameMode(asMenu));
  EXPECT_EQ(asMenu, nullptr);
}

TEST_F(FrameworkGameModes, UniqueAutoListenersAreAddedOnceAndPlainOnesEachTime) {
  MenuMode& menu = AddMode<MenuMode>("Menu");
  RunMode& run = AddMode<RunMode>("Run");
  GameModeController& controller = MakeController();
  controller.GoTo<MenuMode>();
  engine::Event<> other;

  // Returns a separate but equal listener each time, so uniqueness has to come from comparing
  // target and method, not from object identity.
  const auto onButton = [](RecordingMode* mode) {
    return engine::Listener<>::Bind<RecordingMode>(mode, &RecordingMode::OnButton);
  };
  menu.AddUniqueAutoEventListener(button, onButton(&menu));
  menu.AddUniqueAutoEventListener(button, onButton(&menu));  // a new listener object, equal
  menu.AddUniqueAutoEventListener(other, onButton(&menu));   // another event: another pair
  EXPECT_EQ(button.ListenerCount(), 1u);
  EXPECT_EQ(other.ListenerCount(), 1u);

  // The run mode has not been entered yet: listeners attach at the call, not on entry.
  run.AddAutoEventListener(button, onButton(&run));
  run.AddAutoEventListener(button, onButton(&run));
  // One unique listener from the menu plus two plain ones from the run mode.
  EXPECT_EQ(button.ListenerCount(), 3u);

  // Each mode takes away just its own listeners: the menu's exit lowers the button from 3 to 2 and
  // the other event from 1 to 0.
  controller.GoTo<RunMode>();  // the menu exits
  EXPECT_EQ(button.ListenerCount(), 2u);
  EXPECT_EQ(other.ListenerCount(), 0u);
  controller.GoTo<MenuMode>();  // both recorded pairs of the run mode go
  EXPECT_EQ(button.ListenerCount(), 0u);
}

TEST_F(FrameworkGameModes, ASecondModeOfOneTypeIsLoggedAndTheRestStillRegister) {
  MenuMode& first = AddMode<MenuMode>("MenuA");
  MenuMode& second = AddMode<MenuMode>("MenuB");
  AddMode<RunMode>("Run");

  // Set up before MakeController, because the message is logged during registration there.
  test_support::ExpectErrorLog("\"MenuA\" and \"MenuB\" are both of type framework_test::MenuMode");
  GameModeController& controller = MakeController();
  EXPECT_EQ(log, (CallLog{"MenuA.Init", "MenuA.OnExit", "Run.Init", "Run.OnExit"}));
  // The first mode of a type keeps the place. The second gets neither Init nor OnExit, and so
  // never learns of a controller.
  EXPECT_EQ(second.Controller(), nullptr);

  controller.GoTo<MenuMode>();
  EXPECT_EQ(controller.CurrentGameMode(), &first);
  controller.GoTo<RunMode>();
  EXPECT_NE(dynamic_cast<RunMode*>(controller.CurrentGameMode()), nullptr);
}

TEST_F(FrameworkGameModes, AMissingListEntryIsLoggedAndSkipped) {
  // An empty reference takes index 0, the number in the message, and moves the run mode to index
  // 1.
  modes.emplace_back();
  RunMode& run = AddMode<RunMode>("Run");
  test_support::ExpectErrorLog("Game mode 0 of the list on \"Controller\" is missing");
  GameModeController& controller = MakeController();
  controller.GoTo<RunMode>();
  EXPECT_EQ(controller.CurrentGameMode(), &run);
}

TEST_F(FrameworkGameModes, GetGameModeAnswersByExactTypeAndNoneWhenUnregistered) {
  RunMode& run = AddMode<RunMode>("Run");
  GameModeController& controller = MakeController();
  EXPECT_EQ(controller.GetGameMode<RunMode>(), &run);

  test_support::ExpectErrorLog("No game mode of type framework_test::BonusRunMode is registered");
  EXPECT_EQ(controller.GetGameMode<BonusRunMode>(), nullptr);
}

}  // namespace
