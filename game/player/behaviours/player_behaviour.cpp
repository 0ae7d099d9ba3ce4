/*
 * Holds what the level-specific runner behaviours share: the links to the runner and its spline
 * follower, and the decision when an outfit must change. UpdateOutfit compares the outfit shown
 * with the one the pile's wealth calls for, restarts the matching sound and hands the change to
 * the derived class. The accessors fall back to null or Start when a link is missing, so callers
 * test their results.
 */
#include "game/player/behaviours/player_behaviour.h"

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_follower.h"
#include "game/app/tuning/variables.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/presentation/audio_sfx.h"

namespace {

// Stops the sound's earlier instances so that it plays again from the start.
void Restart(const std::shared_ptr<AudioSfx>& sfx, engine::Runtime& runtime) {
  if (!sfx) return;
  engine::Audio::Of(runtime).Stop(sfx->Name());
  sfx->Play();
}

}  // namespace

void PlayerBehaviour::Describe(engine::TypeBuilder<PlayerBehaviour>& t) {
  t.Field<&PlayerBehaviour::fxUpgrade>("fxUpgrade");
  t.Field<&PlayerBehaviour::fxDowngrade>("fxDowngrade");
  t.Field<&PlayerBehaviour::upgradeSfx>("upgradeSfx");
  t.Field<&PlayerBehaviour::downgradeSfx>("downgradeSfx");
  t.Field<&PlayerBehaviour::variables>("variables");
  t.Field<&PlayerBehaviour::gameState>("gameState");
}

// A derived class that overrides Awake has to call this one, or player and follower stay empty.
// Both effects stay hidden until Show.
void PlayerBehaviour::Awake() {
  player = GetComponent<::Player>();
  follower = GetComponent<engine::SplineFollower>();
  if (fxUpgrade) fxUpgrade->SetActive(false);
  if (fxDowngrade) fxDowngrade->SetActive(false);
}

void PlayerBehaviour::UpdateOutfit(bool instant) {
  Character* character = CurrentCharacter();
  MoneyPile* pile = Pile();
  if (!character || !pile) return;
  const int current = character->OutfitIndex();
  const int wanted = character->GetOutfitIndex(pile->GetStackWealth());
  // With outfit 1 shown and a change to 2 under way, a repeated wish for 2 stops here, so neither
  // sound nor change starts over each frame. A wish for 1 stops here too and lets the change run
  // on; a wish for 0 goes on as a downgrade.
  if (wanted == current || wanted == changingTo) return;
  if (wanted > current) {
    Restart(upgradeSfx, GetRuntime());
    UpgradeOutfit(wanted, instant);
  } else {
    Restart(downgradeSfx, GetRuntime());
    DowngradeOutfit(wanted, instant);
  }
}

Character* PlayerBehaviour::CurrentCharacter() const { return player ? player->Character() : nullptr; }

MoneyPile* PlayerBehaviour::Pile() const { return player ? player->moneyPile.Get() : nullptr; }

GameState PlayerBehaviour::CurrentState() const { return gameState ? gameState->Value() : GameState::Start; }

void PlayerBehaviour::Show(const engine::Ref<engine::SceneObject>& fx) {
  if (!fx) return;
  // Hidden first, so that an effect still showing plays again from its start.
  fx->SetActive(false);
  fx->SetActive(true);
}
