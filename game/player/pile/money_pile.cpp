/*
 * Turns a wealth into a number of stacked bills and brings the shown stack to that number.
 * SetMoney jumps there at once, while UpdateOnChange only sets the target and the pace, and Update
 * then steps toward it, sways the bills and refreshes the merged batches. Bills are made in order
 * and then shown or hidden, not destroyed, so the shown ones are those below activeCount.
 * billTransforms and billDrawOffsets run parallel to monies and feed the batches. Awake must come
 * first, because counting needs the bill worths and placing needs the layer size.
 */
#include "game/player/pile/money_pile.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "engine/core/damped_smoothing.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"
#include "game/framework/utils/misc_math.h"
#include "game/player/pile/money_player.h"

namespace {

constexpr float SWAY_PUSH = 0.3f;
constexpr float SWAY_SMOOTH_TIME = 0.01f;
constexpr int PICKUP_BURST = 3;

}  // namespace

void MoneyPile::Describe(engine::TypeBuilder<MoneyPile>& t) {
  t.Field<&MoneyPile::growSfx>("growSfx");
  t.Field<&MoneyPile::shrinkSfx>("shrinkSfx");
  t.Field<&MoneyPile::variables>("variables");
  t.Field<&MoneyPile::pileMesh>("pileMesh");
  t.Field<&MoneyPile::combineMonies>("combineMonies");
  t.Field<&MoneyPile::pilePartBufferSize>("pilePartBufferSize").Range(1, 1000);
  t.Field<&MoneyPile::moneySize>("moneySize");
  t.Field<&MoneyPile::layerSize>("layerSize");
  t.Field<&MoneyPile::moneyScale>("moneyScale").Range(0.001, 100);
  t.Field<&MoneyPile::preallocatedBills>("preallocatedBills").Range(0, 10000);
  t.Field<&MoneyPile::maxBillCount>("maxBillCount").Range(1, 10000);
}

void MoneyPile::Awake() {
  pilePartBufferSize = std::max(1, pilePartBufferSize);
  // At least 1, since GetLocalPosition divides by it; a 3 by 2 layer holds 6 bills.
  countPrLayer = std::max(1, layerSize.x) * std::max(1, layerSize.y);
  BuildBillWorths();
}

void MoneyPile::BuildBillWorths() {
  indexTovalue.clear();
  const engine::AnimationCurve* curve = variables ? &variables->moneyStack.indexToValue : nullptr;
  if (!curve || curve->Length() == 0) {
    engine::Log::Warning("Money pile '{}': the tuning gives no bill worths; every bill is worth 1", Owner().Name());
    indexTovalue.push_back(1.0f);
    return;
  }
  // The time of the curve's last key sets the table's length: a key at 50 gives worths for bills 0
  // to 49. At least one entry is made, because BillWorth clamps into the table and cannot work
  // with an empty one.
  const int count = static_cast<int>(PelkoBase::MiscMath::RoundHalfToEven(curve->Keys().back().time));
  int repaired = 0;
  for (int i = 0; i < std::max(1, count); ++i) {
    float worth = curve->Evaluate(static_cast<float>(i));
    // A worth of zero, below zero or NaN would keep GetCount from using up the wealth, so the bill
    // below lends its worth: 2, 0, 5 becomes 2, 2, 5.
    if (!(worth > 0.0f)) {
      worth = indexTovalue.empty() ? 1.0f : indexTovalue.back();
      ++repaired;
    }
    indexTovalue.push_back(worth);
  }
  if (repaired > 0) {
    engine::Log::Warning("Money pile '{}': {} bill worth(s) not positive; each took the worth of the bill below",
                         Owner().Name(), repaired);
  }
}

float MoneyPile::BillWorth(int index) const {
  // Bills above the end of the table all have the last entry's worth.
  return indexTovalue[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(indexTovalue.size()) - 1))];
}

