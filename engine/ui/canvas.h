#pragma once
// Canvas: the root of a UI tree, drawn over the 3D scene in screen space.
//
// The canvas keeps its object's RectTransform the size of the screen in
// canvas units (screen pixels / ScaleFactor()) and places its object so that
// world x/y under it are screen pixels (bottom-left origin, y up). Canvas
// space is the root rectangle's own space: origin at the screen centre, y up,
// in canvas units. Put canvases on root objects.
//
// Each frame the UI system lays the tree out, routes fingers to it and paints
// it into the frame's draw list (UiSystem::DrawList) in window pixels
// (top-left origin, y down). Children draw in sibling order, later ones on
// top; canvases draw by ascending sortingOrder. A disabled canvas is neither
// drawn nor hit. An element whose rectangle lies wholly outside its clip is
// not drawn.

#include "engine/core/ref.h"
#include "engine/render/draw_list_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/canvas_scale.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas final : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& t);

  /// Adds the RectTransform when the object has none.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  CanvasScaleSettings ScaleSettings() const;
  /// Pixels per canvas unit, as of the last layout.
  float ScaleFactor() const { return appliedScale_; }
  /// The canvas size in canvas units, as of the last layout.
  Vec2 Size() const;
  RectTransform& Rect() const;

  /// Applies the screen size and scale and lays the whole tree out now
  /// (the UI system does this every frame before input and before drawing).
  void UpdateLayout();

  /// Appends the tree's triangles, as it is now, to list (the UI system does this every frame).
  void Paint(DrawList2D& list);

  /// Screen pixels (bottom-left origin) to canvas space and back.
  Vec2 ScreenToCanvasPoint(Vec2 screen) const;
  Vec2 CanvasToScreenPoint(Vec2 canvasPoint) const;
  /// Projects a world point through camera into canvas space; false (point
  /// untouched) when it lies behind the camera.
  bool WorldToCanvasPoint(const Camera& camera, Vec3 world, Vec2& canvasPoint) const;

  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize only
  int sortingOrder = 0;
  /// The camera overlays that follow world points convert through; the canvas
  /// itself draws in screen space without it. None by default.
  Ref<Camera> worldCamera;

 private:
  void ApplyScreen();

  IVec2 appliedScreen_{1080, 1920};
  float appliedScale_ = 1.0f;
};

}  // namespace engine
