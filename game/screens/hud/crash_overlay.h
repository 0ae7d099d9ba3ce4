#pragma once
// CrashOverlay: the crash effect over the run, shown when a crash starts.
// Each showing restarts its authored animation.

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

class CrashOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<CrashOverlay>& t);

  /// Base show, then the animator's object hidden and shown again, which starts its animation over.
  void Show() override;

  engine::Ref<engine::Animator> animator;
};