// Takes one bill's worth after another off the wealth until nothing is left. The last bill counts
// even when it overshoots, provided the overshoot is no larger than the wealth that was left for
// it. With worths 1, 2 and 4, a wealth of 4 leaves 1 for the third bill, which overshoots by 3 and
// is dropped, giving 2; a wealth of 6 leaves 3, the overshoot is 1, and the count is 3.
int MoneyPile::GetCount(float wealth) const {
  int count = 0;
  while (wealth > 0.0f) {
    if (count >= maxBillCount) {
      // Warned once per pile, as every later change of a large wealth would come here again.
      if (!capWarned) {
        engine::Log::Warning("Money pile '{}': the wealth calls for more than {} bills; the pile stops there",
                             Owner().Name(), maxBillCount);
        capWarned = true;
      }
      return maxBillCount;
    }
    const float worth = BillWorth(count);
    const float rest = wealth - worth;
    if (rest > 0.0f || std::abs(rest) <= std::abs(wealth)) ++count;
    wealth = rest;
  }
  return count;
}

float MoneyPile::GetStackWealth() const {
  // At rest the exact wealth is known; while bills are still being added or removed, the sum of
  // the shown ones is given instead.
  if (!IsStacking()) return cachedWealth;
  if (activeCount == 0) return 0.0f;
  float sum = 0.0f;
  for (int i = 0; i < activeCount; ++i) sum += BillWorth(i);
  return sum;
}

engine::Vec3 MoneyPile::GetLocalPosition(int index) const {
  // Fills columns, then rows, then layers. With a 3 by 2 layer, index 10 is in layer 1 with rest
  // 4, so column 1 and row 1. The spacing gets its final scale only when the first bill is made.
  const int layer = index / countPrLayer;
  const int rest = index - layer * countPrLayer;
  const int columns = std::max(1, layerSize.x);
  const int column = rest % columns;
  const int row = rest / columns;
  return {firstPos.x + moneySize.x * static_cast<float>(column), firstPos.y + moneySize.y * static_cast<float>(layer),
          firstPos.z - moneySize.z * static_cast<float>(row)};
}

engine::Vec3 MoneyPile::GetGlobalTop() const { return Owner().GetTransform().TransformPoint(GetLocalTop()); }

int MoneyPile::GetPilePartsCount() const {
  // A full last part already calls for another one: with a buffer of 50, 49 bills give 1 part and
  // 50 give 2. CombineMonies disables a batch that has nothing to draw.
  return activeCount == 0 ? 0 : activeCount / std::max(1, pilePartBufferSize) + 1;
}

MoneyPlayer* MoneyPile::Bill(int index) const {
  // SpawnAtTop relies on this for an empty pile, where it asks for index -1.
  if (index < 0 || index >= static_cast<int>(monies.size())) return nullptr;
  return monies[static_cast<std::size_t>(index)].Get();
}

std::vector<engine::MeshBatch*> MoneyPile::PartBatches() const {
  std::vector<engine::MeshBatch*> batches;
  for (const CombinedPart& part : combinedMoniesParts) batches.push_back(part.batch.Get());
  return batches;
}

// ---- Wealth changes ---------------------------------------------------------------

void MoneyPile::SetMoney(float wealth) {
  const int wanted = GetCount(wealth);
  wantedActiveCount = wanted;
  cachedWealth = wealth;
  currentStackSpeed = 0.0f;
  // The target is stored above because UpdateCount reads it. An instant step plays no sound or
  // effect per bill; the burst below stands for the whole change.
  if (wanted != activeCount) UpdateCount(true);
  if (activeCount > 0) {
    const engine::Vec3 offset{0.0f, moneySize.y, -moneySize.z};
    for (int i = 0; i < PICKUP_BURST; ++i) SpawnAtTop(true, offset);
  }
}

void MoneyPile::UpdateOnChange(float wealth, UpdateMethod method) {
  // Read before the target is overwritten, since the rest of the method depends on whether the
  // pile was moving already.
  const bool wasStacking = IsStacking();
  const int previousWanted = wantedActiveCount;
  currentUpdateMethod = method;
  wantedActiveCount = GetCount(wealth);

  // A change too small to alter the bill count would otherwise go unseen, so it gets one effect at
  // the top. Its direction comes from the old cachedWealth, which is why that is replaced only at
  // the end.
  if (wantedActiveCount == previousWanted && !wasStacking && activeCount > 0) {
    SpawnAtTop(wealth > cachedWealth, engine::Vec3{0.0f});
  }

  const float lag = static_cast<float>(std::abs(activeCount - wantedActiveCount));
  const float interval = variables ? std::max(0.0f, variables->moneyStack.diffToStackSpeed.Evaluate(lag)) : 0.0f;
  // A pile already moving can only get faster: with 0.05 s between bills, a new 0.1 s is ignored
  // and 0.02 s is taken. A pile at rest takes the new interval as it is.
  if (!wasStacking || interval < currentStackSpeed) currentStackSpeed = interval;
  cachedWealth = wealth;
}

