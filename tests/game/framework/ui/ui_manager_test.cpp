/*
 * Tests how the UI manager creates, shows, hides and orders panels and overlays from a list of
 * templates. Start wires the list, content root and offset while the root object is inactive, then
 * activates it so that start-up finds them; tests that need other wiring repeat those steps
 * themselves. The panels report Show and Hide through one global pointer to the fixture's log.
 * Results are read from that log, from visibility and from sibling indices, which give the drawing
 * order.
 */
#include "game/framework/ui/ui_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "tests/support/log_capture.h"

namespace {

using PelkoBase::BasePanel;
using PelkoBase::UiManager;

// The manager creates the panels itself, so a test cannot hand them a log; they reach it through
// this pointer. It is valid only between SetUp and TearDown, and a named panel must not be shown
// or hidden outside that span.
std::vector<std::string>* calls = nullptr;

// Each letter yields a separate type, which the manager's lookup by type needs, and also the
// label: NamedPanel<'A'> logs "A.Show" and "A.Hide".
template <char... Letters>
struct NamedPanel : BasePanel {
  static std::string Label() { return std::string{Letters...}; }
  void Show() override {
    calls->push_back(Label() + ".Show");
    BasePanel::Show();
  }
  void Hide() override {
    calls->push_back(Label() + ".Hide");
    BasePanel::Hide();
  }
};
using PanelA = NamedPanel<'A'>;
using PanelB = NamedPanel<'B'>;
using Popup = NamedPanel<'P'>;
using Untemplated = NamedPanel<'U'>;
// Inherits the label too, so it logs as "A"; it exists to tell an exact type match from a match on
// the base class.
struct SpecialA : PanelA {};

// Hiding it opens the popup: the case HideAllOverlays must survive.
struct Nag : BasePanel {
  void Hide() override {
    calls->push_back("Nag.Hide");
    // Opens the popup before its own hiding is finished, so the manager's set of overlays grows
    // while the manager is walking it.
    UiManager::Instance()->ShowOverlay<Popup>();
    BasePanel::Hide();
  }
};

class FrameworkUiManager : public testing::Test {
 protected:
  engine::Runtime runtime;
  std::vector<std::string> log;
  std::shared_ptr<PelkoBase::UiElementsCollection> elements = std::make_shared<PelkoBase::UiElementsCollection>();
  std::shared_ptr<PelkoBase::FloatValue> offset = std::make_shared<PelkoBase::FloatValue>();
  // The initializer uses runtime, so this member must stay declared after it.
  engine::SceneObject& root = runtime.CreateObject("UI");
  engine::RectTransform* content = nullptr;
  UiManager* ui = nullptr;

  void SetUp() override {
    calls = &log;
    // The order matters: one test picks PanelB's template by its index, 1.
    AddTemplate<PanelA>("PanelA");
    AddTemplate<PanelB>("PanelB");
    AddTemplate<Popup>("Popup");
    AddTemplate<SpecialA>("SpecialA");
    AddTemplate<Nag>("Nag");
    root.AddComponent<engine::Canvas>();
    content = &runtime.CreateChild(root, "Content").AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta make the content fill its parent.
    content->SetAnchors({0, 0}, {1, 1});
    content->SetSizeDelta({0, 0});
  }
  void TearDown() override { calls = nullptr; }

