#pragma once
// The arc-length table of a spline: world-space samples taken at even curve
// steps on every segment, with the distance travelled up to each. A percent
// is mapped to a distance (percent x length) and found between two samples,
// so percents are uniform in arc length and percent and length always agree.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/splines/spline_curve.h"
#include "engine/splines/spline_point.h"
#include "engine/splines/spline_sample.h"

namespace engine {

class SampleTable {
 public:
  /// Samples the curve of the points (local space) under the given local-to-world
  /// transform; worldRotation is that transform's rotation (it turns the normals).
  /// samplesPerSegment below 1 counts as 1.
  void Build(std::span<const SplinePoint> points, SplineType type, bool closed, int samplesPerSegment,
             const Mat4& localToWorld, Quat worldRotation);

  /// True when built from no points; Evaluate must not be called then (a failed
  /// check, which gives a default sample at percent).
  bool Empty() const { return samples_.empty(); }
  std::size_t SampleCount() const { return samples_.size(); }
  /// World-space length of the whole spline (0 for fewer than two distinct points).
  double Length() const { return length_; }

  /// The sample at percent, which the caller has limited to 0..1.
  SplineSample Evaluate(double percent) const;
  /// Percent of a control point (0 <= pointIndex < the point count given to Build;
  /// outside that a failed check, which gives 0).
  double PointPercent(int pointIndex) const;

 private:
  void BuildLookup();

  std::vector<SplineSample> samples_;
  std::vector<double> distances_;  // from the start up to each sample
  // buckets_[b]: the sample that starts the stretch holding distance b / size x length,
  // so that a lookup starts next to its stretch instead of searching for it.
  std::vector<std::uint32_t> buckets_;
  std::vector<double> inverseSpans_;  // 1 / length of the stretch after each sample; 0 for none
  double length_ = 0.0;
  int samplesPerSegment_ = 1;
};

}  // namespace engine
