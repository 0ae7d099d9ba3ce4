#pragma once
// Outlinable: a band of one colour drawn around the silhouette of every mesh
// renderer at or under its object (those drawn this frame: active, enabled,
// with an opaque material). Disable the component to drop the band.
//
// The band is each mesh drawn once more after the opaque surfaces, back faces
// only, every vertex pushed out on screen away from the mesh's centre by
// `width` pixels (pixels of a 1920-pixel-high image: the band keeps its share
// of the image at any window size or render scale). The object's own front
// faces hide the inner part, so only the rim around it shows. That costs one
// instanced draw per mesh and colour and no whole-image pass; it suits closed,
// roughly convex parts centred on their origin, such as the primitives our
// figures are built from. The band is fogged like the surfaces.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderable.h"

namespace engine {

class MeshRenderer;

class Outlinable final : public Renderable {
 public:
  static void Describe(TypeBuilder<Outlinable>& t);

  /// The image height the width is given for.
  static constexpr float REFERENCE_HEIGHT = 1920.0f;

  Color color{0.08f, 0.07f, 0.12f, 1.0f};
  float width = 5.0f;  // reference pixels

  void Collect(RenderQueue& queue) const override;

 private:
  mutable std::vector<MeshRenderer*> found_;  // reused each frame
};

}  // namespace engine
