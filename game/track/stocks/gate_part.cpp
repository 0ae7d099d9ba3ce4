/*
 * Turns a dealt stock into the look of one door. SetData stores the stock first because ShowLogo
 * reads it from the member, then ApplyMaterials gives both poles the same material. SetData may
 * run again on a dressed door: logo and poles are then set afresh.
 */
#include "game/track/stocks/gate_part.h"

#include "engine/render/sprite.h"
#include "game/app/config/remote_config.h"

void GatePart::Describe(engine::TypeBuilder<GatePart>& t) {
  t.Field<&GatePart::logo>("logo");
  t.Field<&GatePart::background>("background");
  t.Field<&GatePart::poleLeft>("poleLeft");
  t.Field<&GatePart::poleRight>("poleRight");
  t.Field<&GatePart::poleGood>("poleGood");
  t.Field<&GatePart::poleBad>("poleBad");
  t.Field<&GatePart::poleNeutral>("poleNeutral");
  t.Field<&GatePart::poleChoice>("poleChoice");
  t.Field<&GatePart::remoteConfig>("remoteConfig");
}

void GatePart::SetData(std::shared_ptr<StockData> stock, bool good, ChoiceType choiceType) {
  data = std::move(stock);
  isGood = good;
  ShowLogo();
  ApplyMaterials(good, choiceType);
}

// The renderer's authored sprite gives the logo its size and pivot; the stock gives the image.
void GatePart::ShowLogo() {
  engine::SpriteRenderer* renderer = logo.Get();
  if (!renderer || !data) return;
  // Works on a copy: the sprite is held by a shared pointer, and editing it in place would change
  // it for its other holders too. Without an authored sprite a default one is used.
  auto sprite =
      renderer->sprite ? std::make_shared<engine::Sprite>(*renderer->sprite) : std::make_shared<engine::Sprite>();
  // Drops the texture taken over with the copy; the stock's image is named by path and content
  // root instead.
  sprite->SetTexture(nullptr);
  sprite->texturePath = data->logo;
  sprite->SetContentRoot(data->ContentRoot());
  renderer->sprite = std::move(sprite);
}

void GatePart::ApplyMaterials(bool good, ChoiceType choiceType) {
  const RemoteConfig& remote = remoteConfig ? *remoteConfig : RemoteConfig::Of(GetRuntime());
  // The first match wins. Choice gives poleChoice whatever the switch and good say; Stock with
  // colored doors off gives poleNeutral even when good is true.
  const std::shared_ptr<engine::Material>& look = choiceType == ChoiceType::Choice ? poleChoice
                                                  : !remote.UseColoredDoors()      ? poleNeutral
                                                  : good                           ? poleGood
                                                                                   : poleBad;
  for (const engine::Ref<engine::MeshRenderer>& pole : {poleLeft, poleRight}) {
    if (pole) pole->material = look;
  }
}
