#pragma once
// GameDoneBonusLevelRv: the offer to play a bonus level behind a rewarded
// video. A watched video raises goToBonusLevel (the run mode loads the bonus
// level, and Done stays false); a failed video or a decline makes it Done.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/framework/core/value_assets.h"

class GameDoneBonusLevelRv final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameDoneBonusLevelRv>& t);

  void Awake() override;
  /// The play button can be pressed exactly when a video is ready.
  void Show();
  void Hide();

  /// Plays the video when one is ready; the play button cannot be pressed again either way.
  void OnPlayBonusLevelClicked();
  void OnNoThanksClicked();

  bool Done() const { return done; }
  /// A watched video raised goToBonusLevel since the last Show. The end-of-level flow ends
  /// itself when the panel is still shown a while after this (the bonus level failed to load).
  bool Accepted() const { return accepted; }

  engine::Ref<engine::Button> bonusLevelRvButton;
  engine::Ref<engine::Button> noThanksButton;
  std::shared_ptr<PelkoBase::BoolValue> goToBonusLevel;
  std::string RvId = "BonusLevel";

 private:
  void RewardSuccess();
  void RewardFail();

  bool done = false;
  bool accepted = false;
};
