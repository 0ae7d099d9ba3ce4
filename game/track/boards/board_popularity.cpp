/*
 * Plays two bars side by side, one for each stock of the segment. OnActivation draws a result and
 * a series for both sides and stores the picked side's result in stockResult, which Board later
 * publishes. After a short delay a linear tween feeds its progress to UpdateBars, which moves bars
 * and labels together; CompleteBars then starts the picked label's animation and hands control
 * back through StartBoardOut. The series must be drawn before the tween starts, since UpdateBars
 * only reads them.
 */
#include "game/track/boards/board_popularity.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/framework/utils/global_random.h"
#include "game/track/stocks/segment_invest.h"

namespace {

void SetBarEnd(engine::LineRenderer* bar, engine::Vec3 end) {
  if (!bar) return;
  const engine::Vec3 points[] = {engine::Vec3{0.0f}, end};
  bar->SetPositions(points);
}

// Reads the end back from the line itself; a missing bar or one with fewer than two points counts
// as zero length.
engine::Vec3 BarEnd(const engine::LineRenderer* bar) {
  return bar && bar->positions.size() > 1 ? bar->positions.back() : engine::Vec3{0.0f};
}

void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

/// Shows the stock's logo in place of the authored sprite, at the authored sprite's size.
void ShowLogo(engine::SpriteRenderer* logo, const std::shared_ptr<StockData>& data) {
  if (!logo || !logo->sprite || !data || data->logo.empty()) return;
  // This refers into the sprite that the logo still holds, so its size and content root must be
  // read before the logo's sprite is replaced below.
  const engine::Sprite& authored = *logo->sprite;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->SetContentRoot(authored.ContentRoot());
  sprite->texturePath = data->logo;
  const engine::Vec2 fit = authored.WorldSize();
  const engine::Vec4 pixels = sprite->PixelRect();
  const float longest = std::max(pixels.z, pixels.w);
  if (longest <= 0.0f) return;  // unreadable (logged by the sprite): keep the authored one
  // Matches longest side to longest side, which keeps the logo's proportions: 256 by 128 pixels in
  // place of a 2 by 1 unit sprite gives 128 pixels per unit. The small floor prevents a division
  // by zero.
  sprite->pixelsPerUnit = longest / std::max({fit.x, fit.y, 1e-3f});
  logo->sprite = std::move(sprite);
  logo->color = engine::Color{1.0f};
}

// A side without a stock gets 0 and takes no draw from the generator.
float RangeOf(engine::Random& random, const std::shared_ptr<StockData>& data) {
  return data ? random.Range(data->percentChange.min, data->percentChange.max) : 0.0f;
}

}  // namespace

void BoardPopularity::Describe(engine::TypeBuilder<BoardPopularity>& t) {
  t.Base<Board>();
  t.Field<&BoardPopularity::leftBar>("leftBar");
  t.Field<&BoardPopularity::rightBar>("rightBar");
  t.Field<&BoardPopularity::leftLogo>("leftLogo");
  t.Field<&BoardPopularity::rightLogo>("rightLogo");
  t.Field<&BoardPopularity::leftValue>("leftValue");
  t.Field<&BoardPopularity::rightValue>("rightValue");
  t.Field<&BoardPopularity::leftArrow>("leftArrow");
  t.Field<&BoardPopularity::rightArrow>("rightArrow");
}

void BoardPopularity::OnCreated() {
  SetBarEnd(leftBar.Get(), engine::Vec3{0.0f});
  SetBarEnd(rightBar.Get(), engine::Vec3{0.0f});
}

void BoardPopularity::OnActivation() {
  if (const SegmentInvest* segment = GetComponentInParent<SegmentInvest>()) {
    left = segment->Left();
    right = segment->Right();
  }
  engine::Random& random = PelkoBase::GlobalRandom();
  // Both sides are drawn whichever was picked, since both bars play. The order is fixed as left
  // result, right result, left series, right series.
  leftResult = RangeOf(random, left);
  rightResult = RangeOf(random, right);
  stockResult = PickedLeft() ? leftResult : rightResult;
  leftValuesOverTime = BoardGraph::PopularitySeries(random, leftResult);
  rightValuesOverTime = BoardGraph::PopularitySeries(random, rightResult);

  ShowLogo(leftLogo.Get(), left);
  ShowLogo(rightLogo.Get(), right);
  // Called again for its effect of collapsing both bars to zero length before the content shows.
  OnCreated();
  for (BoardChoiceValue* label : {leftValue.Get(), rightValue.Get()}) {
    if (label) label->Owner().SetActive(false);
  }
  SetActive(leftArrow.Get(), false);
  SetActive(rightArrow.Get(), false);
}

engine::Routine BoardPopularity::StartStockGraphCo() {
  co_await engine::WaitForSeconds(GRAPH_DELAY_SECONDS);
  engine::Tweens::Of(GetRuntime())
      .Value(0.0f, 1.0f, GraphDuration(), [this](float t) { UpdateBars(t); },
             {.ease = engine::Ease::Linear, .target = this, .onComplete = [this] {
                engine::StartRoutine(*this, CompleteBars());
              }});
}

void BoardPopularity::UpdateBars(float t) {
  // The left label being off marks the first step: OnActivation switched it off, and here the
  // labels and the picked side's arrow appear once the bars start to move.
  if (leftValue && !leftValue->Owner().ActiveSelf()) {
    leftValue->Owner().SetActive(true);
    if (rightValue) rightValue->Owner().SetActive(true);
    SetActive((PickedLeft() ? leftArrow : rightArrow).Get(), true);
  }
  const struct {
    engine::LineRenderer* bar;
    BoardChoiceValue* label;
    const BoardGraph::Series& series;
  } sides[] = {{leftBar.Get(), leftValue.Get(), leftValuesOverTime},
               {rightBar.Get(), rightValue.Get(), rightValuesOverTime}};
  for (const auto& side : sides) {
    const float value = BoardGraph::SeriesValue(side.series, t);
    SetBarEnd(side.bar, {0.0f, value * BAR_UNITS_PER_PERCENT, 0.0f});
    if (!side.label) continue;
    const engine::Vec3 base = side.bar ? side.bar->GetTransform().LocalPosition() : engine::Vec3{0.0f};
    // The bar's end is relative to the bar, so the bar's own local position is added to put the
    // label on the tip.
    side.label->GetTransform().SetLocalPosition(base + BarEnd(side.bar));
    side.label->SetValue(value);
  }
}

engine::Routine BoardPopularity::CompleteBars() {
  if (BoardChoiceValue* picked = (PickedLeft() ? leftValue : rightValue).Get()) picked->StartAnimation();
  // Leaves time for the label's animation to be seen; StartBoardOut then adds its own 0.3 s wait
  // before the lift.
  co_await engine::WaitForRealSeconds(OUT_DELAY_SECONDS);
  StartBoardOut();
}
