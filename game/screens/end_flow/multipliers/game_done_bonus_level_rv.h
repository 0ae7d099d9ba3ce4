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
  void Show();
  void Hide();
  void OnPlayBonusLevelClicked();
  void OnNoThanksClicked();

  bool Done() const { return done; }
  /// A watched video raised goToBonusLevel at this showing.
  bool Accepted() const { return accepted; }

  engine::Ref<engine::Button> bonusLevelRvButton;
  engine::Ref<engine::Button> noThanksButton;
  std::shared_ptr<PelkoBase::BoolValue> goToBonusLevel;
  std::string RvId = "BonusLevel";

 private:
  void RewardSuccess();

  bool done = false;
  bool accepted = false;
};