void MoneyPile::LoseGoalMoney() {
  if (activeCount == 0) return;
  activeCount -= 1;
  // The target follows the count, otherwise Update would put the bill back.
  wantedActiveCount = activeCount;
  HideFrom(activeCount);
}

void MoneyPile::CountDown(float duration) {
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  tweens.Kill(countDownTween);
  // Drops any stacking still under way. The tween then moves count and target together, so Update
  // finds nothing to step while it runs.
  wantedActiveCount = activeCount;
  countDownTween = tweens.Value<int>(activeCount, 0, duration,
                                     [this](int count) {
                                       activeCount = count;
                                       wantedActiveCount = count;
                                       // One tween step may skip several counts, say from 20 to
                                       // 17, so everything from the new count up is hidden.
                                       HideFrom(count);
                                     },
                                     {.ease = engine::Ease::Linear, .target = this});
}

// ---- Steps ---------------------------------------------------------------------------

void MoneyPile::UpdateCount(bool instant) {
  // Needed for more than speed: with count and target equal, the step below would choose -1 and
  // remove a bill.
  if (!IsStacking()) return;
  const int next = instant ? wantedActiveCount : activeCount + (wantedActiveCount > activeCount ? 1 : -1);
  CreateBillsUpTo(next);

  for (int i = activeCount; i < next; ++i) {
    MoneyPlayer& bill = *monies[static_cast<std::size_t>(i)];
    bill.Owner().SetActive(true);
    // Sway keeps only the shown bills' entries up to date, so an entry is taken afresh when its
    // bill appears.
    StoreEntry(static_cast<std::size_t>(i));
    if (!instant) {
      if (growSfx) growSfx->Play();
      SpawnEffect(true, bill.GetTransform().Position(), bill.GetTransform().Rotation());
    }
  }
  for (int i = next; i < activeCount; ++i) {
    MoneyPlayer& bill = *monies[static_cast<std::size_t>(i)];
    bill.Owner().SetActive(false);
    if (!instant) {
      if (shrinkSfx) shrinkSfx->Play();
      SpawnEffect(false, bill.GetTransform().Position(), bill.GetTransform().Rotation());
    }
  }
  // Set last because both loops run from or to the old count.
  activeCount = next;
}

void MoneyPile::HideFrom(int index) {
  for (int i = std::max(0, index); i < static_cast<int>(monies.size()); ++i) {
    if (MoneyPlayer* bill = monies[static_cast<std::size_t>(i)].Get()) bill->Owner().SetActive(false);
  }
}

void MoneyPile::CreateBillsUpTo(int count) {
  if (count <= static_cast<int>(monies.size())) return;
  // The first call makes the whole preallocated stock at once: a count of 5 with 200 preallocated
  // and a limit of 1000 makes 200 bills. After that, only the bills really needed are added.
  const int target = std::max(count, std::min(preallocatedBills, maxBillCount));
  monies.reserve(static_cast<std::size_t>(std::max(target, maxBillCount)));
  billTransforms.reserve(monies.capacity());
  billDrawOffsets.reserve(monies.capacity());
  while (static_cast<int>(monies.size()) < target) CreateBill();
}

