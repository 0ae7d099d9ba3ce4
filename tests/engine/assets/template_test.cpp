/*
 * Loads templates, which are object trees kept apart from the live scene, and checks the copies
 * made from them. Resources builds a template once under the runtime's Templates scene and gives
 * the same root for later loads. Copies come from Instantiate at run time, or from an instance
 * entry inside another template's file. The point checked throughout is where references lead:
 * inside a copy they must point to that copy's own objects, and never back into the template.
 */
#include <gtest/gtest.h>

#include "tests/engine/assets/content_fixture.h"
#include "tests/engine/assets/fixture_types.h"
#include "tests/support/log_capture.h"

namespace assets_test {
namespace {

// A root whose Mover points at its child; the child's components point back.
const char* kRig = R"({"template": {
  "name": "Rig", "layer": 3, "tags": ["Rig"],
  "components": [{"type": "Mover", "id": "rootMover",
                  "fields": {"speed": 4, "target": {"ref": "arm"}, "buddy": {"ref": "arm"}}}],
  "children": [{"name": "Arm", "id": "arm", "transform": {"position": [0, 1, 0]},
                "components": [{"type": "Marker", "fields": {"mover": {"ref": "rootMover"}}},
                               {"type": "Mover", "fields": {"buddy": {"ref": "rootMover"}}}]}]
}})";

// The rig file is written before each test. Nothing is loaded yet, so a test can still add files
// that refer to it.
class AssetsTemplate : public ContentTest {
 protected:
  AssetsTemplate() { Write("Resources/Rigs/Rig.json", kRig); }
};

TEST_F(AssetsTemplate, IsHeldInTemplatesInactiveWithItsReferencesResolved) {
  const engine::Ref<engine::SceneObject> root = resources_.LoadTemplate("Rigs/Rig");
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->IsTemplate());
  EXPECT_FALSE(root->ActiveInHierarchy());
  EXPECT_EQ(root->Name(), "Rig");
  EXPECT_EQ(root->Layer(), 3);
  EXPECT_TRUE(root->HasTag("Rig"));
  // The child hangs below the rig's root, so one file adds one root.
  ASSERT_EQ(runtime_.Templates().Roots().size(), 1u);

  engine::SceneObject* arm = root->Find("Arm");
  ASSERT_TRUE(arm);
  EXPECT_EQ(arm->GetTransform().LocalPosition(), engine::Vec3(0, 1, 0));
  Mover* rootMover = root->GetComponent<Mover>();
  ASSERT_TRUE(rootMover);
  EXPECT_EQ(rootMover->awakeCalls, 0);  // templates are never active
  EXPECT_EQ(rootMover->target.Get(), arm);
  EXPECT_EQ(rootMover->buddy.Get(), arm->GetComponent<Mover>());  // an object id takes its first Mover
  EXPECT_EQ(arm->GetComponent<Marker>()->mover.Get(), rootMover);

  EXPECT_EQ(resources_.LoadTemplate("Rigs/Rig").Get(), root.Get());  // cached
  EXPECT_EQ(runtime_.Templates().Roots().size(), 1u);
}

// The template's references point to its own arm and Mover. In the clone they must lead to the
// matching objects of the clone, or the clone would drive the template.
TEST_F(AssetsTemplate, InstantiatedCloneRefersIntoItself) {
  const engine::Ref<engine::SceneObject> root = resources_.LoadTemplate("Rigs/Rig");
  ASSERT_TRUE(root);
  engine::SceneObject& clone = runtime_.Instantiate(*root);

  EXPECT_TRUE(clone.ActiveInHierarchy());
  EXPECT_FALSE(clone.IsTemplate());
  engine::SceneObject* arm = clone.Find("Arm");
  ASSERT_TRUE(arm);
  Mover* mover = clone.GetComponent<Mover>();
  ASSERT_TRUE(mover);
  EXPECT_EQ(mover->awakeCalls, 1);
  // The copied speed was in place before Awake ran on the clone.
  EXPECT_EQ(mover->speedAtAwake, 4.0f);
  EXPECT_EQ(mover->target.Get(), arm);
  EXPECT_EQ(mover->buddy.Get(), arm->GetComponent<Mover>());
  EXPECT_EQ(arm->GetComponent<Marker>()->mover.Get(), mover);
  // The template keeps pointing into itself.
  EXPECT_EQ(root->GetComponent<Mover>()->target.Get(), root->Find("Arm"));
}

