/*
 * Turns an image's shape settings into textured quads appended to a caller's list. BuildImageQuads
 * rejects empty rectangles, then hands over to a single box, a grid of up to nine cells, or a
 * partial fill. Boxes and radial triangles take their UVs from one map over the whole rectangle,
 * so a partial fill crops the picture instead of squeezing it; the nine-slice works out its own
 * UVs. Nothing is kept between calls.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The numbers in these tables repeat the enumerators' implicit values, so reordering an enum in
// the header means changing its table too.
EnumInfo EnumNames<ImageType>::Make() { return {{{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}}}; }

EnumInfo EnumNames<FillMethod>::Make() { return {{{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}}}; }

EnumInfo EnumNames<FillOrigin>::Make() { return {{{"Left", 0}, {"Right", 1}, {"Bottom", 2}, {"Top", 3}}}; }

namespace {

constexpr float PI = 3.14159265358979323846f;

// Maps points of rect to the UVs of uvRect stretched over it.
struct UvMap {
  UiRect rect;
  Vec4 uv;
  // uv.w is the bottom v and uv.y the top, so v falls as y rises: with UVs 0 to 1, a point a
  // quarter of the way up gets v 0.75. The tiny minimum size avoids dividing by zero.
  Vec2 operator()(Vec2 p) const {
    const Vec2 t = (p - rect.min) / glm::max(rect.size, Vec2(1e-12f));
    return {glm::mix(uv.x, uv.z, t.x), glm::mix(uv.w, uv.y, t.y)};
  }
};

UiQuad Box(Vec2 lo, Vec2 hi, const UvMap& map) {
  UiQuad q;
  q.corners = {Vec2(lo.x, lo.y), Vec2(lo.x, hi.y), Vec2(hi.x, hi.y), Vec2(hi.x, lo.y)};
  for (int i = 0; i < 4; ++i) q.uvs[i] = map(q.corners[i]);
  return q;
}

// The last corner is repeated, so the quad covers just the triangle and its other half has no
// area.
UiQuad Triangle(Vec2 a, Vec2 b, Vec2 c, const UvMap& map) {
  UiQuad q;
  q.corners = {a, b, c, c};
  for (int i = 0; i < 4; ++i) q.uvs[i] = map(q.corners[i]);
  return q;
}

void Sliced(const ImageShape& shape, const UiRect& rect, Vec4 uvRect, std::vector<UiQuad>& out) {
  Vec4 border = glm::max(shape.border, Vec4(0.0f));  // left, bottom, right, top
  const float across = border.x + border.z;
  const float up = border.y + border.w;
  // Borders too wide for the rectangle shrink in proportion: 60 and 60 on a width of 80 become 40
  // and 40, leaving the middle column without width.
  if (across > rect.size.x && across > 0.0f) {
    border.x *= rect.size.x / across;
    border.z *= rect.size.x / across;
  }
  if (up > rect.size.y && up > 0.0f) {
    border.y *= rect.size.y / up;
    border.w *= rect.size.y / up;
  }
  const Vec2 lo = rect.min;
  const Vec2 hi = rect.Max();
  const float xs[4] = {lo.x, lo.x + border.x, hi.x - border.z, hi.x};
  const float ys[4] = {lo.y, lo.y + border.y, hi.y - border.w, hi.y};
  // The border UVs come from the sprite's pixels, not from the stretched rect.
  const Vec2 pixels = glm::max(shape.spritePixels, Vec2(1e-12f));
  const float du = uvRect.z - uvRect.x;
  const float dv = uvRect.y - uvRect.w;  // bottom to top
  // Uses the unshrunk border, so a squeezed corner still shows its whole artwork. A border of 20
  // on a 100 pixel sprite with u from 0 to 0.5 puts the first inner stop at 0.1.
  const float us[4] = {uvRect.x, uvRect.x + du * std::min(shape.border.x / pixels.x, 1.0f),
                       uvRect.z - du * std::min(shape.border.z / pixels.x, 1.0f), uvRect.z};
  const float vs[4] = {uvRect.w, uvRect.w + dv * std::min(shape.border.y / pixels.y, 1.0f),
                       uvRect.y - dv * std::min(shape.border.w / pixels.y, 1.0f), uvRect.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Drops cells without area, such as those of a zero border or a used-up middle.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      UiQuad q;
      q.corners = {Vec2(xs[column], ys[row]), Vec2(xs[column], ys[row + 1]), Vec2(xs[column + 1], ys[row + 1]),
                   Vec2(xs[column + 1], ys[row])};
      q.uvs = {Vec2(us[column], vs[row]), Vec2(us[column], vs[row + 1]), Vec2(us[column + 1], vs[row + 1]),
               Vec2(us[column + 1], vs[row])};
      out.push_back(q);
    }
  }
}

// The point where the ray from the centre at angle (radians) leaves the rect.
Vec2 EdgePoint(const UiRect& rect, float angle) {
  const Vec2 half = rect.size * 0.5f;
  const Vec2 d(std::cos(angle), std::sin(angle));
  const float tx = std::abs(d.x) > 1e-7f ? half.x / std::abs(d.x) : INFINITY;
  const float ty = std::abs(d.y) > 1e-7f ? half.y / std::abs(d.y) : INFINITY;
  return rect.Center() + d * std::min(tx, ty);
}

// Angles run counter-clockwise from the positive x axis, with y up.
float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right:
      return 0.0f;
    case FillOrigin::Top:
      return 0.5f * PI;
    case FillOrigin::Left:
      return PI;
    case FillOrigin::Bottom:
      return 1.5f * PI;
  }
  return 0.0f;
}

// A fan from the centre along the rim, breaking at every corner the sweep passes.
void Radial(const ImageShape& shape, float amount, const UiRect& rect, const UvMap& map, std::vector<UiQuad>& out) {
  const float start = StartAngle(shape.fillOrigin);
  const float direction = shape.fillClockwise ? -1.0f : 1.0f;
  const float sweep = 2.0f * PI * amount;
  const Vec2 half = rect.size * 0.5f;
  // Angles along the sweep: its start, the corners it passes (kept in order), its end.
  float stops[6] = {0.0f};
  std::size_t count = 1;
  for (const Vec2 corner :
       {Vec2(half.x, half.y), Vec2(-half.x, half.y), Vec2(-half.x, -half.y), Vec2(half.x, -half.y)}) {
    float along = std::fmod((std::atan2(corner.y, corner.x) - start) * direction, 2.0f * PI);
    // fmod keeps the sign of its input, so negative distances are wrapped into one turn.
    if (along < 0.0f) along += 2.0f * PI;
    // Strict bounds keep a corner that coincides with the start or end from adding a second stop
    // there.
    if (!(along > 0.0f && along < sweep)) continue;
    std::size_t at = count++;
    // Insertion sort; stops[0] is 0 and along is positive, so the loop ends before reading below
    // the array.
    for (; stops[at - 1] > along; --at) stops[at] = stops[at - 1];
    stops[at] = along;
  }
  stops[count++] = sweep;
  const Vec2 centre = rect.Center();
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const Vec2 a = EdgePoint(rect, start + direction * stops[i]);
    const Vec2 b = EdgePoint(rect, start + direction * stops[i + 1]);
    // Keep the triangles counter-clockwise whichever way the fill runs.
    out.push_back(shape.fillClockwise ? Triangle(centre, b, a, map) : Triangle(centre, a, b, map));
  }
}

void Filled(const ImageShape& shape, const UiRect& rect, const UvMap& map, std::vector<UiQuad>& out) {
  // clamp would let NaN through, so it is turned into 0 first.
  const float amount = std::isnan(shape.fillAmount) ? 0.0f : std::clamp(shape.fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  Vec2 lo = rect.min;
  Vec2 hi = rect.Max();
  switch (shape.fillMethod) {
    case FillMethod::Horizontal:
      if (shape.fillOrigin == FillOrigin::Right) {
        lo.x = hi.x - rect.size.x * amount;
      } else {
        hi.x = lo.x + rect.size.x * amount;
      }
      out.push_back(Box(lo, hi, map));
      return;
    case FillMethod::Vertical:
      if (shape.fillOrigin == FillOrigin::Top) {
        lo.y = hi.y - rect.size.y * amount;
      } else {
        hi.y = lo.y + rect.size.y * amount;
      }
      out.push_back(Box(lo, hi, map));
      return;
    case FillMethod::Radial360:
      Radial(shape, amount, rect, map, out);
      return;
  }
}

}  // namespace

void BuildImageQuads(const ImageShape& shape, const UiRect& rect, Vec4 uvRect, std::vector<UiQuad>& out) {
  if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
  const UvMap map{rect, uvRect};
  switch (shape.type) {
    case ImageType::Simple:
      out.push_back(Box(rect.min, rect.Max(), map));
      return;
    case ImageType::Sliced:
      Sliced(shape, rect, uvRect, out);
      return;
    case ImageType::Filled:
      Filled(shape, rect, map, out);
      return;
  }
}

}  // namespace engine
