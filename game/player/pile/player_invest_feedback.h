#pragma once
// PlayerInvestFeedback: the floating percentage of an investment result over
// the runner ("+12%" on a win, "-30%" on a loss).

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class PlayerInvestFeedback final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerInvestFeedback>& t);

  engine::Ref<engine::TextMesh> win;
  engine::Ref<engine::TextMesh> loose;

  /// Triggers "win" when result > 0, else "loose"; both texts show the signed,
  /// rounded percentage.
  void Play(float result);

  /// "+12%" / "-30%" / "+0%": the text Play shows for a result.
  static std::string FormatResult(float result);

  void Awake() override;

 private:
  engine::Ref<engine::Animator> animator;
};
