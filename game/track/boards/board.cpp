/*
 * Runs a board through one pass as a chain of routines and tween callbacks. Activate stores the
 * two stocks, lets the subclass prepare and starts its graph; control returns to the base only
 * when the subclass calls StartBoardOut, and BoardOutComplete ends the pass. A subclass that never
 * makes that call leaves the board standing and its result unpublished.
 */
#include "game/track/boards/board.h"

#include "engine/tween/tweens.h"
#include "game/framework/ui/ui_manager.h"
#include "game/track/boards/invest_overlay.h"

void Board::Describe(engine::TypeBuilder<Board>& t) {
  t.Field<&Board::lookAt>("lookAt");
  t.Field<&Board::content>("content");
  t.Field<&Board::contentRenderers>("contentRenderers");
  t.Field<&Board::variables>("variables");
  t.Field<&Board::stockCompleted>("stockCompleted");
}

void Board::Awake() {
  positioner = engine::Ref<engine::SplinePositioner>(Owner().GetComponent<engine::SplinePositioner>());
  ShowContent(false);
  OnCreated();
}

engine::Vec3 Board::LookAt() const {
  const engine::SceneObject* point = lookAt.Get();
  return (point ? *point : Owner()).GetTransform().Position();
}

// The fallback is a function-local static, so the returned reference stays valid after the call.
const BoardVars& Board::Vars() const {
  static const BoardVars defaults;
  return variables ? variables->board : defaults;
}

float Board::GraphDuration() const { return Vars().levelToGraphDuration.Evaluate(static_cast<float>(levelNumber)); }

void Board::ShowContent(bool show) {
  for (const engine::Ref<engine::Renderable>& renderer : contentRenderers) {
    if (renderer) renderer->SetEnabled(show);
  }
}

void Board::Activate(std::shared_ptr<StockData> chosen, std::shared_ptr<StockData> other) {
  if (activated) return;
  // Set before the subclass hook runs, so a nested call from there returns at once.
  activated = true;
  stock = std::move(chosen);
  otherStock = std::move(other);
  OnActivation();
  ShowContent(true);
  engine::SceneObject* dropping = content.Get();
  // Without a content object there is nothing to drop, but the graph still has to start or the
  // outcome would never be published.
  if (!dropping) {
    engine::StartRoutine(*this, StartStockGraphCo());
    return;
  }
  dropping->GetTransform().SetLocalPosition({0.0f, DROP_HEIGHT, 0.0f});
  engine::Tweens::Of(GetRuntime())
      .LocalMoveAxis(*dropping, engine::Axis::Y, 0.0f, DROP_SECONDS,
                     {.ease = engine::Ease::OutCubic, .target = this, .onComplete = [this] {
                        engine::StartRoutine(*this, StartStockGraphCo());
                      }});
}

void Board::StartBoardOut() { engine::StartRoutine(*this, BoardOut()); }

engine::Routine Board::BoardOut() {
  co_await engine::WaitForSeconds(OUT_WAIT_SECONDS);
  engine::Tweens::Of(GetRuntime())
      .Value(0.0f, OUT_HEIGHT, OUT_SECONDS,
             [this](float height) {
               // The lift is applied as an offset on the spline positioner. Without one nothing
               // moves, yet the tween still completes and the result goes out.
               if (engine::SplinePositioner* placed = positioner.Get()) placed->SetMotionOffset({0.0f, height});
             },
             {.ease = engine::Ease::InBack, .target = this, .onComplete = [this] { BoardOutComplete(); }});
}

void Board::BoardOutComplete() {
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->ShowOverlay<InvestOverlay>();
  // Published while the board is still active; switching it off comes last, after the subclass
  // hook.
  if (stockCompleted) stockCompleted->SetAndInvoke(StockResult{stock, stockResult});
  OnBoardOutComplete();
  Owner().SetActive(false);
}
