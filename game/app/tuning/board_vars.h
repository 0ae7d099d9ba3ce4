#pragma once

#include "engine/assets/animation_curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class TuningCheck;

struct BoardVars {
  static void Describe(engine::TypeBuilder<BoardVars>& t) {
    t.Field<&BoardVars::defaultTemplate>("defaultTemplate");
    t.Field<&BoardVars::brightTemplate>("brightTemplate");
    t.Field<&BoardVars::choiceBoard>("choiceBoard");
    t.Field<&BoardVars::pointCount>("pointCount");
    t.Field<&BoardVars::graphLengthX>("graphLengthX");
    t.Field<&BoardVars::percentPerUnitY>("percentPerUnitY");
    t.Field<&BoardVars::levelToGraphDuration>("levelToGraphDuration");
    t.Field<&BoardVars::negative>("negative");
    t.Field<&BoardVars::positive>("positive");
  }
  void Validate(TuningCheck& check);

  engine::Ref<engine::SceneObject> defaultTemplate;  // kept for the authoring tools
  engine::Ref<engine::SceneObject> brightTemplate;   // board of a stock gate
  engine::Ref<engine::SceneObject> choiceBoard;      // board of a choice gate
  int pointCount = 24;                               // points of a stock graph (at least 2)
  float graphLengthX = 4.0f;                         // horizontal length of a graph
  int percentPerUnitY = 50;                          // percent change per vertical unit (at least 1)
  engine::AnimationCurve levelToGraphDuration;
  engine::Color negative{0.86f, 0.18f, 0.2f, 1.0f};  // result 0 or below
  engine::Color positive{0.18f, 0.78f, 0.33f, 1.0f};
};
