/*
 * Tests the path from a trigger to an event: a proxy's Execute() triggers the action on the same
 * object, and the action invokes its listeners. Most cases build the components in code and count
 * calls with a bound listener. One case loads the same wiring from JSON and starts it with a
 * button click. Log checks cover the optional trigger message and the error for a proxy that finds
 * no action.
 */
#include "game/framework/actions/execute_action_proxy.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_types.h"
#include "game/framework/actions/invoke_event_action.h"
#include "game/framework/core/framework_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using PelkoBase::ExecuteActionProxy;
using PelkoBase::InvokeEventAction;

// Listener target that is no component. The event is bound to its address, so it must stay alive
// while the action can fire.
struct Counter {
  int calls = 0;
  void OnInvoked() { ++calls; }
};

class FrameworkActions : public testing::Test {
 protected:
  engine::Runtime runtime;
  // Created from the runtime, so it must stay declared after it: members are initialised in
  // declaration order.
  engine::SceneObject& button = runtime.CreateObject("Button");
  Counter counter;
};

TEST_F(FrameworkActions, TheProxyTriggersTheActionOnItsObjectAtOnce) {
  InvokeEventAction& action = button.AddComponent<InvokeEventAction>();
  action.parameters.onInvoked.AddListener(engine::Listener<>::Bind(&counter, &Counter::OnInvoked));
  ExecuteActionProxy& proxy = button.AddComponent<ExecuteActionProxy>();

  // No frame runs between the call and the check, so an action deferred to the next frame would
  // fail here.
  proxy.Execute();
  EXPECT_EQ(counter.calls, 1);
  proxy.Execute();
  EXPECT_EQ(counter.calls, 2);
}

TEST_F(FrameworkActions, TheLoggingHookNamesTheActionAndTheOrigin) {
  InvokeEventAction& action = button.AddComponent<InvokeEventAction>();
  ExecuteActionProxy& proxy = button.AddComponent<ExecuteActionProxy>();
  proxy.Execute();
  // Logging is off unless asked for, so the first Execute() leaves no "[Action]" line.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Info, "[Action]"), 0);

  action.logTriggers = true;
  proxy.Execute();
  // Action and origin carry the same name because both components sit on the one button object.
  EXPECT_TRUE(
      test_support::LogContains(engine::LogLevel::Info, "[Action] InvokeEventAction on \"Button\" from \"Button\""));
}

class Chime final : public engine::Component {
 public:
  // Publishes Ring under the name that the JSON below uses to call it.
  static void Describe(engine::TypeBuilder<Chime>& t) { t.Method<&Chime::Ring>("Ring"); }
  void Ring() { ++rings; }
  int rings = 0;
};

// The whole path as content wires it: the button's click reaches the proxy,
// which triggers the action, whose event calls the chime.
TEST(FrameworkActionsContent, AButtonWiredThroughTheProxyRaisesTheActionsAuthoredEvent) {
  // The JSON names its components by type, so the UI, framework and test types are registered
  // before the template is loaded.
  engine::RegisterUiTypes();
  PelkoBase::RegisterFrameworkTypes();
  engine::Registry().Add<Chime>();
  test_support::TempDir content;
  content.Write("Resources/Shop.json", R"({"template": {"name": "Shop", "components": [
    {"type": "Button", "fields": {"onClick": {"calls": [{"target": {"ref": "proxy"}, "method": "Execute"}]}}},
    {"type": "InvokeEventAction",
     "fields": {"parameters": {"onInvoked": {"calls": [{"target": {"ref": "chime"}, "method": "Ring"}]}}}},
    {"type": "ExecuteActionProxy", "id": "proxy"},
    {"type": "Chime", "id": "chime"}]}})");
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(content.Path());
  const engine::Ref<engine::SceneObject> shop = resources.LoadTemplate("Shop");
  ASSERT_TRUE(shop);
  engine::SceneObject& clone = runtime.Instantiate(*shop);

  clone.GetComponent<engine::Button>()->Click();
  EXPECT_EQ(clone.GetComponent<Chime>()->rings, 1);
  // The references by id must point into the clone. Had they kept pointing at the template's
  // components, the click would have rung the template's chime instead.
  EXPECT_EQ(shop->GetComponent<Chime>()->rings, 0);
}

// The action raises its event and runs no other action as part of itself.
TEST_F(FrameworkActions, AnInvokeEventActionHasNoNestedActions) {
  EXPECT_TRUE(button.AddComponent<InvokeEventAction>().NestedActions().empty());
}

TEST_F(FrameworkActions, AProxyWithoutAnActionLogsAnError) {
  ExecuteActionProxy& proxy = button.AddComponent<ExecuteActionProxy>();
  // The expected error is announced before Execute() logs it.
  test_support::ExpectErrorLog("ExecuteActionProxy on \"Button\" has no action to trigger");
  proxy.Execute();
}

}  // namespace
