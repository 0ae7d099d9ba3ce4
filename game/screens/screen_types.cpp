/*
 * Fills the engine's type registry with the classes that make up the screens: panels, overlays,
 * buttons, counters and the smaller parts placed on them. One function runs straight down the list
 * with no condition and keeps no state of its own; the registry holds the result. UITutorial shows
 * how a class works with it: a static Describe names the base class and ties authored field names
 * to members, and registering the type makes it available to content. The function therefore has
 * to run before content that names one of these classes is loaded.
 */
#include "game/screens/screen_types.h"

#include "engine/scene/reflection.h"
#include "game/screens/chest_room/chest_room.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/city/city_builder_tutorial.h"
#include "game/screens/city/ui_claim_gauge.h"
#include "game/screens/city/ui_open_city_builder_button.h"
#include "game/screens/collectibles/collectible_button.h"
#include "game/screens/collectibles/collectible_overlay.h"
#include "game/screens/collectibles/game_done_collectibles.h"
#include "game/screens/end_flow/counters/game_done_income.h"
#include "game/screens/end_flow/counters/game_done_net_worth.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/end_flow/leaderboard/game_done_leaderboard.h"
#include "game/screens/end_flow/leaderboard/leaderboard_player.h"
#include "game/screens/end_flow/multipliers/bonus_multiply_value.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "game/screens/game_over/game_over_panel.h"
#include "game/screens/game_over/revive_heart_animator.h"
#include "game/screens/gifts/camera_stage.h"
#include "game/screens/gifts/daily_panel.h"
#include "game/screens/gifts/get_gift_screen.h"
#include "game/screens/gifts/gift.h"
#include "game/screens/gifts/open_gift_event.h"
#include "game/screens/home/gender_button.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/options_overlay.h"
#include "game/screens/home/rate_overlay.h"
#include "game/screens/home/ui_money.h"
#include "game/screens/home/upgrade_button.h"
#include "game/screens/home/world_overlay.h"
#include "game/screens/hud/authored_overlays.h"
#include "game/screens/hud/coin_counter.h"
#include "game/screens/hud/coin_counter_panel.h"
#include "game/screens/hud/crash_overlay.h"
#include "game/screens/hud/executive_overlay.h"
#include "game/screens/hud/ignore_ui_offset.h"
#include "game/screens/hud/ingame_panel.h"
#include "game/screens/hud/title_overlay.h"
#include "game/screens/hud/ui_visibility_listener.h"
#include "game/screens/island/buyable_item_rv_button.h"
#include "game/screens/island/meta_overlay.h"
#include "game/screens/island/meta_overlay_item_select_button.h"
#include "game/screens/island/open_shop_button.h"
#include "game/screens/item_offer/buy_item_screen.h"
#include "game/screens/item_offer/buyable_item_card.h"
#include "game/screens/rewards/idle_earnings_panel.h"
#include "game/screens/tutorial/ui_tutorial.h"

// Add receives one class at compile time and cannot discover subclasses or helper classes by
// itself. A new screen class needs its own line here, and a header above that declares it.
void RegisterScreenTypes() {
  // Held by reference so that the additions land in the engine's shared registry; a copy would
  // take them and be lost on return.
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<MainPanel>();
  // This function stands at global scope, so UI is the top-level namespace here and not Game::UI,
  // which is written out in full for the types that live there.
  registry.Add<UI::Meta::MetaOverlay>();
  registry.Add<BuyableItemRvButton>();
  registry.Add<MetaOverlayItemSelectButton>();
  registry.Add<OpenShopButton>();
  registry.Add<RateOverlay>();
  registry.Add<OptionsOverlay>();
  registry.Add<GenderButton>();
  registry.Add<UpgradeButton>();
  registry.Add<UiMoney>();
  registry.Add<IngamePanel>();
  registry.Add<CrashOverlay>();
  registry.Add<ExecutiveOverlay>();
  registry.Add<UpgradeOverlay>();
  registry.Add<DowngradeOverlay>();
  registry.Add<AirplaneOverlay>();
  // TutorialOverlay and Game::UI::UITutorial are registered separately; one line does not stand in
  // for the other.
  registry.Add<TutorialOverlay>();
  registry.Add<IgnoreUIOffset>();
  registry.Add<Game::UI::UIVisibilityListener>();
  registry.Add<CoinCounter>();
  registry.Add<CoinCounterPanel>();
  registry.Add<GameDonePanel>();
  registry.Add<GameDoneIncome>();
  registry.Add<GameDoneNetWorth>();
  registry.Add<GameDoneLeaderboard>();
  registry.Add<LeaderboardPlayer>();
  registry.Add<GameOverPanel>();
  registry.Add<ReviveHeartAnimator>();
  registry.Add<GameDoneExtraMultiplier>();
  registry.Add<GameDoneBonusMultiplier>();
  registry.Add<GameDoneBonusLevelRv>();
  registry.Add<GameDoneMultiplyBasic>();
  registry.Add<GameDoneMultiplyTapTime>();
  registry.Add<GameDoneMultiplyWheel>();
  registry.Add<BonusMultiplyValue>();
  registry.Add<BuyItemScreen>();
  registry.Add<BuyableItemCard>();
  registry.Add<WorldOverlay>();
  registry.Add<IdleEarningsPanel>();
  registry.Add<DailyPanel>();
  registry.Add<DailyGift>();
  registry.Add<GetGiftScreen>();
  registry.Add<Gift>();
  registry.Add<OpenGiftEvent>();
  registry.Add<CameraStage>();
  // UITutorial::Instance asks the UI manager to show this overlay, which is created from a
  // template on first use. Its Describe binds the six authored references; the camera is not among
  // them, since Awake looks it up.
  registry.Add<Game::UI::UITutorial>();
  registry.Add<CollectibleButton>();
  registry.Add<CollectibleOverlay>();
  registry.Add<GameDoneCollectibles>();

  // The chest room.
  registry.Add<ChestRoom>();
  // Adding ChestRoom passes only that class to the template, so the chest and the key are listed
  // too.
  registry.Add<RoomChest>();
  registry.Add<ChestRoomKey>();

  // The city builder's screens and tutorial.
  registry.Add<PelkoBase::Meta::CityBuilderRewardPanel>();
  registry.Add<PelkoBase::Meta::UIOpenCityBuilderButton>();
  registry.Add<PelkoBase::Meta::UIClaimGauge>();
  // The tutorial comes from PelkoBase::Tutorials, unlike the city builder types above it, which
  // are in PelkoBase::Meta.
  registry.Add<PelkoBase::Tutorials::CityBuilderTutorial>();
}