void MoneyPile::CreateBill() {
  engine::SceneObject* billTemplate = variables ? variables->moneyStack.money.Get() : nullptr;
  engine::Transform& pile = Owner().GetTransform();
  engine::SceneObject& object =
      billTemplate
          ? GetRuntime().Instantiate(
                *billTemplate,
                {.parent = &Owner(), .worldPose = true, .position = pile.Position(), .rotation = pile.Rotation()})
          : GetRuntime().CreateChild(Owner(), "Money");
  MoneyPlayer* bill = object.GetComponent<MoneyPlayer>();
  if (!bill) bill = &object.AddComponent<MoneyPlayer>();

  // Done once, by the first bill, because it scales moneySize in place and a second pass would
  // scale it again. It must come before GetLocalPosition below. firstPos centres the columns: 3
  // columns 0.2 apart start at -0.2.
  if (!spacingScaled) {
    const engine::Vec3 templateScale = billTemplate ? billTemplate->GetTransform().LocalScale() : engine::Vec3{1.0f};
    moneySize = moneySize * templateScale * moneyScale;
    firstPos = {static_cast<float>(std::max(1, layerSize.x) - 1) * -0.5f * moneySize.x, 0.0f, -0.5f * moneySize.z};
    spacingScaled = true;
  }
  engine::Transform& pose = object.GetTransform();
  // The list does not hold this bill yet, so its size is the new bill's index.
  pose.SetLocalPose(GetLocalPosition(static_cast<int>(monies.size())), engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
  pose.SetLocalScale(pose.LocalScale() * moneyScale);
  object.SetActive(false);
  monies.emplace_back(bill);

  if (!billMesh && bill->meshRenderer) billMesh = bill->meshRenderer->mesh;
  // Placeholders that keep both arrays as long as monies; StoreEntry then fills them in.
  billTransforms.emplace_back(1.0f);
  billDrawOffsets.emplace_back(0.0f);
  StoreEntry(monies.size() - 1);
}

void MoneyPile::StoreEntry(std::size_t i) {
  const MoneyPlayer& bill = *monies[i];
  billTransforms[i] = EntryTransform(bill);
  // How far the drawn object lies from its bill, in the pile's space. Sway adds it to the bill's
  // new place and so need not rebuild the matrix.
  billDrawOffsets[i] = engine::Vec3(billTransforms[i][3]) - bill.GetTransform().LocalPosition();
}

namespace {

// Scaling the rotation's columns and then setting the fourth one gives translation times rotation
// times scale.
engine::Mat4 LocalMatrix(const engine::Transform& transform) {
  engine::Mat4 m = glm::mat4_cast(transform.LocalRotation());
  const engine::Vec3 scale = transform.LocalScale();
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = engine::Vec4(transform.LocalPosition(), 1.0f);
  return m;
}

}  // namespace

engine::Mat4 MoneyPile::EntryTransform(const MoneyPlayer& bill) const {
  const engine::SceneObject& rendered = bill.meshRenderer ? bill.meshRenderer->Owner() : bill.Owner();
  // The local poses from the drawn object up to the pile: no world matrix, no inverse, for
  // every bill of every frame.
  const engine::Transform* pile = &Owner().GetTransform();
  engine::Mat4 inPile = LocalMatrix(rendered.GetTransform());
  for (const engine::Transform* up = rendered.GetTransform().Parent(); up != pile; up = up->Parent()) {
    if (!up) return pile->WorldToLocal() * rendered.GetTransform().LocalToWorld();  // not below the pile
    // The parent's matrix goes on the left, so the result leads one level further up with each
    // turn, until the pile is reached.
    inPile = LocalMatrix(*up) * inPile;
  }
  return inPile;
}

void MoneyPile::SpawnAtTop(bool gain, engine::Vec3 offset) {
  const MoneyPlayer* top = Bill(activeCount - 1);
  if (!top) return;
  const engine::Transform& pose = top->GetTransform();
  SpawnEffect(gain, pose.Position() + offset, pose.Rotation());
}

void MoneyPile::SpawnEffect(bool gain, engine::Vec3 position, engine::Quat rotation) {
  if (!variables) return;
  if (gain) {
    // Gains and losses have a pool each, as one pool holds copies of a single effect.
    pickupEffects.Spawn(GetRuntime(), variables->moneyStack.fxMoneyPickup, position, rotation);
  } else {
    looseEffects.Spawn(GetRuntime(), variables->moneyStack.fxMoneyLoose, position, rotation);
  }
}

// ---- Frame -----------------------------------------------------------------------------

void MoneyPile::Update() {
  engine::Clock& clock = GetRuntime().GetClock();
  if (IsStacking()) {
    if (currentUpdateMethod == UpdateMethod::Normal) {
      // currentStackSpeed is a time in seconds between bills, so a smaller value stacks faster; at
      // 0 the pile moves one bill per frame.
      if (clock.Time() > lastCountChangeTime + currentStackSpeed) {
        UpdateCount(false);
        lastCountChangeTime = clock.Time();
      }
    } else if (currentUpdateMethod == UpdateMethod::Fast) {
      UpdateCount(false);
      // Two bills per frame; the second call does nothing if the first one reached the target.
      UpdateCount(false);
    }
  }
  // Runs after the count has changed and before the merging, so the batches draw this frame's
  // bills at this frame's places.
  if (activeCount > 0) Sway(clock.DeltaTime());
  // The check of lastActiveCount allows one more pass after the pile has emptied, which switches
  // the merged parts off.
  if (combineMonies && (activeCount > 0 || lastActiveCount != 0)) CombineMonies();
  lastActiveCount = activeCount;
}

void MoneyPile::Sway(float deltaTime) {
  float below = 0.0f;
  for (int i = 0; i < activeCount; ++i) {
    MoneyPlayer& bill = *monies[static_cast<std::size_t>(i)];
    engine::Transform& pose = bill.GetTransform();
    engine::Vec3 local = pose.LocalPosition();
    // Each bill is pushed against the player's move and then eases toward the new x of the bill
    // before it, the first one toward 0. A sideways move thus travels up the pile. The velocity is
    // kept in the bill between frames.
    local.x = engine::SmoothDamp(local.x - lastPlayerMove * SWAY_PUSH, below, bill.PositionVelocity, SWAY_SMOOTH_TIME,
                                 deltaTime);
    pose.SetLocalPosition(local);
    below = local.x;
    // Bills are children of the pile: a new place moves the drawn child by as much.
    if (combineMonies) {
      // Only the translation column changes; rotation and scale stay as StoreEntry left them.
      billTransforms[static_cast<std::size_t>(i)][3] =
          engine::Vec4(local + billDrawOffsets[static_cast<std::size_t>(i)], 1.0f);
    }
  }
  // The move is used up here, so the same one does not push the bills again next frame.
  lastPlayerMove = 0.0f;
}

// ---- Merged parts -------------------------------------------------------------------------

void MoneyPile::CombineMonies() {
  for (int i = 0; i < activeCount; ++i) {
    MoneyPlayer* bill = monies[static_cast<std::size_t>(i)].Get();
    // A bill drawn by a batch must not draw itself as well.
    if (bill && bill->meshRenderer) bill->meshRenderer->SetEnabled(!combineMonies);
  }
  const int parts = GetPilePartsCount();
  GrowParts(parts);
  for (std::size_t k = 0; k < combinedMoniesParts.size(); ++k) {
    if (engine::SceneObject* object = combinedMoniesParts[k].partObject.Get()) {
      object->SetActive(static_cast<int>(k) < parts);
    }
  }
  // Comes after the loop above, so that an empty pile still has its parts switched off.
  if (!combineMonies || activeCount == 0) return;

  // Part k draws the shown bills k * pilePartBufferSize onwards, up to the buffer size.
  const auto shown = static_cast<std::size_t>(activeCount);
  const auto perPart = static_cast<std::size_t>(pilePartBufferSize);
  const std::span<const engine::Mat4> transforms(billTransforms);
  for (std::size_t k = 0; k < combinedMoniesParts.size(); ++k) {
    engine::MeshBatch* batch = combinedMoniesParts[k].batch.Get();
    if (!batch) continue;
    // With 120 bills and a buffer of 50, the parts start at 0, 50 and 100 and draw 50, 50 and 20.
    // A further part would start at 120 with none, so the subspan stays within the array.
    const std::size_t first = std::min(k * perPart, shown);
    const std::size_t count = std::min(perPart, shown - first);
    batch->SetEnabled(count > 0);
    batch->SetTransforms(transforms.subspan(first, count));
  }
}

void MoneyPile::GrowParts(int parts) {
  engine::MeshBatch* first = pileMesh.Get();
  if (!first) return;
  while (static_cast<int>(combinedMoniesParts.size()) < parts) {
    // The first part is the authored batch's own object; later ones are copies of it under the
    // same parent. Parts are added but not removed, and CombineMonies switches off those not
    // needed.
    engine::SceneObject& object = combinedMoniesParts.empty()
                                      ? first->Owner()
                                      : GetRuntime().Instantiate(first->Owner(), {.parent = first->Owner().Parent()});
    CombinedPart part;
    part.partObject = &object;
    part.batch = object.GetComponent<engine::MeshBatch>();
    // A batch given a mesh of its own (the soft money variant) keeps it.
    if (!part.batch->mesh) part.batch->mesh = billMesh;
    part.batch->Reserve(static_cast<std::size_t>(pilePartBufferSize));
    combinedMoniesParts.push_back(std::move(part));
  }
}
