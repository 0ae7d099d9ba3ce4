#pragma once
// Outfit: one wealth tier's set of parts on the character model. Its hat parts
// show only while no gallery hat is chosen, so they never show with one.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/player/character/earnings_level_data.h"

class Outfit final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Outfit>& t) {
    t.Field<&Outfit::earningsLevel>("earningsLevel");
    t.Field<&Outfit::walkAnimation>("walkAnimation");
    t.Field<&Outfit::parts>("parts");
    t.Field<&Outfit::hatParts>("hatParts");
  }

  std::shared_ptr<EarningsLevelData> earningsLevel;
  int walkAnimation = 0;                                   // the animator's "walk_style" for this tier
  std::vector<engine::Ref<engine::SceneObject>> parts;     // empty entries allowed
  std::vector<engine::Ref<engine::SceneObject>> hatParts;  // shown only without a gallery hat

  /// "" without a tier asset.
  std::string Title() const;
  /// 0 without a tier asset.
  int MinWealth() const;
  int WalkAnimation() const { return walkAnimation; }

  /// Shows or hides every part; hat parts show when active and no gallery hat is chosen.
  void SetOutfit(bool active);
  /// Hat parts shown exactly when no gallery hat is chosen (called for the outfit worn).
  void RefreshHat();
  /// Authoring: switches every sibling outfit off and this one on.
  void Set();
};
