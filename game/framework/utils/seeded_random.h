#pragma once
// SeededRandom: Knuth's subtractive generator (55-entry state, seed constant
// 161803398, second index 21 places after the first) with the integer and
// double mappings the game's content was balanced with. The same seed gives the
// same sequence on every device; every draw below consumes one state step
// (Next(a, b) over a range wider than the int range consumes two).

#include <array>
#include <cstdint>

namespace PelkoBase {

class SeededRandom {
 public:
  explicit SeededRandom(int seed);

  /// Uniform in [0, 2^31 - 1).
  int Next();
  /// Uniform in [0, maxValue). A negative maxValue logs a warning and gives 0 without a draw.
  int Next(int maxValue);
  /// Uniform in [minValue, maxValue); minValue when they are equal (after one draw).
  /// minValue > maxValue logs a warning and gives minValue without a draw.
  int Next(int minValue, int maxValue);
  /// Uniform in [0, 1).
  double NextDouble();
  /// The raw draw behind Next(n), Next(a, b) and NextDouble: uniform in [0, 1).
  double Sample();

 private:
  int InternalSample();
  double SampleForLargeRange();

  std::array<std::int32_t, 56> seedArray{};
  int inext = 0;
  int inextp = 21;
};

}  // namespace PelkoBase
