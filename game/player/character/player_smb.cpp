/*
 * Lets the base class handle the exit first, then ends the linked player's celebration, if one is
 * linked.
 */
#include "game/player/character/player_smb.h"

#include "game/player/player.h"

void PlayerSMB::OnSLStatePreExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
  SceneLinkedSMB<Player>::OnSLStatePreExit(animator, stateInfo, layerIndex);
  if (Player* player = m_LinkedComponent.Get()) player->DoneStockCelebrate();
}
