#pragma once
// TutorialManager: the one in-tutorial flag of the scene. A tutorial sets it
// while it leads the player through the screens, and the runner ignores a
// finger going down while it is set, so a tap meant for a highlighted button
// never starts the run behind it.

#include "engine/scene/reflection.h"
#include "game/framework/core/singleton.h"

namespace PelkoBase::Tutorials {

class TutorialManager final : public Singleton<TutorialManager> {
 public:
  static void Describe(engine::TypeBuilder<TutorialManager>& /*t*/) {}

  bool IsInTutorial = false;
};

}  // namespace PelkoBase::Tutorials
