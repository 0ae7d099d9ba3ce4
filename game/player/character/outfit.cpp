/*
 * Shows and hides one outfit's objects, asking for the gallery selection at each call so that the
 * hat parts follow the latest choice.
 */
#include "game/player/character/outfit.h"

#include "engine/scene/runtime.h"
#include "game/player/character/hat_selection.h"

std::string Outfit::Title() const { return earningsLevel ? earningsLevel->Title() : std::string(); }

int Outfit::MinWealth() const { return earningsLevel ? earningsLevel->MinWealth() : 0; }

void Outfit::SetOutfit(bool active) {
  for (const auto& part : parts) {
    if (part) part->SetActive(active);
  }
  const bool noGalleryHat = HatSelectionIndex() == 0;
  for (const auto& part : hatParts) {
    if (part) part->SetActive(active && noGalleryHat);
  }
}

void Outfit::RefreshHat() {
  const bool noGalleryHat = HatSelectionIndex() == 0;
  for (const auto& part : hatParts) {
    if (part) part->SetActive(noGalleryHat);
  }
}

void Outfit::Set() {
  if (engine::SceneObject* parent = Owner().Parent()) {
    std::vector<Outfit*> siblings;
    parent->GetComponentsInChildren(siblings, true);
    for (Outfit* sibling : siblings) {
      // The search from the parent can find this outfit too.
      if (sibling != this) sibling->SetOutfit(false);
    }
  }
  // Goes last so that a part shared with a sibling stays shown.
  SetOutfit(true);
}
