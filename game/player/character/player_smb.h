#pragma once
// PlayerSMB: links the character animator's reaction states back to the runner;
// when such a state begins to leave, the runner ends its investment reaction.

#include "engine/scene/reflection.h"
#include "game/framework/animator/scene_linked_smb.h"

class Player;

class PlayerSMB final : public SceneLinkedSMB<Player> {
 public:
  static void Describe(engine::TypeBuilder<PlayerSMB>&) {}

  void OnSLStatePreExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};
