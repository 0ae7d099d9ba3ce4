#pragma once
// Builders shared by the spline tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"

namespace spline_test {

using engine::SplineComputer;
using engine::SplineFollower;
using engine::SplinePoint;
using engine::SplineType;
using engine::Vec3;

inline std::vector<SplinePoint> PointsAt(std::initializer_list<Vec3> positions) {
  std::vector<SplinePoint> points;
  for (const Vec3& p : positions) points.push_back({.position = p});
  return points;
}

/// A spline on a new root object.
inline SplineComputer& MakeSpline(engine::Runtime& runtime, const std::string& name, std::vector<SplinePoint> points,
                                  SplineType type = SplineType::Linear, bool closed = false) {
  SplineComputer& spline = runtime.CreateObject(name).AddComponent<SplineComputer>();
  spline.SetType(type);
  spline.SetClosed(closed);
  spline.SetPoints(std::move(points));
  return spline;
}

/// A straight spline along +z from the origin.
inline SplineComputer& MakeLine(engine::Runtime& runtime, float length, const std::string& name = "line") {
  return MakeSpline(runtime, name, PointsAt({{0, 0, 0}, {0, 0, length}}));
}

/// A circle of radius r around the origin in the xz plane, as four Bezier arcs.
inline std::vector<SplinePoint> BezierCircle(float r) {
  const float k = 0.5522847f * r;  // handle length of a quarter circle
  return {
      {.position = {r, 0, 0}, .tangentIn = {0, 0, -k}, .tangentOut = {0, 0, k}},
      {.position = {0, 0, r}, .tangentIn = {k, 0, 0}, .tangentOut = {-k, 0, 0}},
      {.position = {-r, 0, 0}, .tangentIn = {0, 0, k}, .tangentOut = {0, 0, -k}},
      {.position = {0, 0, -r}, .tangentIn = {-k, 0, 0}, .tangentOut = {k, 0, 0}},
  };
}

/// A follower on its own object, placed on spline at percent and moving at speed.
inline SplineFollower& AddFollower(engine::Runtime& runtime, SplineComputer& spline, float speed,
                                   double percent = 0.0) {
  SplineFollower& follower = runtime.CreateObject("runner").AddComponent<SplineFollower>();
  follower.SetSpline(&spline);
  follower.SetFollowSpeed(speed);
  follower.SetPercent(percent);
  return follower;
}

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace spline_test
