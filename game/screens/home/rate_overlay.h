#pragma once
// RateOverlay: the rating prompt the run mode offers after a finished level.
// Showing it requests a review flow from the store; "RATE" launches that flow
// once both the request has succeeded and the button was pressed, in either
// order, records that the game was rated and hides the overlay when the flow
// is over. A failed request leaves "RATE" doing nothing: the player leaves
// through "LATER", which hides the overlay.

#include <optional>

#include "engine/core/ref.h"
#include "engine/device/store_review.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/framework/ui/base_panel.h"

class RateOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<RateOverlay>& t);

  void Awake() override;
  void Show() override;
  void Update() override;

  void OnRateNowClicked();
  void OnLaterClicked();

  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::Button> laterButton;

 private:
  void LoadReview();
  void OnReviewLoaded(unsigned showing, std::optional<engine::ReviewFlow> flow);
  engine::Routine RateNowCo();

  std::optional<engine::ReviewFlow> playReviewInfo;
  bool canReview = false;
  bool rateNowHasBeenClicked = false;
  bool reviewFlowDone = false;
  unsigned showing = 0;  // answers to an earlier showing's request are ignored
};