  template <class T>
  T& AddTemplate(const std::string& name) {
    // Templates live under the runtime's template object, apart from the content root where the
    // manager puts the instances it creates.
    engine::SceneObject& object = runtime.CreateObject(name, &runtime.Templates());
    T& panel = object.AddComponent<T>();
    elements->panels.emplace_back(&panel);
    return panel;
  }
  // The manager's fields are authored: set them before its creation step runs.
  UiManager& Start() {
    root.SetActive(false);
    ui = &root.AddComponent<UiManager>();
    ui->uiElements = elements;
    ui->content = content;
    ui->contentOffset = offset;
    root.SetActive(true);
    // Drops whatever start-up may have logged, so that tests see only their own calls.
    log.clear();
    return *ui;
  }
  // Hands over the log and leaves it empty, so each check covers just the calls since the previous
  // one. Tests also call it merely to discard entries.
  std::vector<std::string> Calls() { return std::exchange(log, {}); }
  int IndexOf(const BasePanel* panel) const { return panel->Owner().SiblingIndex(); }
};

TEST_F(FrameworkUiManager, ShowingAPanelHidesTheCurrentOneAndDrawsItFirst) {
  Start();
  PanelA* a = ui->ShowPanel<PanelA>();
  ASSERT_NE(a, nullptr);
  // With an overlay already present, a new panel simply appended would come after it; index 0
  // below shows that panels are moved to the front of the child list.
  ui->ShowOverlay<Popup>();
  Calls();
  PanelB* b = ui->ShowPanel<PanelB>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Hide", "B.Show"}));
  EXPECT_EQ(ui->GetCurrentPanel(), b);
  EXPECT_FALSE(a->IsVisible());
  EXPECT_EQ(IndexOf(b), 0);
  EXPECT_EQ(&b->Owner().Parent()->GetTransform(), &content->GetTransform());
}

TEST_F(FrameworkUiManager, ShowingTheCurrentPanelAgainHidesThenShowsIt) {
  Start();
  PanelA* a = ui->ShowPanel<PanelA>();
  Calls();
  // The same instance is reused, but it still goes through a full hide and show instead of being
  // left alone.
  EXPECT_EQ(ui->ShowPanel<PanelA>(), a);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Hide", "A.Show"}));
  EXPECT_TRUE(a->IsVisible());
}

TEST_F(FrameworkUiManager, OverlaysLeaveTheCurrentPanelAndKeepTheirDrawingPlace) {
  Start();
  PanelA* a = ui->ShowPanel<PanelA>();
  Popup* popup = ui->ShowOverlay<Popup>();
  ASSERT_NE(popup, nullptr);
  PanelA* current = nullptr;
  EXPECT_TRUE(ui->TryGetCurrentPanel(current));
  EXPECT_EQ(current, a);
  EXPECT_TRUE(a->IsVisible());
  ui->ShowPanel<PanelB>();
  // Measured after the panel switch, since showing a panel reorders the children; from here only
  // the overlay's own hide and show could move it.
  const int place = IndexOf(popup);
  ui->HideOverlay<Popup>();
  EXPECT_FALSE(popup->IsVisible());
  ui->ShowOverlay<Popup>();
  EXPECT_EQ(IndexOf(popup), place);
}

TEST_F(FrameworkUiManager, MissingTemplateIsLoggedAndChangesNothing) {
  Start();
  PanelA* a = ui->ShowPanel<PanelA>();
  Calls();
  test_support::ExpectErrorLog("does not exist in list");
  EXPECT_EQ(ui->ShowPanel<Untemplated>(), nullptr);
  EXPECT_TRUE(test_support::LogContains(
      engine::LogLevel::Error,
      "Panel of type " + engine::DemangledName(typeid(Untemplated)) + " does not exist in list"));
  // The template is looked up before the current panel is touched, so a failed call leaves that
  // panel visible and logs no Hide.
  EXPECT_EQ(ui->GetCurrentPanel(), a);
  EXPECT_TRUE(a->IsVisible());
  EXPECT_TRUE(Calls().empty());
  // A second expectation is needed because showing a missing overlay logs an error as well.
  test_support::ExpectErrorLog("does not exist in list");
  EXPECT_EQ(ui->ShowOverlay<Untemplated>(), nullptr);
  ui->CacheOverlay<Untemplated>();  // silent
  ui->HideOverlay<Untemplated>();
  ui->PushOverlayToFront<Untemplated>();
  Untemplated* none = nullptr;
  EXPECT_FALSE(ui->TryGetOverlay(none));
  EXPECT_FALSE(ui->TryGetPanel(none));
}

TEST_F(FrameworkUiManager, CachedOverlayIsCreatedOnceAndHidden) {
  Start();
  ui->CacheOverlay<Popup>();
  Popup* cached = nullptr;
  ASSERT_TRUE(ui->TryGetOverlay(cached));
  EXPECT_FALSE(cached->IsVisible());
  // Counted once the overlay exists; the same count after caching and showing it again proves that
  // no second instance was made.
  const std::size_t children = content->Owner().ChildCount();
  ui->CacheOverlay<Popup>();
  EXPECT_EQ(ui->ShowOverlay<Popup>(), cached);
  EXPECT_EQ(content->Owner().ChildCount(), children);
  EXPECT_TRUE(cached->IsVisible());
}

TEST_F(FrameworkUiManager, CurrentPanelMatchesItsExactTypeOnly) {
  Start();
  ui->ShowPanel<SpecialA>();
  PanelA* base = nullptr;
  SpecialA* exact = nullptr;
  // A SpecialA is also a PanelA, yet asking for the base type fails and leaves the pointer null.
  EXPECT_FALSE(ui->TryGetCurrentPanel(base));
  EXPECT_EQ(base, nullptr);
  EXPECT_TRUE(ui->TryGetCurrentPanel(exact));
}

TEST_F(FrameworkUiManager, OneTemplateGivesSeparatePanelAndOverlay) {
  Start();
  PanelA* panel = ui->ShowPanel<PanelA>();
  // Panels and overlays are kept apart, so the overlay request does not find the existing panel
  // and creates a second instance from the same template.
  PanelA* overlay = ui->ShowOverlay<PanelA>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(overlay, nullptr);
  EXPECT_NE(panel, overlay);
  PanelA* found = nullptr;
  ASSERT_TRUE(ui->TryGetOverlay(found));
  EXPECT_EQ(found, overlay);
  EXPECT_EQ(IndexOf(overlay), 1) << "a new instance becomes the last child";
}

TEST_F(FrameworkUiManager, ShowPanelByInstanceOnlyForCreatedPanels) {
  Start();
  PanelA* a = ui->ShowPanel<PanelA>();
  PanelB* b = ui->ShowPanel<PanelB>();
  Popup* overlay = ui->ShowOverlay<Popup>();
  Calls();
  // Passing an instance does not create or convert anything: the popup exists, but not as a panel,
  // so the call is ignored and the current panel stays.
  ui->ShowPanel(*overlay);  // an overlay is no created panel
  EXPECT_TRUE(Calls().empty());
  ui->ShowPanel(*a);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"B.Hide", "A.Show"}));
  EXPECT_EQ(ui->GetCurrentPanel(), a);
  EXPECT_FALSE(b->IsVisible());
}

