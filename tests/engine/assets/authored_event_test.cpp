// Events wired in content: the calls a file authors, run on Invoke.

#include "engine/scene/authored_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/assets/content_fixture.h"
#include "tests/support/log_capture.h"

namespace assets_test {
namespace {

// Shared record of who was called and in what order. It outlives each test, which is why the
// fixture clears it.
std::vector<std::string> rung;

class Bell final : public engine::Component {
 public:
  // Registering the method under a name is what lets an event in a content file call it.
  static void Describe(engine::TypeBuilder<Bell>& t) { t.Method<&Bell::Ring>("Ring"); }
  // Notes the owner's name at the moment of the call, so a test can rename an object and see which
  // copy was rung.
  void Ring() { rung.push_back(Owner().Name()); }
};

class Rope final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Rope>& t) { t.Field<&Rope::onPull>("onPull"); }
  engine::AuthoredEvent onPull;
};

struct Listener {
  void OnPull() { rung.push_back("listener"); }
};

// The rope rings the child's bell, then the root's.
const char* kBelfry = R"({"template": {
  "name": "Belfry", "components": [{"type": "Bell", "id": "big"},
    {"type": "Rope", "fields": {"onPull": {"calls": [{"target": {"ref": "small"}, "method": "Ring"},
                                                     {"target": {"ref": "big"}, "method": "Ring"}]}}}],
  "children": [{"name": "Tower", "components": [{"type": "Bell", "id": "small"}]}]
}})";

class AuthoredEvents : public ContentTest {
 protected:
  AuthoredEvents() {
    // Both types must be registered before Belfry() loads a file that names them.
    engine::Registry().Add<Bell>();
    engine::Registry().Add<Rope>();
    rung.clear();
  }

  // Writes the text as a content file, loads it as a template and returns a fresh instance, never
  // the template's own root.
  engine::SceneObject& Belfry(const char* text = kBelfry) {
    Write("Resources/Belfry.json", text);
    const engine::Ref<engine::SceneObject> root = resources_.LoadTemplate("Belfry");
    // EXPECT rather than ASSERT, because a fatal assertion can be used only in a function that
    // returns void.
    EXPECT_TRUE(root);
    return runtime_.Instantiate(*root);
  }
};

TEST_F(AuthoredEvents, ACloneCallsItsOwnComponentsInOrderThenTheListeners) {
  engine::SceneObject& belfry = Belfry();
  // Renamed after cloning: had the calls kept pointing at the template's bells, the record would
  // read "Tower" and "Belfry" instead of the new names.
  belfry.SetName("Clone");
  belfry.Find("Tower")->SetName("CloneTower");
  Listener listener;
  Rope& rope = *belfry.GetComponent<Rope>();
  rope.onPull.AddListener(engine::Listener<>::Bind(&listener, &Listener::OnPull));

  rope.onPull.Invoke();
  EXPECT_EQ(rung, (std::vector<std::string>{"CloneTower", "Clone", "listener"}));
}

TEST_F(AuthoredEvents, ACopyTakesTheCallsButNotTheListeners) {
  Rope& rope = *Belfry().GetComponent<Rope>();
  Listener listener;
  rope.onPull.AddListener(engine::Listener<>::Bind(&listener, &Listener::OnPull));

  engine::AuthoredEvent copy = rope.onPull;
  copy.Invoke();
  // No "listener" entry: the copy holds the calls from the file, while the listener added in code
  // stays with the original event.
  EXPECT_EQ(rung, (std::vector<std::string>{"Tower", "Belfry"}));
}

TEST_F(AuthoredEvents, AMissingMethodIsNamedAndTheOtherCallsStillRun) {
  engine::SceneObject& belfry = Belfry(R"({"template": {
    "name": "Belfry", "components": [{"type": "Bell", "id": "big"},
      {"type": "Rope", "fields": {"onPull": {"calls": [{"target": {"ref": "big"}, "method": "Rnig"},
                                                       {"target": {"ref": "big"}, "method": "Ring"}]}}}]
  }})");
  // The error must name the component type, the object and the misspelt method. It is expected
  // just before Invoke, after the content has been loaded.
  test_support::ExpectErrorLog("Bell on \"Belfry\" has no method \"Rnig\" an event can call");
  belfry.GetComponent<Rope>()->onPull.Invoke();
  EXPECT_EQ(rung, (std::vector<std::string>{"Belfry"}));
}

TEST_F(AuthoredEvents, ACallToADestroyedComponentIsSkipped) {
  engine::SceneObject& belfry = Belfry();
  // The small bell goes with its object, so the first of the two calls has lost its target. No
  // error is expected for it, and the big bell must still ring.
  runtime_.Destroy(*belfry.Find("Tower"));
  belfry.GetComponent<Rope>()->onPull.Invoke();
  EXPECT_EQ(rung, (std::vector<std::string>{"Belfry"}));
}

}  // namespace
}  // namespace assets_test
