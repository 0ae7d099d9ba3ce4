/*
 * Checks that UI components and image fields can be found by the names content uses, and that a
 * cloned button is independent of its template. The first test asks the type registry; the second
 * builds a button, clones it and compares the two.
 */
#include "engine/ui/ui_types.h"

#include <gtest/gtest.h>

#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

TEST(UiTypes, ComponentsAreNamedForContent) {
  // Registration comes first, because the lookups below read the registry.
  engine::RegisterUiTypes();
  for (const char* name : {"Canvas", "RectTransform", "CanvasGroup", "RectClip", "Image", "Text", "Font", "Button",
                           "Toggle", "ScrollList", "HorizontalLayoutGroup", "VerticalLayoutGroup"}) {
    EXPECT_NE(engine::Registry().Find(name), nullptr) << name;
  }
  const engine::TypeInfo* image = engine::Registry().Find("Image");
  ASSERT_NE(image, nullptr);
  for (const char* field : {"color", "raycastTarget", "sprite", "fillAmount", "fillMethod"}) {
    EXPECT_NE(image->FindField(field), nullptr) << field;
  }
}

class UiInstantiate : public ui_test::UiFixture {};

// Panels are made from templates: the clone must keep the layout and point its
// button at its own graphic.
TEST_F(UiInstantiate, ClonedButtonKeepsItsRectAndTargetsItsOwnGraphic) {
  engine::Image& image = Box("Play", {100, -300}, {300, 120});
  auto& button = image.Owner().AddComponent<engine::Button>();
  // Points at the template's own image, so a clone that merely copied the reference would still
  // change the template.
  button.targetGraphic = &image;
  engine::SceneObject& clone = runtime.Instantiate(image.Owner(), {.parent = &canvasObject});
  // The clone's rectangle is compared only after layout has run on the canvas they share.
  canvas.UpdateLayout();
  auto* cloneButton = clone.GetComponent<engine::Button>();
  ASSERT_NE(cloneButton, nullptr);
  EXPECT_EQ(cloneButton->targetGraphic.Get(), clone.GetComponent<engine::Image>());
  EXPECT_EQ(clone.GetComponent<engine::RectTransform>()->WorldRect(), image.Rect().WorldRect());
}

}  // namespace
