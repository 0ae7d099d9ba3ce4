#pragma once
// A small scene that shows every kind of renderer (primitives, lit and unlit
// materials, transparency, a sprite, particles, world text, a line graph, sky
// and fog), built in code. Used by the sample app, the screenshot check and
// the renderer benchmark.

namespace engine {

class Runtime;

/// Adds the sample's objects to the runtime's active scene and sets its
/// environment (sky, ambient, fog).
void BuildRenderSampleScene(Runtime& runtime);

}  // namespace engine
