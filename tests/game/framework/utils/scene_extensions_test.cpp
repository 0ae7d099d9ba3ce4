// Layer masks and the component and transform helpers over a small scene tree.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "game/framework/utils/component_extensions.h"
#include "game/framework/utils/extensions/transform_extensions.h"
#include "game/framework/utils/layer_mask_extensions.h"
#include "game/framework/utils/transform_extensions.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

struct MaskCase {
  std::vector<int> layers;
  engine::LayerMask mask;
};

// An empty list would print nothing and leave its case without a name, hence "none".
void PrintTo(const MaskCase& c, std::ostream* out) {
  if (c.layers.empty()) *out << "none";
  for (std::size_t i = 0; i < c.layers.size(); ++i) *out << (i ? "_" : "") << c.layers[i];
}

class FrameworkLayerMasks : public testing::TestWithParam<MaskCase> {};

// Bits are combined, not added: {9, 9} still gives 0x200, and {3, 9} gives 8 + 512 = 0x208. In
// {-1, 32, 5} only 5 counts, which leaves 0x20. The excluding mask is the exact complement, so an
// empty list there selects all 32 layers.
TEST_P(FrameworkLayerMasks, SetOneBitPerLayerAndSkipNumbersOutsideTheRange) {
  EXPECT_EQ(PelkoBase::LayerMaskHelper::GetMask(GetParam().layers), GetParam().mask);
  EXPECT_EQ(PelkoBase::LayerMaskHelper::GetMaskExcluding(GetParam().layers), ~GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(Layers, FrameworkLayerMasks,
                         testing::Values(MaskCase{{}, 0u}, MaskCase{{0}, 1u}, MaskCase{{3, 9}, 0x208u},
                                         MaskCase{{31}, 0x80000000u}, MaskCase{{9, 9}, 0x200u},
                                         MaskCase{{-1, 32, 5}, 0x20u}),
                         test_support::PrintedName());

// 41 is 32 + 9, so its low five bits are 9 and the mask is 1 << 9 = 512. A stored 0 means layer 0
// and gives 1, not an empty mask.
TEST(FrameworkLayerMaskExtensions, MaskReadsTheStoredValueAsALayerNumber) {
  EXPECT_EQ(PelkoBase::LayerMaskExtensions::Mask(9), 512u);
  EXPECT_EQ(PelkoBase::LayerMaskExtensions::Mask(41), 512u);  // only the low five bits count
  EXPECT_EQ(PelkoBase::LayerMaskExtensions::Mask(0), 1u);
}

// Two empty component types are enough, because the lookups below tell components apart by type
// alone.
class Tag final : public engine::Component {};
class Other final : public engine::Component {};

// Root [Tag] with children A [Tag], B (none), C (inactive) [Tag], and A's child Deep [Other].
class FrameworkSceneExtensions : public testing::Test {
 protected:
  // Members are initialized in the order of their declaration, so the runtime must come first,
  // root before its children, and A before Deep.
  FrameworkSceneExtensions()
      : root(runtime.CreateObject("Root")),
        a(runtime.CreateChild(root, "A")),
        b(runtime.CreateChild(root, "B")),
        c(runtime.CreateChild(root, "C")),
        deep(runtime.CreateChild(a, "Deep")) {
    rootTag = &root.AddComponent<Tag>();
    aTag = &a.AddComponent<Tag>();
    cTag = &c.AddComponent<Tag>();
    deepOther = &deep.AddComponent<Other>();
    c.SetActive(false);
  }

  engine::Runtime runtime;
  engine::SceneObject& root;
  engine::SceneObject& a;
  engine::SceneObject& b;
  engine::SceneObject& c;
  engine::SceneObject& deep;
  Tag* rootTag;
  Tag* aTag;
  Tag* cTag;
  Other* deepOther;
};

// Only one level is searched: the root's own Tag is left out, B has none and is skipped, and C
// counts although it is inactive. Deep's Other lies two levels down, so the second lookup is
// empty.
TEST_F(FrameworkSceneExtensions, DirectChildrenGiveTheirFirstComponentActiveOrNot) {
  EXPECT_EQ(PelkoBase::ComponentExtensions::GetComponentsInDirectChildren<Tag>(*rootTag),
            (std::vector<Tag*>{aTag, cTag}));
  EXPECT_TRUE(PelkoBase::ComponentExtensions::GetComponentsInDirectChildren<Other>(*rootTag).empty());
}

TEST_F(FrameworkSceneExtensions, TryGetInChildrenAndParentSearchActiveObjectsOnly) {
  Other* other = nullptr;
  // The only Other sits on Deep, a grandchild of the root, so this search goes below the direct
  // children.
  EXPECT_TRUE(PelkoBase::ComponentExtensions::TryGetComponentInChildren(*rootTag, other));
  EXPECT_EQ(other, deepOther);

  deep.SetActive(false);
  EXPECT_FALSE(PelkoBase::ComponentExtensions::TryGetComponentInChildren(*rootTag, other));
  // A failed search overwrites the result of the earlier one with null instead of leaving the old
  // pointer in place.
  EXPECT_EQ(other, nullptr);

  Tag* tag = nullptr;
  EXPECT_TRUE(PelkoBase::ComponentExtensions::TryGetComponentInParent(*aTag, tag));
  EXPECT_EQ(tag, aTag);  // the object itself comes first
  Other* above = nullptr;
  // Other exists only on Deep, below A, so an upward search from A must not find it.
  EXPECT_FALSE(PelkoBase::ComponentExtensions::TryGetComponentInParent(*aTag, above));
}

TEST_F(FrameworkSceneExtensions, CompareLayerAndSetLayerRecursiveReachInactiveDescendants) {
  PelkoBase::TransformExtensions::SetLayerRecursive(root.GetTransform(), 7);
  // The object's name is added to the message, since one loop checks all five objects.
  for (engine::SceneObject* object : {&root, &a, &b, &c, &deep}) EXPECT_EQ(object->Layer(), 7) << object->Name();
  EXPECT_TRUE(PelkoBase::ComponentExtensions::CompareLayer(*cTag, 7));
  // 1 << 7 is 128, which as a layer number does not equal 7.
  EXPECT_FALSE(PelkoBase::ComponentExtensions::CompareLayer(*cTag, 1 << 7));  // a number, not a mask

  test_support::ExpectErrorLog("Layer 32 for the tree of \"Root\" is outside 0..31");
  PelkoBase::TransformExtensions::SetLayerRecursive(root.GetTransform(), 32);
  // A layer outside the range changes nothing, so the 7 from the first call is still there.
  EXPECT_EQ(deep.Layer(), 7);
}

// A renderer is reached when its object is active in the hierarchy, whether
// the renderer itself is enabled or not; an inactive subtree keeps its layer.
TEST_F(FrameworkSceneExtensions, SetSortingLayerRecursiveNamesTheRenderersOfActiveObjects) {
  // Sets whether the renderer is enabled apart from whether its object is active: B has a disabled
  // renderer on an active object, C an enabled one on an inactive object.
  struct Case {
    engine::SceneObject* object;
    bool enabled;
    const char* expected;
  };
  const Case cases[] = {
      {&root, true, "Overlay"}, {&b, false, "Overlay"}, {&deep, true, "Overlay"}, {&c, true, "Default"}};
  std::vector<engine::MeshRenderer*> renderers;
  for (const Case& each : cases) {
    // Pointers are stored in the order of the cases, so the same index finds both the renderer and
    // its expected name further down.
    renderers.push_back(&each.object->AddComponent<engine::MeshRenderer>());
    renderers.back()->SetEnabled(each.enabled);
  }
  PelkoBase::TransformExtensions::SetSortingLayerRecursive(root.GetTransform(), "Overlay");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(renderers[i]->sortingLayerName, cases[i].expected) << cases[i].object->Name();
  }
}

TEST_F(FrameworkSceneExtensions, FindTakesANameOrAPathBelowTheTransform) {
  EXPECT_EQ(PelkoBase::TransformExtensions::Find<Other>(root.GetTransform(), "A/Deep"), deepOther);
  EXPECT_EQ(PelkoBase::TransformExtensions::Find<Tag>(root.GetTransform(), "C"), cTag);
  // B exists but has no Tag; the result is null, just as for a name that is not there at all.
  EXPECT_EQ(PelkoBase::TransformExtensions::Find<Tag>(root.GetTransform(), "B"), nullptr);
  EXPECT_EQ(PelkoBase::TransformExtensions::Find<Tag>(root.GetTransform(), "Missing"), nullptr);
}

TEST_F(FrameworkSceneExtensions, SetLocalScaleXKeepsTheOtherAxes) {
  a.GetTransform().SetLocalScale({2, 3, 4});
  PelkoBase::TransformExtensions::SetLocalScaleX(a.GetTransform(), 5);
  EXPECT_EQ(a.GetTransform().LocalScale(), engine::Vec3(5, 3, 4));
}

TEST_F(FrameworkSceneExtensions, DestroyChildrenTakesEveryChildAtTheEndOfTheFrame) {
  // Taken while the objects are alive, so that the loop below can see them expire. Deep is no
  // direct child of the root and goes together with A.
  const engine::Ref<engine::SceneObject> refs[] = {a, b, c, deep};
  Utils::Extensions::TransformExtensions::DestroyChildren(root.GetTransform());
  for (const auto& ref : refs) EXPECT_FALSE(ref);
  // The references already read as empty, yet the child list is untouched until the frame ends, so
  // code running in the same frame must not take the count for the number of live children.
  EXPECT_EQ(root.ChildCount(), 3u);  // still held until the frame ends

  runtime.RunFrames(1);
  EXPECT_EQ(root.ChildCount(), 0u);
  // Only the children go; the root itself stays alive.
  EXPECT_TRUE(engine::Ref<engine::SceneObject>(root));
}

}  // namespace
