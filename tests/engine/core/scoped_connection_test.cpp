/*
 * Pins down who owns a listener once Event::Connect has returned a ScopedConnection for it. A test
 * connects recorders or lambdas, cuts, moves or replaces a connection, raises the event with
 * Invoke and compares the shared log, where "a1" means recorder a received 1. Several tests cut,
 * connect or destroy from inside a running listener. There the order of the log entries shows that
 * a raise works from the listeners present when it began.
 */
#include "engine/core/scoped_connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "tests/engine/core/event_recorder.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Event;
using engine::Listener;
using engine::ScopedConnection;

using Recorder = test_support::EventRecorder;

// Each call binds a new Listener to the same target and method, so two calls of ConnectA connect
// equal listeners. The caller must keep the result, because dropping it cuts the listener at once.
struct ScopedConnectionTest : test_support::EventRecorderTest {
  ScopedConnection ConnectA() { return event.Connect(Listener<int>::Bind(&a, &Recorder::OnValue)); }
  ScopedConnection ConnectB() { return event.Connect(Listener<int>::Bind(&b, &Recorder::OnValue)); }
};

TEST_F(ScopedConnectionTest, TheListenerRunsWhileTheConnectionIsHeld) {
  {
    const ScopedConnection held = ConnectA();
    EXPECT_TRUE(held.Connected());
    event.Invoke(1);
  }
  // The connection went out of scope above and cut its listener, so this raise must not add "a2".
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(ScopedConnectionTest, ResetCutsOnlyItsOwnListener) {
  ScopedConnection first = ConnectA();
  ScopedConnection second = ConnectB();
  first.Reset();
  first.Reset();  // a second reset finds nothing to cut
  EXPECT_FALSE(first.Connected());
  EXPECT_TRUE(second.Connected());
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1"}));
}

TEST_F(ScopedConnectionTest, AMoveHandsTheListenerOver) {
  ScopedConnection first = ConnectA();
  ScopedConnection moved = std::move(first);
  EXPECT_FALSE(first.Connected());  // a moved-from connection is empty,
  first.Reset();                    // and cutting it changes nothing
  EXPECT_TRUE(moved.Connected());
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
}

TEST_F(ScopedConnectionTest, AssigningOverAHeldConnectionCutsItsListener) {
  ScopedConnection held = ConnectA();
  // ConnectB runs before the assignment, so both listeners are connected for a moment. The
  // assignment then has to cut a's listener; merely overwriting the handle would leave two
  // listeners and log "a1" as well.
  held = ConnectB();
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1"}));
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(ScopedConnectionTest, TheEventMayDieBeforeItsConnections) {
  auto owned = std::make_unique<Event<int>>();
  ScopedConnection held = owned->Connect(Listener<int>::Bind(&a, &Recorder::OnValue));
  ScopedConnection moved;
  {
    ScopedConnection other = owned->Connect(Listener<int>::Bind(&b, &Recorder::OnValue));
    // Both connections outlive the event from here on. Moving one, destroying the moved-from one
    // at the end of the block and resetting the other must all work without reaching into the
    // destroyed event.
    owned.reset();
    EXPECT_FALSE(held.Connected());
    moved = std::move(other);
  }
  held.Reset();
  EXPECT_FALSE(moved.Connected());
}

TEST_F(ScopedConnectionTest, AListenerMayDestroyTheEventThatCallsIt) {
  auto owned = std::make_unique<Event<int>>();
  const ScopedConnection dropper = owned->Connect(Listener<int>([&](int v) {
    log.push_back("drop" + std::to_string(v));
    owned.reset();
  }));
  const ScopedConnection after = owned->Connect(Listener<int>::Bind(&a, &Recorder::OnValue));
  // The event is destroyed in the middle of this call, so the raise has to run on state that
  // outlives it. That is why "a1" still follows "drop1", although the connection `after` ends up
  // disconnected.
  owned->Invoke(1);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"drop1", "a1"}));  // the raise finishes its snapshot
  EXPECT_FALSE(after.Connected());
}

