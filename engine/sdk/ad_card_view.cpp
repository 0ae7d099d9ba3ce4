/*
 * Builds a full-screen card once, on the first Show, and afterwards only changes its texts, bar
 * and visibility. The view holds no timing or ad logic: its user feeds it the countdown, decides
 * when the close button appears, and hides the card after onCloseClicked. Calls made before the
 * first Show are harmless, since the methods check the stored references.
 */
#include "engine/sdk/ad_card_view.h"

#include "engine/sdk/ad_view_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using ad_views::Placement;

// The card's colours: a white card with a blue header over a dark veil.
constexpr Color VEIL{0.02f, 0.03f, 0.06f, 0.8f};
constexpr Color SHADOW{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color CARD{0.98f, 0.98f, 0.99f, 1.0f};
constexpr Color ACCENT{0.11f, 0.37f, 0.87f, 1.0f};
constexpr Color INK{0.10f, 0.12f, 0.16f, 1.0f};
constexpr Color MUTED_INK{0.36f, 0.39f, 0.45f, 1.0f};
constexpr Color MEDIA{0.91f, 0.94f, 0.99f, 1.0f};
constexpr Color MEDIA_INK{0.07f, 0.19f, 0.45f, 1.0f};
constexpr Color TRACK{0.84f, 0.87f, 0.93f, 1.0f};
constexpr Color BUTTON{0.13f, 0.15f, 0.20f, 1.0f};
constexpr Color WHITE{1.0f};

// The card is 900 x 1320 reference units; positions are from its centre.
constexpr Vec2 CARD_SIZE{900.0f, 1320.0f};
constexpr float CONTENT_WIDTH = 760.0f;

}  // namespace

void AdCardView::Build(Runtime& runtime) {
  SceneObject& root = ad_views::CanvasRoot(runtime, "Test ad card", ad_views::CARD_SORTING_ORDER);
  root_ = &root;
  const std::shared_ptr<Font> bold = ad_views::BoldFont(runtime);

  // The veil is a raycast target over the whole screen: no finger reaches the game's UI beneath.
  SceneObject& veil = ad_views::Box(root, "Veil", ad_views::STRETCH, VEIL).Owner();
  // Comes before the card, so it is drawn beneath it. At 912 x 1332 and 12 units lower, it shows 6
  // units at each side and 18 below the card, and nothing above.
  ad_views::Box(veil, "Shadow", {.size = CARD_SIZE + Vec2(12.0f), .position = {0.0f, -12.0f}}, SHADOW);
  SceneObject& card = ad_views::Box(veil, "Card", {.size = CARD_SIZE}, CARD).Owner();

  // Stretched across the card and hung from its top edge, so it covers the upper 170 units.
  const Placement header{
      .anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {0.0f, 170.0f}};
  SceneObject& band = ad_views::Box(card, "Header", header, ACCENT).Owner();
  ad_views::Label(band, "Title", ad_views::STRETCH, "TEST AD", 76.0f, WHITE, bold);

  kind_ = &ad_views::Label(card, "Kind", {.size = {CONTENT_WIDTH, 110.0f}, .position = {0.0f, 395.0f}}, "", 80.0f, INK,
                           bold);
  Text& placement = ad_views::Label(card, "Placement", {.size = {CONTENT_WIDTH, 60.0f}, .position = {0.0f, 310.0f}}, "",
                                    42.0f, MUTED_INK, nullptr);
  // Placement names vary in length, so the text may shrink from 42 down to 24 to fit its single
  // line.
  placement.bestFit = true;
  placement.bestFitMinSize = 24.0f;
  placement.bestFitMaxSize = 42.0f;
  placement_ = &placement;

  SceneObject& media =
      ad_views::Box(card, "Media", {.size = {CONTENT_WIDTH, 480.0f}, .position = {0.0f, 20.0f}}, MEDIA).Owner();
  countdown_ = &ad_views::Label(media, "Countdown", ad_views::STRETCH, "", 84.0f, MEDIA_INK, bold);

  SceneObject& track =
      ad_views::Box(card, "Bar", {.size = {CONTENT_WIDTH, 18.0f}, .position = {0.0f, -265.0f}}, TRACK).Owner();
  Image& bar = ad_views::Box(track, "Fill", ad_views::STRETCH, ACCENT);
  // A filled image shows a share of itself, so the bar shortens from its right end without any
  // change to its rectangle.
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.fillOrigin = FillOrigin::Left;
  bar_ = &bar;

  Image& closeImage = ad_views::Box(card, "Close", {.size = {560.0f, 150.0f}, .position = {0.0f, -470.0f}}, BUTTON);
  ad_views::Label(closeImage.Owner(), "Label", ad_views::STRETCH, "Close", 60.0f, WHITE, bold);
  Button& close = closeImage.Owner().AddComponent<Button>();
  close.targetGraphic = &closeImage;
  close_ = &close;
  // The click is only passed on; the card stays up until Hide. The handler holds this, so the view
  // must keep its address while the connection lives.
  closeClicked_ = close.onClick.Connect([this] { onCloseClicked.Invoke(); });
}

void AdCardView::Show(Runtime& runtime, const std::string& kind, const std::string& where) {
  if (!root_) Build(runtime);
  // Texts are set before the root turns active, so the previous ad's words do not appear. The
  // countdown and the close button keep their last state until the caller sets them.
  kind_->SetText(kind);
  placement_->SetText(where);
  root_->SetActive(true);
}

void AdCardView::Hide() {
  // The texts stay in place, so KindText and its siblings still return the last ad's words after
  // hiding.
  if (root_) root_->SetActive(false);
}

bool AdCardView::IsShown() const { return root_ && root_->ActiveSelf(); }

void AdCardView::SetCountdown(const std::string& text, float remaining) {
  if (!root_) return;
  countdown_->SetText(text);
  // A share from 0 to 1, not seconds: half the countdown left is 0.5.
  bar_->SetFillAmount(remaining);
}

void AdCardView::SetCloseButtonShown(bool shown) {
  // Switches the button's own object, label included, and leaves the rest of the card alone.
  if (close_) close_->Owner().SetActive(shown);
}

std::string AdCardView::KindText() const { return kind_ ? kind_->text : std::string(); }
std::string AdCardView::PlacementText() const { return placement_ ? placement_->text : std::string(); }
std::string AdCardView::CountdownText() const { return countdown_ ? countdown_->text : std::string(); }

}  // namespace engine
