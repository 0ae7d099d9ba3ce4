/*
 * Drives an integer value through its listener list. Two Ear objects append "name:value" to one
 * shared vector, so a single comparison proves who was called and in what order. Listeners enter
 * through AddListener, or through Connect, which ties the subscription to the returned connection.
 * Set only stores, while SetAndInvoke stores and notifies.
 */
#include "game/framework/core/base_value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/value_assets.h"

namespace {

using PelkoBase::IntValue;

// Writes what it hears into a shared list, tagged with its name.
struct Ear {
  std::string name;
  std::vector<std::string>* heard;
  void OnValue(int value) { heard->push_back(name + ":" + std::to_string(value)); }
  void OnOther(int value) { heard->push_back(name + "-other:" + std::to_string(value)); }
};

// Builds a new listener on each call; RemoveListener(Hear(a)) therefore works only because
// listeners compare by target and method.
engine::Listener<int> Hear(Ear& ear) { return engine::Listener<int>::Bind(&ear, &Ear::OnValue); }

class FrameworkBaseValue : public testing::Test {
 protected:
  IntValue value;
  std::vector<std::string> heard;
  Ear a{"a", &heard};
  Ear b{"b", &heard};
};

TEST_F(FrameworkBaseValue, SetAndInvokeNotifiesInOrderAlsoWithTheSameValue) {
  value.AddListener(Hear(a));
  value.AddListener(Hear(b));
  value.SetAndInvoke(3);
  value.SetAndInvoke(3);
  EXPECT_EQ(value.Value(), 3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:3", "b:3", "a:3", "b:3"}));
}

TEST_F(FrameworkBaseValue, SetNeverNotifiesAndAddingDoesNotReplay) {
  value.Set(5);
  value.AddListener(Hear(a));
  value.Set(6);
  EXPECT_EQ(value.Value(), 6);
  EXPECT_TRUE(heard.empty());
}

TEST_F(FrameworkBaseValue, ARebuiltListenerForTheSameTargetAndMethodRemovesTheEarlierOne) {
  value.AddListener(Hear(a));
  value.AddListener(engine::Listener<int>::Bind(&a, &Ear::OnOther));
  value.AddListener(Hear(b));
  value.RemoveListener(Hear(a));  // a new object naming a and OnValue
  value.SetAndInvoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a-other:1", "b:1"}));
}

TEST_F(FrameworkBaseValue, AConnectionHearsWhileHeldAndMayOutliveItsValue) {
  auto owned = std::make_unique<IntValue>();
  engine::ScopedConnection held = owned->Connect(Hear(a));
  {
    // Disconnects at the closing brace, so b hears 1 but not 2.
    const engine::ScopedConnection brief = owned->Connect(Hear(b));
    owned->SetAndInvoke(1);
  }
  owned->SetAndInvoke(2);
  // The value goes first while the connection is still held: it must then report itself
  // unconnected, and Reset must cope with that.
  owned.reset();
  EXPECT_FALSE(held.Connected());
  held.Reset();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1", "a:2"}));
}

TEST_F(FrameworkBaseValue, RemovingWhatIsNotThereChangesNothing) {
  value.Set(9);
  value.RemoveListener(Hear(a));  // on an asset that never had a listener
  EXPECT_EQ(value.ListenerCount(), 0u);
  EXPECT_EQ(value.Value(), 9);

  value.AddListener(Hear(b));
  value.RemoveListener(Hear(a));
  value.SetAndInvoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"b:2"}));
}

TEST_F(FrameworkBaseValue, ListenersAddedDuringARaiseHearFromTheNextOne) {
  struct Adder {
    IntValue* value;
    Ear* late;
    void OnValue(int) { value->AddListener(Hear(*late)); }
  } adder{&value, &b};
  value.AddListener(engine::Listener<int>::Bind(&adder, &Adder::OnValue));
  value.SetAndInvoke(1);
  EXPECT_TRUE(heard.empty());
  // This raise calls the adder again, yet just one "b:2" is heard, because an entry added during a
  // raise waits for the next.
  value.SetAndInvoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"b:2"}));
}

}  // namespace
