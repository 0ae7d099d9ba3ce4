/*
 * Fills the engine's type registry by calling the register function of each module: the engine's
 * own first, then the framework's, then the game's. Two saved-game types are added to the registry
 * directly. A new module has to be both included and called here before RegisterGameTypes covers
 * it.
 */
#include "game/game_types.h"

#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/cameras/register_camera_types.h"
#include "engine/input/input_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/reflection.h"
#include "engine/splines/register_splines.h"
#include "engine/ui/ui_types.h"
#include "game/ads/ads_types.h"
#include "game/app/config/config_types.h"
#include "game/app/loading/loading_types.h"
#include "game/app/main/main_types.h"
#include "game/app/save/cash_currency.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/tuning/tuning_types.h"
#include "game/framework/core/framework_types.h"
#include "game/meta/city/city_types.h"
#include "game/meta/island/island_item_types.h"
#include "game/meta/items/item_types.h"
#include "game/meta/kit/kit_types.h"
#include "game/player/behaviours/behaviour_types.h"
#include "game/player/character/character_types.h"
#include "game/player/pile/pile_types.h"
#include "game/player/player_types.h"
#include "game/presentation/presentation_types.h"
#include "game/run/cameras/run_camera_types.h"
#include "game/run/levels/level_types.h"
#include "game/run/mode/run_mode_types.h"
#include "game/run/segments/segment_types.h"
#include "game/run/worlds/world_types.h"
#include "game/screens/screen_types.h"
#include "game/track/boards/board_types.h"
#include "game/track/collectibles/collectible_types.h"
#include "game/track/stocks/stock_types.h"
#include "game/track/track_types.h"
#if MONEYRUN_DEV_TOOLS
#include "game/app/debug/debug_tools.h"
#endif

void RegisterGameTypes() {
  engine::RegisterPhysicsTypes();
  // This call is handed the registry explicitly, where its neighbours take no argument; it comes
  // from the same engine::Registry() that receives the save types below.
  engine::RegisterSplineTypes(engine::Registry());
  engine::RegisterAnimationTypes();
  engine::RegisterRenderTypes();
  engine::RegisterCameraTypes();
  engine::RegisterInputTypes();
  engine::RegisterUiTypes();
  engine::RegisterAudioTypes();
  PelkoBase::RegisterFrameworkTypes();
  RegisterConfigTypes();
  RegisterLevelTypes();
  RegisterWorldTypes();
  RegisterSegmentTypes();
  RegisterRunModeTypes();
  RegisterRunCameraTypes();
  RegisterTrackTypes();
  RegisterStockTypes();
  RegisterBoardTypes();
  RegisterCollectibleTypes();
  RegisterPlayerTypes();
  RegisterPileTypes();
  RegisterCharacterTypes();
  RegisterBehaviourTypes();
  RegisterScreenTypes();
  RegisterAdsTypes();
  RegisterPresentationTypes();
  RegisterMainTypes();
  RegisterTuningTypes();
  RegisterLoadingTypes();
  // SaveGameManager and CashCurrency are named one by one because no register function for the
  // save folder is called here, so a further type added this way needs its own Add line.
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<SaveGameManager>();
  registry.Add<CashCurrency>();
  RegisterMetaKitTypes();
  RegisterItemTypes();
  RegisterIslandItemTypes();
  RegisterCityTypes();
#if MONEYRUN_DEV_TOOLS
  // The include of debug_tools.h sits under the same condition, so the two have to change
  // together. An undefined MONEYRUN_DEV_TOOLS counts as 0 in #if, which leaves out both.
  RegisterDebugTypes();
#endif
}
