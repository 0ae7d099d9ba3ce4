/*
 * Puts a proxy and an action on the same object and checks that executing the proxy runs that
 * action inside the call, with no frame in between. Without an action, the call ends in an error
 * log.
 */
#include "game/framework/actions/execute_action_proxy.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "game/framework/actions/invoke_event_action.h"
#include "tests/support/log_capture.h"

namespace {

using PelkoBase::ExecuteActionProxy;
using PelkoBase::InvokeEventAction;

struct Counter {
  int calls = 0;
  void OnInvoked() { ++calls; }
};

class FrameworkActions : public testing::Test {
 protected:
  engine::Runtime runtime;
  // Created through the runtime above, so the order of these two members matters.
  engine::SceneObject& button = runtime.CreateObject("Button");
  Counter counter;
};

TEST_F(FrameworkActions, TheProxyTriggersTheActionOnItsObjectAtOnce) {
  InvokeEventAction& action = button.AddComponent<InvokeEventAction>();
  action.parameters.onInvoked.AddListener(engine::Listener<>::Bind(&counter, &Counter::OnInvoked));
  ExecuteActionProxy& proxy = button.AddComponent<ExecuteActionProxy>();

  proxy.Execute();
  EXPECT_EQ(counter.calls, 1);
  // A second call must trigger again: the proxy is not used up by the first.
  proxy.Execute();
  EXPECT_EQ(counter.calls, 2);
}

TEST_F(FrameworkActions, TheLoggingHookNamesTheActionAndTheOrigin) {
  InvokeEventAction& action = button.AddComponent<InvokeEventAction>();
  ExecuteActionProxy& proxy = button.AddComponent<ExecuteActionProxy>();
  proxy.Execute();
  // Trigger logging is off by default, so the first execution leaves no line. The flag is read at
  // each trigger and works without adding the component anew.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Info, "[Action]"), 0);

  action.logTriggers = true;
  proxy.Execute();
  EXPECT_TRUE(
      test_support::LogContains(engine::LogLevel::Info, "[Action] InvokeEventAction on \"Button\" from \"Button\""));
}

TEST_F(FrameworkActions, AProxyWithoutAnActionLogsAnError) {
  ExecuteActionProxy& proxy = button.AddComponent<ExecuteActionProxy>();
  test_support::ExpectErrorLog("ExecuteActionProxy on \"Button\" has no action to trigger");
  proxy.Execute();
}

}  // namespace
