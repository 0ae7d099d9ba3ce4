#pragma once
// UIClaimGauge: how long until the city's income can be claimed. SetTimeLeft
// shows the claim button once nothing is left (less than a second counts as
// nothing), the disabled plate before; the gauge fills as the period runs out,
// never below empty nor past full; the text reads timeOverText when claimable,
// else the time left as the kit's TimeFormatter writes it ("2h 5s"), whole
// days counted into the hours ("26h"). A click on the claim button raises
// Claimed.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/city/time_formatter.h"

namespace PelkoBase::Meta {

class UIClaimGauge final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIClaimGauge>& t);

  void Awake() override;
  /// claimDuration in seconds; a duration of 0 or less shows the gauge full.
  void SetTimeLeft(TimeSpan timeLeft, int claimDuration);

  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::SceneObject> claimDisabled;  // shown while not claimable
  engine::Ref<engine::Image> gauge;
  engine::Ref<engine::Text> remainingTime;
  std::string timeOverText = "ready to claim";
  engine::Event<> Claimed;

 private:
  void OnClaimClicked() { Claimed.Invoke(); }
};

}  // namespace PelkoBase::Meta
