#pragma once
// The title of the runner's outfit tier, floating over its head when the tier
// changes: UpgradeOverlay for a higher tier, DowngradeOverlay for a lower one.
// SetTitle restarts the animator and places the title 800 canvas units above
// the followed point as the main camera sees it; the title follows that point
// every frame until the followed transform is destroyed, then stays put.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/ui/base_panel.h"

class TitleOverlay : public PelkoBase::BasePanel {
 public:
  static constexpr float HEIGHT_ABOVE = 800.0f;

  static void Describe(engine::TypeBuilder<TitleOverlay>& t);

  void SetTitle(const std::string& text, engine::Transform* follow);
  void LateUpdate() override;

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Animator> animator;

 protected:
  TitleOverlay() = default;
  virtual void SetText(const std::string& text);

 private:
  void Place();

  engine::Ref<engine::RectTransform> animatorHat;  // the rect the title is placed in
  engine::Ref<engine::SceneObject> player;         // the followed transform's object
  engine::Ref<engine::Camera> mainCam;
};

class UpgradeOverlay final : public TitleOverlay {
 public:
  static void Describe(engine::TypeBuilder<UpgradeOverlay>& t);

  engine::Ref<engine::Text> titleEnter;  // the copy the enter animation shows

 protected:
  void SetText(const std::string& text) override;
};

class DowngradeOverlay final : public TitleOverlay {
 public:
  static void Describe(engine::TypeBuilder<DowngradeOverlay>& t) { t.Base<TitleOverlay>(); }
};
