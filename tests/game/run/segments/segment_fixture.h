/*
 * Supplies a small wired segment and a helper for spline points, shared by tests that need no
 * content files. The constructor builds the spline first, because the floor follows it and the
 * segment refers to both.
 */
#pragma once
// A segment built in code: a root with a Segment, a spline child, a floor
// child and whatever a test adds, in a fresh runtime.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_mesh.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/spline_mesh_renderer.h"

namespace segments_test {

inline std::vector<engine::SplinePoint> Points(std::initializer_list<engine::Vec3> positions) {
  std::vector<engine::SplinePoint> points;
  // Sets the position alone, so the other fields of a point keep their defaults.
  for (const engine::Vec3& position : positions) points.push_back({.position = position});
  return points;
}

class SegmentFixture : public ::testing::Test {
 protected:
  SegmentFixture() {
    engine::SceneObject& splineObject = runtime.CreateChild(root, "Spline");
    spline = &splineObject.AddComponent<engine::SplineComputer>();
    spline->SetType(engine::SplineType::CatmullRom);
    // Three points that bend to the right, so the path is not a plain straight line.
    spline->SetPoints(Points({{0, 0, 0}, {1, 0, 10}, {3, 0, 20}}));
    engine::SceneObject& floorObject = runtime.CreateChild(root, "Floor");
    floor = &floorObject.AddComponent<engine::SplineMesh>();
    floor->SetSpline(spline);
    floorObject.AddComponent<SplineMeshRenderer>();
    segment = &root.AddComponent<Segment>();
    segment->spline = spline;
    segment->floor = floor;
  }

  engine::SceneObject& Child(const char* name, engine::Vec3 position, engine::SceneObject* parent = nullptr) {
    // Without a parent the child goes under the segment's root, and its position is local to
    // whichever parent it gets.
    engine::SceneObject& child = runtime.CreateChild(parent ? *parent : root, name);
    child.GetTransform().SetLocalPosition(position);
    return child;
  }

  engine::Runtime runtime;
  // Created from the runtime, so it has to be declared after it.
  engine::SceneObject& root = runtime.CreateObject("Segment");
  engine::SplineComputer* spline = nullptr;
  engine::SplineMesh* floor = nullptr;
  Segment* segment = nullptr;
};

}  // namespace segments_test
