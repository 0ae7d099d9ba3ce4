#pragma once
// MoneyPile: the stack of bills the runner carries. The carried wealth becomes
// a number of bills through the tuning curve indexToValue; the pile steps one
// bill at a time toward that number, sways with the runner's sideways moves and
// draws its bills either one by one or through a few mesh batches (parts of
// pilePartBufferSize bills each), which draw the bills' mesh at their transforms.
//
// Bills are pooled: created the first time they are needed (at least
// preallocatedBills at once) and then only shown and hidden. The pile keeps one
// transform per bill and hands each part its bills' transforms every frame;
// each part's batch holds pilePartBufferSize transforms from the start, so
// steady play allocates nothing. The bill effects come from pools of copies
// that switch themselves off.
//
// Content faults are logged as warnings and repaired: tuning without bill
// worths makes every bill worth 1, a worth that is not positive takes the worth
// of the bill below (1 for the bottom bill), and the bill count never exceeds
// maxBillCount.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_batch.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"
#include "game/app/tuning/variables.h"
#include "game/player/pile/effect_pool.h"
#include "game/player/pile/pile_layer_size.h"
#include "game/presentation/audio_sfx.h"
#include "game/run/players/update_method.h"

class MoneyPlayer;

class MoneyPile final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MoneyPile>& t);

  // ---- Authored ----------------------------------------------------------------
  std::shared_ptr<AudioSfx> growSfx;     // a bill shown by a step
  std::shared_ptr<AudioSfx> shrinkSfx;   // a bill hidden by a step
  std::shared_ptr<Variables> variables;  // reads moneyStack
  /// The first part's batch (its material draws the merged bills); further parts
  /// are copies of its object under the same parent.
  engine::Ref<engine::MeshBatch> pileMesh;
  bool combineMonies = true;
  int pilePartBufferSize = 20;
  engine::Vec3 moneySize{1.2f, 0.15f, 0.95f};  // spacing across, up and back, before scaling
  PileLayerSize layerSize;                     // bills per layer: columns by rows
  float moneyScale = 1.0f;
  /// Bills created together the first time any is needed, so steady play creates none.
  int preallocatedBills = 64;
  /// No wealth calls for more bills than this (a warning says when one asks for more).
  int maxBillCount = 600;

  // ---- Wealth ------------------------------------------------------------------
  /// Sets the pile for a wealth at once and silently (start money).
  void SetMoney(float wealth);
  /// The wealth changed; the pile steps toward the new count by the method.
  void UpdateOnChange(float wealth, UpdateMethod method);
  /// Bills for a wealth: each takes its worth off, the last partial one counts
  /// when at least half its worth is left. 0 for 0 or less; at most maxBillCount.
  int GetCount(float wealth) const;
  /// The wealth the shown bills stand for (the wealth itself when not stacking).
  float GetStackWealth() const;

  // ---- Layout ------------------------------------------------------------------
  /// Where bill `index` sits, in the pile's frame.
  engine::Vec3 GetLocalPosition(int index) const;
  engine::Vec3 GetLocalTop() const { return GetLocalPosition(activeCount); }
  /// The top in world space.
  engine::Vec3 GetGlobalTop() const;
  /// Parts needed for the shown bills.
  int GetPilePartsCount() const;

  // ---- Goal and bonus ----------------------------------------------------------
  /// Drops the top bill at once, silently (goal slide). Nothing when empty.
  void LoseGoalMoney();
  /// Counts the shown bills down to 0 over `duration` seconds, linearly.
  void CountDown(float duration);

  // ---- State -------------------------------------------------------------------
  int Count() const { return activeCount; }
  int WantedCount() const { return wantedActiveCount; }
  bool IsStacking() const { return activeCount != wantedActiveCount; }
  engine::Vec3 MoneySize() const { return moneySize; }
  float LastPlayerMove() const { return lastPlayerMove; }
  /// The runner's sideways move of this frame.
  void SetLastPlayerMove(float move) { lastPlayerMove = move; }
  /// Bills created so far (shown and hidden).
  int CreatedCount() const { return static_cast<int>(monies.size()); }
  /// Effect copies made so far (gains and losses).
  int EffectCount() const { return pickupEffects.Size() + looseEffects.Size(); }
  /// Worth of each bill index, built at creation.
  const std::vector<float>& BillWorths() const { return indexTovalue; }
  /// The parts' batches (part 0 is pileMesh).
  std::vector<engine::MeshBatch*> PartBatches() const;
  /// The bill of an index (nullptr when not created).
  MoneyPlayer* Bill(int index) const;

  void Awake() override;
  void Update() override;

 private:
  struct CombinedPart {
    engine::Ref<engine::MeshBatch> batch;
    engine::Ref<engine::SceneObject> partObject;
  };

  void BuildBillWorths();
  void UpdateCount(bool instant);
  void CreateBillsUpTo(int count);
  void CreateBill();
  void HideFrom(int index);
  void Sway(float deltaTime);
  void CombineMonies();
  void GrowParts(int parts);
  engine::Mat4 EntryTransform(const MoneyPlayer& bill) const;
  /// Reads bill i's drawn transform in full (billTransforms, billDrawOffsets).
  void StoreEntry(std::size_t i);
  /// The gain (pickup) or loss effect at a world pose.
  void SpawnEffect(bool gain, engine::Vec3 position, engine::Quat rotation);
  void SpawnAtTop(bool gain, engine::Vec3 offset);
  float BillWorth(int index) const;

  std::vector<engine::Ref<MoneyPlayer>> monies;
  int activeCount = 0;
  int wantedActiveCount = 0;
  float cachedWealth = 0.0f;
  float currentStackSpeed = 0.0f;
  double lastCountChangeTime = 0.0;
  UpdateMethod currentUpdateMethod = UpdateMethod::Normal;
  std::vector<float> indexTovalue;
  int countPrLayer = 1;
  engine::Vec3 firstPos{0.0f};
  bool spacingScaled = false;
  float lastPlayerMove = 0.0f;
  engine::TweenHandle countDownTween;
  EffectPool pickupEffects;
  EffectPool looseEffects;
  mutable bool capWarned = false;

  // Merging.
  // One per created bill, in the pile's frame. Read in full when a bill is made or shown; the
  // sway then moves only its place (the drawn child's offset from the bill stays as read).
  std::vector<engine::Mat4> billTransforms;
  std::vector<engine::Vec3> billDrawOffsets;    // drawn child's place minus the bill's, in the pile's frame
  std::shared_ptr<engine::MeshAsset> billMesh;  // the bills' own mesh, which the parts draw
  std::vector<CombinedPart> combinedMoniesParts;
  int lastActiveCount = 0;
};
