/*
 * Puts a test banner strip on screen and takes it off again. The first Show builds the objects and
 * keeps references to them; each Show then places the strip and its edge line for the requested
 * side and activates the root. Hide only deactivates the root, so later shows reuse the same
 * objects.
 */
#include "engine/sdk/ad_banner_view.h"

#include "engine/sdk/ad_view_parts.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr Color STRIP{0.12f, 0.14f, 0.19f, 1.0f};
constexpr Color EDGE{0.11f, 0.37f, 0.87f, 1.0f};
constexpr Color BADGE{1.0f, 0.80f, 0.20f, 1.0f};
constexpr Color BADGE_INK{0.12f, 0.14f, 0.19f, 1.0f};
constexpr Color WHITE{1.0f};
constexpr float EDGE_HEIGHT = 6.0f;

}  // namespace

void AdBannerView::Build(Runtime& runtime) {
  SceneObject& root = ad_views::CanvasRoot(runtime, "Test banner", ad_views::BANNER_SORTING_ORDER);
  root_ = &root;
  const std::shared_ptr<Font> bold = ad_views::BoldFont(runtime);
  // The strip and its edge get no placement here because Show sets it each time.
  SceneObject& strip = ad_views::Box(root, "Strip", {}, STRIP).Owner();
  strip_ = &strip;
  // A thin line on the edge that faces the game.
  edge_ = &ad_views::Box(strip, "Edge", {}, EDGE).Owner();
  // The badge and the label, side by side in the middle of the strip.
  SceneObject& badge =
      ad_views::Box(strip, "Badge", {.size = {96.0f, 64.0f}, .position = {-200.0f, 0.0f}}, BADGE).Owner();
  ad_views::Label(badge, "Label", ad_views::STRETCH, "AD", 40.0f, BADGE_INK, bold);
  Text& label = ad_views::Label(strip, "Label", {.size = {420.0f, 120.0f}, .position = {86.0f, 0.0f}}, "Test banner",
                                60.0f, WHITE, bold);
  label.alignment = TextAnchor::MiddleLeft;
}

void AdBannerView::Show(Runtime& runtime, BannerPosition position) {
  if (!root_) Build(runtime);
  // Top gives side 1, so the strip hangs from the screen's upper edge and the line sits at facing
  // 0, the strip's lower edge. Any other position swaps the two.
  const float side = position == BannerPosition::Top ? 1.0f : 0.0f;
  RectTransform& strip = RequireRect(*strip_);
  strip.SetAnchors({0.0f, side}, {1.0f, side});
  strip.SetPivot({0.5f, side});
  // The anchors already span the full width, so a width delta of 0 means exactly that width, while
  // the height is absolute because both anchors share one y.
  strip.SetSizeDelta({0.0f, BANNER_HEIGHT});
  strip.SetAnchoredPosition({0.0f, 0.0f});
  const float facing = 1.0f - side;
  RectTransform& edge = RequireRect(*edge_);
  edge.SetAnchors({0.0f, facing}, {1.0f, facing});
  edge.SetPivot({0.5f, facing});
  edge.SetSizeDelta({0.0f, EDGE_HEIGHT});
  edge.SetAnchoredPosition({0.0f, 0.0f});
  root_->SetActive(true);
}

void AdBannerView::Hide() {
  if (root_) root_->SetActive(false);
}

bool AdBannerView::IsShown() const { return root_ && root_->ActiveSelf(); }

}  // namespace engine