TEST_F(FrameworkUiManager, PushOverlayToFrontDrawsItAboveAll) {
  Start();
  Popup* popup = ui->ShowOverlay<Popup>();
  ui->ShowOverlay<PanelB>();
  ui->ShowPanel<PanelA>();
  ui->PushOverlayToFront<Popup>();
  // Three screens exist by now, with the panel at index 0, so the popup has to end at index 2,
  // after the overlay that was opened later.
  EXPECT_EQ(IndexOf(popup), static_cast<int>(content->Owner().ChildCount()) - 1);
}

TEST_F(FrameworkUiManager, HideAllOverlaysSurvivesAHideThatOpensAnotherOverlay) {
  Start();
  ui->ShowOverlay<Nag>();
  ui->ShowOverlay<PanelB>();
  Calls();
  ui->HideAllOverlays();
  // The walk goes on to PanelB after the popup opens, but does not hide the popup; that takes the
  // second HideAllOverlays below.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Nag.Hide", "P.Show", "B.Hide"}));
  Popup* popup = nullptr;
  ASSERT_TRUE(ui->TryGetOverlay(popup)) << "created during the walk";
  EXPECT_TRUE(popup->IsVisible()) << "left as its creation ended";
  ui->HideAllOverlays();
  EXPECT_FALSE(popup->IsVisible());
}