TEST_F(AssetsTemplate, LoadsAComponentOnItsRoot) {
  const engine::Ref<Mover> mover = resources_.LoadTemplate<Mover>("Rigs/Rig");
  ASSERT_TRUE(mover);
  EXPECT_EQ(&mover->Owner(), resources_.LoadTemplate("Rigs/Rig").Get());

  // Arm has a Marker, but the search covers the root alone, so this load fails.
  test_support::ExpectErrorLog(FileName("Resources/Rigs/Rig.json") + ": the template's root has no Marker");
  EXPECT_FALSE(resources_.LoadTemplate<Marker>("Rigs/Rig"));
}

// The type of the field decides what a template reference gives: a SceneObject field takes the
// root, and a Mover field takes the Mover on that root.
TEST_F(AssetsTemplate, ReferencesToATemplateTakeItsRootOrAComponentOnIt) {
  Write("Resources/T.json", R"({"asset": "Tuning", "fields": {"target": {"template": "Rigs/Rig"}}})");
  // Holder has no name and refers to itself, so its own path has to resolve while it is still
  // being built.
  Write("Resources/Holder.json", R"({"template": {"components": [
      {"type": "Marker", "fields": {"mover": {"template": "Rigs/Rig"}}},
      {"type": "Mover", "fields": {"target": {"template": "Holder"}}}]}})");

  const auto tuning = resources_.Load<Tuning>("T");
  const engine::Ref<engine::SceneObject> rig = resources_.LoadTemplate("Rigs/Rig");
  ASSERT_TRUE(tuning && rig);
  EXPECT_EQ(tuning->target.Get(), rig.Get());

  const engine::Ref<engine::SceneObject> holder = resources_.LoadTemplate("Holder");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->Name(), "Holder");  // a root without a name takes the file's
  EXPECT_EQ(holder->GetComponent<Marker>()->mover.Get(), rig->GetComponent<Mover>());
  EXPECT_EQ(holder->GetComponent<Mover>()->target.Get(), holder.Get());  // a template may refer to itself
}

TEST_F(AssetsTemplate, ThatDoesNotLoadIsReportedOnce) {
  // The text lacks its last closing brace.
  Write("Resources/Broken.json", R"({"template": [])");
  test_support::ExpectErrorLog(FileName("Resources/Broken.json") + ": is not valid JSON");
  EXPECT_FALSE(resources_.LoadTemplate("Broken"));
  // Gives nothing again, and adds no second error line.
  EXPECT_FALSE(resources_.LoadTemplate("Broken"));
  // A failed load leaves no half-built root behind.
  EXPECT_TRUE(runtime_.Templates().Roots().empty());
}

// A track piece holding two copies of the rig: one as authored, one moved,
// renamed and retuned, which the piece's own Marker points at.
const char* kPiece = R"({"template": {
  "name": "Piece",
  "components": [{"type": "Marker", "fields": {"mover": {"ref": "second"}}}],
  "children": [
    {"instance": "Rigs/Rig"},
    {"instance": "Rigs/Rig", "id": "second", "name": "Moved", "transform": {"position": [2, 0, 5]},
     "overrides": [{"type": "Mover", "fields": {"speed": 9}}]}]
}})";

