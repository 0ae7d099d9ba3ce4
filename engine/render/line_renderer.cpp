/*
 * Turns a list of points into a coloured ribbon for the render queue. Collect puts the points into
 * world space, copies the look into a PolylineStyle and hands both to AddPolyline, which builds
 * the geometry.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/polyline_geometry.h"
#include "engine/scene/transform.h"

namespace engine {

EnumInfo EnumNames<LineAlignment>::Make() { return {{{"View", 0}, {"Local", 1}}}; }

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
  t.Base<Renderable>();
  t.Field<&LineRenderer::positions>("positions");
  t.Field<&LineRenderer::useWorldSpace>("useWorldSpace");
  t.Field<&LineRenderer::loop>("loop");
  t.Field<&LineRenderer::width>("width").Range(0, 1e4);
  t.Field<&LineRenderer::startColor>("startColor");
  t.Field<&LineRenderer::endColor>("endColor");
  t.Field<&LineRenderer::alignment>("alignment");
  t.Field<&LineRenderer::material>("material");
}

void LineRenderer::Collect(RenderQueue& queue) const {
  const Mat4& model = GetTransform().LocalToWorld();
  std::vector<Vec3>& points = worldPoints_;
  points.clear();
  for (const Vec3& p : positions) points.push_back(useWorldSpace ? p : Vec3(model * Vec4(p, 1.0f)));
  PolylineStyle style;
  // Only the length of the matrix's x axis scales the width: 0.1 becomes 0.2 under scale (2, 1, 1)
  // but stays 0.1 under (1, 2, 1).
  style.width = width * (useWorldSpace ? 1.0f : glm::length(Vec3(model[0])));
  style.startColor = startColor;
  style.endColor = endColor;
  style.loop = loop;
  style.sortingOrder = sortingOrder;
  // The object's z axis in world space, perpendicular to its unrotated x-y plane; it still carries
  // the z scale. View alignment leaves facing at its default.
  if (alignment == LineAlignment::Local) style.facing = Vec3(model[2]);
  AddPolyline(queue, material ? *material : RenderQueue::DefaultTransparentMaterial(), points, style);
}

}  // namespace engine
