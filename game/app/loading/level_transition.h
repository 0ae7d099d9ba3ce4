#pragma once
// LevelTransition: the full-screen mask that covers the screen while a level
// is torn down and built, and reveals it again. A two-state animator drives
// it: "Visible" (covering) and "Hidden", reached through the triggers
// "FadeOut" and "FadeIn". Its delays run on real time, so fades work while the
// time scale is 0.
//
// A fade whose animator does not reach its state within FADE_LIMIT seconds of
// real time logs an error and ends as if it had (its callback still runs), so
// a broken mask never stalls a level load.

#include <functional>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "engine/ui/image.h"
#include "game/framework/core/singleton.h"

class LevelTransition final : public PelkoBase::Singleton<LevelTransition> {
 public:
  using OnOver = std::function<void()>;

  static constexpr int In = engine::NameHash("FadeIn");
  static constexpr int Out = engine::NameHash("FadeOut");
  static constexpr const char* VISIBLE = "Visible";
  static constexpr const char* HIDDEN = "Hidden";
  static constexpr float FADE_LIMIT = 3.0f;

  static void Describe(engine::TypeBuilder<LevelTransition>& t) {
    t.Field<&LevelTransition::animator>("animator");
    t.Field<&LevelTransition::maskShape>("maskShape");
    t.Field<&LevelTransition::defaultSprite>("defaultSprite");
    t.Field<&LevelTransition::startVisible>("startVisible");
  }

  void Start() override;

  /// Covers the screen: trigger "FadeOut", wait for "Visible", then delay real seconds, then onOver.
  engine::Routine FadeOut(float delay, OnOver onOver = {});
  /// Reveals it: delay real seconds, trigger "FadeIn", wait for "Hidden", then onOver.
  engine::Routine FadeIn(float delay, OnOver onOver = {});

  /// The mask's sprite.
  std::shared_ptr<engine::Sprite> Shape() const;
  void SetShape(std::shared_ptr<engine::Sprite> shape);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> maskShape;
  std::shared_ptr<engine::Sprite> defaultSprite;  // applied at creation when set
  bool startVisible = true;

 protected:
  void OnAwake() override;

 private:
  bool InState(const char* state) const;
  /// Waits until the animator is in state, at most FADE_LIMIT real seconds.
  static engine::Routine WaitForState(engine::Ref<LevelTransition> self, const char* state);
};
