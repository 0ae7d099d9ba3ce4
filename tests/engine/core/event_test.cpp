/*
 * Checks the order, equality and lifetime rules of event listeners. The tests add listeners to one
 * event, raise it and compare the shared log that the recorders write to, where the tag and number
 * show who heard which raise. Removal works by equality, not by a handle, so several tests build a
 * second listener just to remove the first.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/event_recorder.h"

namespace {

using engine::Event;
using engine::Listener;

using Recorder = test_support::EventRecorder;

using EventTest = test_support::EventRecorderTest;

TEST_F(EventTest, ListenersRunInTheOrderAdded) {
  event.AddListener(Listener<int>::Bind(&b, &Recorder::OnValue));
  event.AddListener(Listener<int>::Bind(&a, &Recorder::OnValue));
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1"}));
}

TEST_F(EventTest, ListenerBuiltAnewForSameTargetAndMethodRemovesTheFirst) {
  event.AddListener(Listener<int>::Bind(&a, &Recorder::OnValue));
  event.AddListener(Listener<int>::Bind(&a, &Recorder::Other));
  event.AddListener(Listener<int>::Bind(&b, &Recorder::OnValue));
  event.RemoveListener(Listener<int>::Bind(&a, &Recorder::OnValue));
  event.Invoke(2);
  // The method is part of the equality: the other listener on the same target stays, and the order
  // of the rest is kept.
  EXPECT_EQ(log, (std::vector<std::string>{"aother2", "b2"}));
}

TEST_F(EventTest, RemovingAnUnknownListenerChangesNothing) {
  event.AddListener(Listener<int>::Bind(&a, &Recorder::OnValue));
  event.RemoveListener(Listener<int>::Bind(&b, &Recorder::OnValue));
  // A fresh lambda has no target or key to match by, so it equals nothing in the event.
  event.RemoveListener(Listener<int>([](int) {}));
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EventTest, AnonymousListenersAreEqualOnlyToTheirCopies) {
  Listener<int> first([&](int v) { log.push_back("x" + std::to_string(v)); });
  Listener<int> copy = first;
  // The same code is not enough: each listener built from a bare lambda has its own identity,
  // which a copy shares.
  Listener<int> second([&](int v) { log.push_back("x" + std::to_string(v)); });
  EXPECT_TRUE(first == copy);
  EXPECT_FALSE(first == second);
}

TEST_F(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
  Listener<int> addB = Listener<int>::Bind(&b, &Recorder::OnValue);
  Listener<int> removeSelf;
  // During the first raise the adder adds b and removes a, yet a still hears 1 and b does not. The
  // second raise shows both changes, so it reaches b alone.
  event.AddListener(Listener<int>::Keyed(&a, "adder", [&](int v) {
    log.push_back("adder" + std::to_string(v));
    event.AddListener(addB);
    event.RemoveListener(Listener<int>::Bind(&a, &Recorder::OnValue));
  }));
  event.AddListener(Listener<int>::Bind(&a, &Recorder::OnValue));
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"adder1", "a1"}));
  log.clear();
  // Keyed listeners compare by target and key, so an empty callable is enough to remove the adder.
  event.RemoveListener(Listener<int>::Keyed(&a, "adder", [](int) {}));
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
}

TEST_F(EventTest, ListenerOfADestroyedTargetIsDropped) {
  auto gone = std::make_unique<Recorder>();
  gone->log = &log;
  gone->tag = "gone";
  event.AddListener(Listener<int>::Bind(gone.get(), &Recorder::OnValue));
  event.AddListener(Listener<int>::Bind(&a, &Recorder::OnValue));
  // The target dies while still connected; the raise must skip it without calling into freed
  // memory, and the count then shows that its entry is gone.
  gone.reset();
  event.Invoke(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EventTest, FreeFunctionListenersCompareByFunction) {
  // Static, because only a lambda without captures converts to a function pointer. It outlives the
  // test, so it is reset for repeated runs.
  static int calls = 0;
  calls = 0;
  auto fn = +[](int) { ++calls; };
  event.AddListener(Listener<int>::Function(fn));
  event.RemoveListener(Listener<int>::Function(fn));
  event.Invoke(1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
