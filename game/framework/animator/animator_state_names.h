#pragma once
// AnimatorStateNames: the recorded table of an animator's layers and state
// names (authored with the character templates), used to take a snapshot of an
// animator and replay it on another one, so that a new character model goes on
// in the animation state of the one it replaces.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/framework/animator/animator_snapshot.h"

namespace Utils::Extensions {

class AnimatorStateNames final : public engine::Component {
 public:
  struct StateData {
    static void Describe(engine::TypeBuilder<StateData>& t);
    int hash = 0;  // engine::NameHash of the state's short name
    std::string name;
  };
  struct LayerData {
    static void Describe(engine::TypeBuilder<LayerData>& t);
    int index = 0;
    std::vector<StateData> states;
  };

  static void Describe(engine::TypeBuilder<AnimatorStateNames>& t);

  const std::vector<LayerData>& LayersData() const { return layersData; }

  /// The animator on this object: its parameters and values, and each layer's current state.
  /// Without an animator, an empty snapshot (logged).
  AnimatorSnapshot FetchDataFromAnimator() const;

  /// Sets the snapshot's parameters on dest (triggers skipped) and plays each layer's state by
  /// its recorded name; a layer or state missing from the table is a warning and the rest goes
  /// on. Ends one frame later. Runs at once up to that wait when started.
  engine::Routine SynchronizeAnimator(AnimatorSnapshot data, engine::Animator& dest);
  /// The same with a snapshot of this object's own animator.
  engine::Routine SynchronizeAnimator(engine::Animator& dest);

  std::vector<LayerData> layersData;
};

}  // namespace Utils::Extensions
