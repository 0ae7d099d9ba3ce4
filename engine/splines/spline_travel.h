#pragma once
// Moving a percent along a spline by a distance in world units.

namespace engine {

enum class SplineDirection { Forward, Backward };

struct TravelResult {
  /// Where the travel ended.
  double percent = 0.0;
  /// World units actually covered (less than asked when an end stopped it).
  float moved = 0.0f;
  /// The travel ended on the end it was heading for: it was stopped there or
  /// arrived exactly. Never set on a looping (closed) travel; always set on a
  /// spline of zero length.
  bool hitEnd = false;
  /// A looping travel passed the seam between percent 1 and 0.
  bool wrapped = false;
};

/// Moves `delta` world units (negative: backwards) from percent `from` on a
/// spline of the given length. With `loop` the percent wraps around 0..1;
/// otherwise it stops at low or high (0 <= low <= high <= 1). A non-finite
/// delta moves nothing.
TravelResult TravelAlong(double from, double delta, double length, double low, double high, bool loop);

}  // namespace engine
