#include "engine/assets/curve_gradient_readers.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

bool ReadFloat(const Json& value, float& out) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  // Checked as a double before narrowing: 1e39 is a valid JSON number but lies outside the float
  // range.
  if (std::abs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}

bool ReadKey(const Json& key, Keyframe& out, bool& hasTangents, std::string& error) {
  if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
    error = "expected [time, value] or [time, value, inTangent, outTangent], got " + ShortJson(key);
    return false;
  }
  float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (!ReadFloat(key[i], numbers[i])) {
      error = "expected numbers, got " + ShortJson(key);
      return false;
    }
  }
  // A key of two numbers leaves both tangents at 0, and hasTangents tells the caller to compute
  // them.
  out = Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]};
  hasTangents = key.size() == 4;
  return true;
}

bool ReadColorKey(const Json& key, GradientColorKey& out, std::string& error) {
  // The order of the tests matters: indexing a const JSON object needs the member to exist, and
  // the color must be a list of three before its items are read. A size of 2 with both names
  // present rules out other members. A failed key may be partly filled, and ReadKeys then drops
  // it.
  const bool valid = key.is_object() && key.size() == 2 && key.contains("time") && key.contains("color") &&
                     ReadFloat(key["time"], out.time) && key["color"].is_array() && key["color"].size() == 3 &&
                     ReadFloat(key["color"][0], out.color.r) && ReadFloat(key["color"][1], out.color.g) &&
                     ReadFloat(key["color"][2], out.color.b);
  if (!valid) error = "expected {\"time\": t, \"color\": [r, g, b]}, got " + ShortJson(key);
  return valid;
}

bool ReadAlphaKey(const Json& key, GradientAlphaKey& out, std::string& error) {
  const bool valid = key.is_object() && key.size() == 2 && key.contains("time") && key.contains("alpha") &&
                     ReadFloat(key["time"], out.time) && ReadFloat(key["alpha"], out.alpha);
  if (!valid) error = "expected {\"time\": t, \"alpha\": a}, got " + ShortJson(key);
  return valid;
}

template <class Key, class ReadOne>
bool ReadKeys(const Json& value, const char* member, std::vector<Key>& out, std::string& error, ReadOne readOne) {
  if (!value.is_array()) {
    error = fmt::format("{}: expected a list, got {}", member, ShortJson(value));
    return false;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    Key key;
    if (!readOne(value[i], key, error)) {
      // Builds messages such as "alphaKeys 1: expected ...", counting from 0.
      error = fmt::format("{} {}: {}", member, i, error);
      return false;
    }
    out.push_back(key);
  }
  return true;
}

}  // namespace

bool ReadAnimationCurve(const Json& value, AnimationCurve& out, std::string& error) {
  if (!value.is_array()) {
    error = "expected a list of keys such as [[0, 0], [1, 1]], got " + ShortJson(value);
    return false;
  }
  AnimationCurve curve;
  // Times are remembered instead of indices, because a later key may be inserted in front. In [[1,
  // 1], [0, 0]] the first key moves from index 0 to 1.
  std::vector<float> smoothTimes;
  for (std::size_t i = 0; i < value.size(); ++i) {
    Keyframe key;
    bool hasTangents = false;
    if (!ReadKey(value[i], key, hasTangents, error)) {
      error = fmt::format("key {}: {}", i, error);
      return false;
    }
    if (curve.AddKey(key) < 0) {
      error = fmt::format("key {}: another key has the time {}", i, key.time);
      return false;
    }
    if (!hasTangents) smoothTimes.push_back(key.time);
  }
  // Runs after all keys are in, since a slope depends on both neighbours. For [0, 0], [1, 2], [3,
  // 2] the middle key gets (2 + 0) / 2 = 1. Smoothing reads only times and values, so the order of
  // this loop does not matter, and keys with given tangents keep them.
  for (float time : smoothTimes) {
    for (std::size_t i = 0; i < curve.Length(); ++i) {
      // Exact comparison works because the time is a copy of the stored one, and no two keys share
      // a time.
      if (curve.Keys()[i].time == time) curve.SmoothTangents(static_cast<int>(i), 0.0f);
    }
  }
  out = std::move(curve);
  return true;
}

bool ReadGradient(const Json& value, Gradient& out, std::string& error) {
  if (!value.is_object()) {
    error = "expected {\"colorKeys\": [...], \"alphaKeys\": [...]}, got " + ShortJson(value);
    return false;
  }
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;
  for (const auto& [name, member] : value.items()) {
    if (name == "mode") {
      // A member that is not a string equals neither name and ends in the error branch.
      if (member == "Blend") {
        mode = GradientMode::Blend;
      } else if (member == "Fixed") {
        mode = GradientMode::Fixed;
      } else {
        error = "mode: expected \"Blend\" or \"Fixed\", got " + ShortJson(member);
        return false;
      }
    } else if (name == "colorKeys") {
      if (!ReadKeys(member, "colorKeys", colorKeys, error, ReadColorKey)) return false;
    } else if (name == "alphaKeys") {
      if (!ReadKeys(member, "alphaKeys", alphaKeys, error, ReadAlphaKey)) return false;
    } else {
      error = fmt::format("unknown member \"{}\" (expected mode, colorKeys, alphaKeys)", name);
      return false;
    }
  }
  out = Gradient(std::move(colorKeys), std::move(alphaKeys), mode);
  return true;
}

}  // namespace engine