TEST_F(AssetsTemplate, AnInstanceIsACopyOfTheTemplateThatItsFileCanMoveRetuneAndReferTo) {
  Write("Resources/Piece.json", kPiece);
  const engine::Ref<engine::SceneObject> piece = resources_.LoadTemplate("Piece");
  ASSERT_TRUE(piece);
  ASSERT_EQ(piece->Children().size(), 2u);
  // Children keep the order of the file, so the unchanged copy is first.
  const engine::SceneObject& plain = *piece->Children()[0];
  const engine::SceneObject& moved = *piece->Children()[1];
  EXPECT_EQ(plain.Name(), "Rig");  // the template's own name, pose and fields where the instance sets none
  EXPECT_EQ(plain.Layer(), 3);
  EXPECT_EQ(plain.GetComponent<Mover>()->speed, 4.0f);
  EXPECT_EQ(moved.Name(), "Moved");
  EXPECT_EQ(moved.GetTransform().LocalPosition(), engine::Vec3(2, 0, 5));
  EXPECT_EQ(moved.GetComponent<Mover>()->speed, 9.0f);
  // The id second names the copy's root object, and the Marker's field takes the Mover on it.
  EXPECT_EQ(piece->GetComponent<Marker>()->mover.Get(), moved.GetComponent<Mover>());
  // References inside each copy point into that copy; the rig is loaded once.
  EXPECT_EQ(moved.GetComponent<Mover>()->target.Get(), moved.Find("Arm"));
  // The override changed the copy alone; the template still has the authored speed of 4.
  EXPECT_EQ(resources_.LoadTemplate("Rigs/Rig")->GetComponent<Mover>()->speed, 4.0f);
  // The two roots are Piece and Rig. The copies count as children of Piece.
  EXPECT_EQ(runtime_.Templates().Roots().size(), 2u);

  engine::SceneObject& live = runtime_.Instantiate(*piece);
  // The copies become live with the piece, and their Movers wake once.
  for (const auto& child : live.Children()) EXPECT_EQ(child->GetComponent<Mover>()->awakeCalls, 1);
}

TEST_F(AssetsTemplate, AnInstanceThatCannotBeMadeIsOneErrorLineAndTheRestOfTheFileLoads) {
  // Each child is a faulty instance entry, paired with a part of the error it must cause. Even an
  // empty components list is refused, and an instance of Holder within Holder is caught instead of
  // nesting without end.
  const struct {
    const char* child;
    const char* error;
  } cases[] = {
      {R"({"instance": 7})", "field \"instance\" of object \"Holder/Object\": expected a template's resource path"},
      {R"({"instance": "Rigs/Rig", "components": []})",
       "an instance takes only name, id, active, transform and overrides"},
      {R"({"instance": "Rigs/Rig", "overrides": [{"type": "Marker"}]})", "the copy's root has no Marker"},
      {R"({"instance": "Holder"})", "the template \"Holder\" would contain itself"},
      {R"({"instance": "Rigs/Missing"})", "Missing.json"},
  };
  for (const auto& c : cases) {
    // Resources caches by path, and Holder.json is rewritten for each case. A new runtime makes
    // sure the new text is read. The rig file is still found, because the content root is the
    // fixture's folder.
    engine::Runtime runtime;
    engine::Resources& resources = engine::Resources::Of(runtime);
    resources.SetContentRoot(root_);
    // The good sibling comes after the faulty entry, so finding it shows that the loader went on.
    Write("Resources/Holder.json",
          std::string(R"({"template": {"children": [)") + c.child + R"(, {"name": "After"}]}})");
    // Drops the lines of earlier cases, so the counts below cover this case alone.
    test_support::ClearLog();
    test_support::ExpectErrorLog(c.error);
    const engine::Ref<engine::SceneObject> holder = resources.LoadTemplate("Holder");
    ASSERT_TRUE(holder) << c.child;
    EXPECT_TRUE(holder->Find("After")) << c.child;
    // The two counts work together: there is exactly one error, and it is the expected one.
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 1) << c.child;
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error, c.error), 1) << c.child;
  }
}

}  // namespace
}  // namespace assets_test
