/*
 * Turns control points into a table of world-space samples and answers percent queries from it.
 * Build takes positions and distances first, then directions in a second pass, because those need
 * neighbouring positions and the total length. Evaluate goes from percent to distance to the
 * stretch holding it and blends the samples at its ends; PointPercent reads the distance at a
 * control point's own sample. samples_ and distances_ share one index, so a change of points or
 * transform needs a full Build.
 */
#include "engine/splines/sample_table.h"

#include <algorithm>

#include "engine/core/check.h"

namespace engine {
namespace {

// A vector this short or shorter counts as having no direction.
constexpr float MIN_LENGTH = 1e-6f;

// Direction of travel at sample i: the curve's derivative; where the curve
// stops (a zero derivative) the chord to the next sample, or from the one
// before; failing those, the direction at the sample before.
Vec3 ForwardAt(std::size_t i, const std::vector<Vec3>& derivatives, const std::vector<SplineSample>& samples,
               Vec3 previous) {
  const Vec3 here = samples[i].position;
  const Vec3 candidates[] = {
      derivatives[i],
      i + 1 < samples.size() ? samples[i + 1].position - here : Vec3(0.0f),
      i > 0 ? here - samples[i - 1].position : Vec3(0.0f),
  };
  for (const Vec3& candidate : candidates) {
    const float length = glm::length(candidate);
    if (length > MIN_LENGTH) return candidate / length;
  }
  return previous;
}

// Unit vector at right angles to forward, as close to wanted as possible; when
// wanted runs along forward, the first usable fallback is taken instead.
Vec3 UpFor(Vec3 forward, Vec3 wanted, Vec3 previous, Quat worldRotation) {
  for (const Vec3 candidate : {wanted, previous, worldRotation * kUp, worldRotation * kRight}) {
    // Takes away the part along forward: forward (0,0,1) and candidate (0,1,1) leave (0,1,0).
    const Vec3 square = candidate - forward * glm::dot(candidate, forward);
    const float length = glm::length(square);
    // The limit grows with the candidate, so a long normal almost along forward is refused too;
    // its remainder would be mostly rounding error.
    if (length > 1e-4f * std::max(1.0f, glm::length(candidate))) return square / length;
  }
  return kUp;  // unreachable: kUp and kRight cannot both run along forward
}

}  // namespace

void SampleTable::Build(std::span<const SplinePoint> points, SplineType type, bool closed, int samplesPerSegment,
                        const Mat4& localToWorld, Quat worldRotation) {
  // Cleared before the early return, so building from no points leaves an empty table, not the
  // previous one.
  samples_.clear();
  distances_.clear();
  buckets_.clear();
  inverseSpans_.clear();
  length_ = 0.0;
  samplesPerSegment_ = std::max(1, samplesPerSegment);
  const int count = static_cast<int>(points.size());
  if (count == 0) return;

  // Derivatives are directions, so they take the 3x3 part of the transform without its
  // translation.
  const Mat3 linear(localToWorld);
  const int segments = SegmentCount(count, closed);
  std::vector<Vec3> derivatives;
  std::vector<Vec3> normals;
  const auto add = [&](int segment, float t) {
    const SplinePoint& a = points[segment];
    // The modulo closes the loop: with 4 points, segment 3 runs from point 3 to point 0.
    const SplinePoint& b = points[(segment + 1) % count];
    const CurvePoint c = EvaluateSegment(points, type, closed, segment, t);
    SplineSample s;
    s.position = Vec3(localToWorld * Vec4(c.position, 1.0f));
    s.size = a.size + (b.size - a.size) * t;
    s.color = a.color + (b.color - a.color) * t;
    samples_.push_back(s);
    derivatives.push_back(linear * c.derivative);
    normals.push_back(worldRotation * (a.normal + (b.normal - a.normal) * t));
  };
  // With no segment to evaluate, the one sample takes its direction from the rotation.
  if (segments == 0) {
    SplineSample s;
    s.position = Vec3(localToWorld * Vec4(points[0].position, 1.0f));
    s.size = points[0].size;
    s.color = points[0].color;
    samples_.push_back(s);
    derivatives.push_back(worldRotation * kForward);
    normals.push_back(worldRotation * points[0].normal);
  } else {
    const float step = 1.0f / static_cast<float>(samplesPerSegment_);
    for (int segment = 0; segment < segments; ++segment) {
      // Stops short of t = 1, which is the next segment's t = 0; only the last segment adds its
      // end. So 3 segments of 10 give 31 samples, and control point p is sample p * 10, which
      // PointPercent relies on.
      for (int k = 0; k < samplesPerSegment_; ++k) add(segment, static_cast<float>(k) * step);
    }
    add(segments - 1, 1.0f);
  }

  const std::size_t n = samples_.size();
  distances_.resize(n, 0.0);
  for (std::size_t i = 1; i < n; ++i) {
    // Adds straight chords, so length_ is that of the polyline Evaluate moves along.
    distances_[i] = distances_[i - 1] + glm::length(samples_[i].position - samples_[i - 1].position);
  }
  length_ = distances_.back();
  BuildLookup();

  // A sample with no usable direction or normal inherits from the one before it; the first falls
  // back on the rotation's axes.
  Vec3 previousForward = worldRotation * kForward;
  Vec3 previousUp = worldRotation * kUp;
  for (std::size_t i = 0; i < n; ++i) {
    SplineSample& s = samples_[i];
    s.forward = ForwardAt(i, derivatives, samples_, previousForward);
    s.up = UpFor(s.forward, normals[i], previousUp, worldRotation);
    s.percent = length_ > 0.0 ? distances_[i] / length_ : 0.0;
    previousForward = s.forward;
    previousUp = s.up;
  }
}

void SampleTable::BuildLookup() {
  const std::size_t n = samples_.size();
  if (n < 2) return;
  inverseSpans_.resize(n - 1);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const double span = distances_[k + 1] - distances_[k];
    // Coinciding samples get 0, so t in Evaluate becomes 0 there instead of a division by zero.
    inverseSpans_[k] = span > 0.0 ? 1.0 / span : 0.0;
  }
  buckets_.resize(n - 1);
  std::size_t i = 0;
  // The distance grows with b, so i only moves forward and one pass fills the buckets. Distances
  // 0, 1, 4 give two buckets, for distances 0 and 2, holding samples 0 and 1.
  for (std::size_t b = 0; b < buckets_.size(); ++b) {
    const double distance = length_ * static_cast<double>(b) / static_cast<double>(buckets_.size());
    while (i + 2 < n && distances_[i + 1] <= distance) ++i;
    buckets_[b] = static_cast<std::uint32_t>(i);
  }
}

