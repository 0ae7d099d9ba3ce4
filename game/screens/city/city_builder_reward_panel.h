#pragma once
// CityBuilderRewardPanel: the city's income, offered when the claim period has
// run out. It shows the total gain as it stands; the get button (Claim) credits
// it to cash and net worth, writes the save, and only then raises
// onRewardClaimed, which starts the next claim period: a crash between the two
// leaves the income paid and the claim still due, never the period moved on
// with the money lost. The panel then hides its get button and itself and
// shows the home panel. The run mode offers it at most once per entry.

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/ui/base_panel.h"

namespace PelkoBase::Meta {

class CityBuilderRewardPanel final : public BasePanel {
 public:
  static void Describe(engine::TypeBuilder<CityBuilderRewardPanel>& t);

  void Awake() override;
  void Show() override;
  void Hide() override;
  /// Bound to the get button.
  void Claim();

  /// The city's total income per claim, kept current by the city map.
  std::shared_ptr<IntValue> totalGain;
  engine::Ref<engine::SceneObject> getButton;
  engine::Ref<engine::Text> gainText;
  /// Raised once the claimed income is saved; the claim timer starts its next period on it.
  engine::Event<> onRewardClaimed;

 private:
  void ShowGain(int gain);

  engine::ScopedConnection gainChanged;
};

}  // namespace PelkoBase::Meta