TEST_F(FrameworkUiManager, ContentOffsetIsPublishedBeforeTheContentMoves) {
  Start();
  struct Probe : engine::Object {
    engine::RectTransform* content;
    // Both start at -1, a value the test never expects, so a callback that did not run cannot pass
    // for a content height of 0.
    float seenY = -1.0f, seenValue = -1.0f;
    void OnOffset(float value) {
      seenValue = value;
      seenY = content->GetTransform().LocalPosition().y;
    }
  } probe;
  probe.content = content;
  offset->AddListener(engine::Listener<float>::Bind(&probe, &Probe::OnOffset));
  ui->SetContentOffset(150.0f);
  EXPECT_EQ(probe.seenValue, 150.0f);
  // The listener was told 150 while the content still stood at 0; the move to 150 comes after the
  // notification.
  EXPECT_EQ(probe.seenY, 0.0f);
  EXPECT_EQ(content->GetTransform().LocalPosition().y, 150.0f);
  runtime.RunFrames(1);
  EXPECT_EQ(content->AnchoredPosition().y, 150.0f) << "the layout keeps the offset";
}

TEST_F(FrameworkUiManager, VisibilityIsRaisedOnEveryCallAndShownOnTheFirstFrame) {
  Start();
  struct Probe : engine::Object {
    std::vector<bool> seen;
    void OnVisible(bool visible) { seen.push_back(visible); }
  } probe;
  ui->VisibilityChanged.AddListener(engine::Listener<bool>::Bind(&probe, &Probe::OnVisible));
  // The canvas has no size until a frame has run.
  EXPECT_EQ(ui->CanvasSize(), engine::Vec2(0.0f));
  runtime.RunFrames(1);
  EXPECT_EQ(probe.seen, (std::vector<bool>{true}));
  EXPECT_EQ(ui->CanvasSize(), engine::Vec2(1080, 1920));
  ui->SetVisible(true);
  ui->SetVisible(false);
  ui->SetVisible(false);
  // The first frame contributes one true and the three calls add true, false, false: repeating a
  // value still raises the event.
  EXPECT_EQ(probe.seen, (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_EQ(ui->Camera(), nullptr);
}

TEST_F(FrameworkUiManager, ElementsSwappedBeforeStartUpAreUsed) {
  auto variant = std::make_shared<PelkoBase::UiElementsCollection>();
  variant->panels.push_back(elements->panels[1]);  // PanelB only
  root.SetActive(false);
  ui = &root.AddComponent<UiManager>();
  ui->uiElements = elements;
  ui->content = content;
  // Replaces the list assigned two lines earlier; this works because the root is still inactive
  // and start-up has not read it.
  ui->SetElements(variant);
  root.SetActive(true);
  EXPECT_NE(ui->ShowPanel<PanelB>(), nullptr);
  test_support::ExpectErrorLog("does not exist in list");
  EXPECT_EQ(ui->ShowPanel<PanelA>(), nullptr);
  ui->SetElements(elements);  // too late: start-up has run
  test_support::ExpectErrorLog("does not exist in list");
  EXPECT_EQ(ui->ShowPanel<PanelA>(), nullptr);
}

TEST_F(FrameworkUiManager, FaultyTemplateListIsLoggedAndTheRestUsed) {
  // Puts an empty entry at the front and, with the next line, a second PanelA at the end, so both
  // faults surround usable templates.
  elements->panels.insert(elements->panels.begin(), engine::Ref<BasePanel>());
  AddTemplate<PanelA>("PanelA again");
  test_support::ExpectErrorLog("is missing");
  test_support::ExpectErrorLog("Two panel templates are of type");
  Start();
  PanelA* a = ui->ShowPanel<PanelA>();
  ASSERT_NE(a, nullptr);
  // The earlier of the two templates wins, and the instance carries its template's name unchanged.
  EXPECT_EQ(a->Owner().Name(), "PanelA");
  EXPECT_NE(ui->ShowPanel<PanelB>(), nullptr);
}

TEST_F(FrameworkUiManager, WithoutContentRootScreensGoUnderTheManager) {
  root.SetActive(false);
  ui = &root.AddComponent<UiManager>();
  // The content field stays null here, although the fixture has a content object; the manager must
  // fall back to its own object as the parent.
  ui->uiElements = elements;
  test_support::ExpectErrorLog("has no content root");
  root.SetActive(true);
  PanelA* a = ui->ShowPanel<PanelA>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Owner().Parent(), &root);
  EXPECT_TRUE(a->IsVisible());
}

}  // namespace