SplineSample SampleTable::Evaluate(double percent) const {
  ENGINE_CHECK_OR_RETURN(!samples_.empty(), SplineSample{.percent = percent});
  // A lone sample has no stretch to blend, and BuildLookup leaves its buckets empty.
  if (samples_.size() == 1) {
    SplineSample s = samples_[0];
    s.percent = percent;
    return s;
  }
  const double distance = percent * length_;
  const std::size_t last = samples_.size() - 2;
  // Percent 1 would index one past the end, hence the limit. The bucket starts at or before the
  // wanted stretch, so walking forward suffices: with distances 0, 1, 4, percent 0.3 is distance
  // 1.2, bucket 0, then i = 1 and t = 0.2 / 3.
  const auto bucket =
      std::min(static_cast<std::size_t>(percent * static_cast<double>(buckets_.size())), buckets_.size() - 1);
  std::size_t i = buckets_[bucket];
  while (i < last && distances_[i + 1] <= distance) ++i;
  const float t = static_cast<float>((distance - distances_[i]) * inverseSpans_[i]);
  SplineSample s = SplineSample::Lerp(samples_[i], samples_[i + 1], t);
  s.percent = percent;
  return s;
}

double SampleTable::PointPercent(int pointIndex) const {
  // Covers an empty table and coinciding points, where the division below has no meaning.
  if (length_ <= 0.0) return 0.0;
  ENGINE_CHECK_OR_RETURN(
      pointIndex >= 0 && static_cast<std::size_t>(pointIndex) * samplesPerSegment_ < distances_.size(), 0.0);
  return distances_[static_cast<std::size_t>(pointIndex) * samplesPerSegment_] / length_;
}

}  // namespace engine
