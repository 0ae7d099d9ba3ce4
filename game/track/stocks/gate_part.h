#pragma once
// GatePart: one door of a stock gate. Shows its company's logo and marks the
// door by the material of its two poles: good or bad when the remote switch
// UseColoredDoors is on, neutral when it is off, the choice look on a choice
// gate. The door panel keeps its authored look.

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/app/main/stock_data.h"
#include "game/track/stocks/stock_pairs.h"

class RemoteConfig;

class GatePart final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GatePart>& t);

  /// Stores the door's stock, shows its logo and applies the pole materials.
  void SetData(std::shared_ptr<StockData> stock, bool good, ChoiceType choiceType);
  /// Both poles get one material: choice, else good or bad with colored doors on, else neutral.
  void ApplyMaterials(bool good, ChoiceType choiceType);

  const std::shared_ptr<StockData>& Stock() const { return data; }
  bool IsGood() const { return isGood; }

  engine::Ref<engine::SpriteRenderer> logo;
  engine::Ref<engine::MeshRenderer> background;  // authored look; left alone
  engine::Ref<engine::MeshRenderer> poleLeft;
  engine::Ref<engine::MeshRenderer> poleRight;
  std::shared_ptr<engine::Material> poleGood;
  std::shared_ptr<engine::Material> poleBad;
  std::shared_ptr<engine::Material> poleNeutral;
  std::shared_ptr<engine::Material> poleChoice;
  std::shared_ptr<RemoteConfig> remoteConfig;  // none: the runtime's

 private:
  void ShowLogo();

  std::shared_ptr<StockData> data;
  bool isGood = false;
};