TEST_F(ScopedConnectionTest, ConnectingAnEqualListenerReplacesTheOldInItsPlace) {
  ScopedConnection first = ConnectA();
  const ScopedConnection other = ConnectB();
  ScopedConnection again = ConnectA();  // built anew for the same target and method
  EXPECT_FALSE(first.Connected());
  EXPECT_TRUE(again.Connected());
  EXPECT_EQ(event.ListenerCount(), 2u);

  first.Reset();  // the replaced connection no longer owns the listener
  // The new listener took the place of the old one, ahead of b, so a still runs first although it
  // was connected last.
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));

  ScopedConnection method =
      event.Connect(Listener<int>::Bind(&a, &Recorder::Other));  // another method: another listener
  EXPECT_TRUE(again.Connected());
  EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST_F(ScopedConnectionTest, ACutDuringARaiseAppliesFromTheNextRaise) {
  // Declared before the cutter because its lambda captures both by reference.
  ScopedConnection victim;
  ScopedConnection late;
  const ScopedConnection cutter = event.Connect(Listener<int>::Keyed(&a, "cutter", [&](int v) {
    log.push_back("cut" + std::to_string(v));
    victim.Reset();
    late = ConnectB();  // joins from the next raise
  }));
  victim = event.Connect(Listener<int>::Bind(&a, &Recorder::OnValue));
  // This raise logs "cut1" and then "a1", since a was cut only after the raise had begun; b has
  // joined but is not called yet. The second raise finds b in a's stead and logs "cut2" and "b2".
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"cut1", "a1", "cut2", "b2"}));
}

TEST_F(ScopedConnectionTest, AListenerMayCutItsOwnConnectionWhileItRuns) {
  ScopedConnection once;
  // The lambda cuts the very listener it is running in, so the raise must keep the callable alive
  // until it returns.
  once = event.Connect(Listener<int>::Keyed(&a, "once", [&](int v) {
    log.push_back("once" + std::to_string(v));
    once.Reset();
  }));
  const ScopedConnection other = ConnectB();
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"once1", "b1", "b2"}));
}

TEST_F(ScopedConnectionTest, ARaiseInsideARaiseSeesTheCutsMadeBeforeIt) {
  ScopedConnection victim;
  bool nested = false;
  const ScopedConnection cutter = event.Connect(Listener<int>::Keyed(&a, "cutter", [&](int v) {
    log.push_back("cut" + std::to_string(v));
    victim.Reset();
    // The flag lets the cutter raise the event only once; without it each nested raise would start
    // another.
    if (!nested) {
      nested = true;
      event.Invoke(v + 10);
    }
  }));
  victim = event.Connect(Listener<int>::Bind(&b, &Recorder::OnValue));
  // The outer raise logs "cut1" and cuts b, then the nested raise with 1 + 10 logs "cut11" and no
  // longer sees b. Back in the outer raise, which began before the cut, b still receives its 1.
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"cut1", "cut11", "b1"}));
}

TEST_F(ScopedConnectionTest, AConnectionReadsDisconnectedOnceItsListenerIsGone) {
  auto gone = std::make_unique<Recorder>();
  gone->log = &log;
  ScopedConnection ofDeadTarget = event.Connect(Listener<int>::Bind(gone.get(), &Recorder::OnValue));
  ScopedConnection removed = ConnectA();
  ScopedConnection cleared = ConnectB();
  gone.reset();
  event.Invoke(1);  // drops the listener of the dead target
  // The listener is found by equality: this one is built anew for the same target and method.
  event.RemoveListener(Listener<int>::Bind(&a, &Recorder::OnValue));
  EXPECT_FALSE(ofDeadTarget.Connected());
  EXPECT_FALSE(removed.Connected());
  EXPECT_TRUE(cleared.Connected());
  event.RemoveAllListeners();
  EXPECT_FALSE(cleared.Connected());
}

TEST_F(ScopedConnectionTest, ACopyOfTheEventKeepsTheListenersButNotTheConnections) {
  ScopedConnection held = ConnectA();
  event.AddListener(Listener<int>::Bind(&b, &Recorder::OnValue));
  Event<int> copy = event;
  // Cuts a from the original only. The copy still calls both, giving "a1" and "b1", while the
  // original is left with "b2".
  held.Reset();
  copy.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST_F(ScopedConnectionTest, AnEmptyListenerGivesAnEmptyConnection) {
  const ScopedConnection none = event.Connect(Listener<int>());
  EXPECT_FALSE(none.Connected());
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(ScopedConnectionTest, BindingANullTargetIsACheckedBug) {
  // Announced before the statement that logs it. The failed check does not stop the program;
  // Connect then yields an empty connection.
  test_support::ExpectErrorLog("check failed: target != nullptr && method != nullptr");
  Recorder* missing = nullptr;
  const ScopedConnection none = event.Connect(Listener<int>::Bind(missing, &Recorder::OnValue));
  EXPECT_FALSE(none.Connected());
  event.Invoke(1);  // nothing to call through a null target
}

}  // namespace
