#pragma once
// The properties one animator's clips drive, resolved against its object tree:
// their rest values (read when the animator binds), the pose being built each
// frame, and the writing of it. Internal to engine/anim.
//
// Each frame the pose starts from the rest values; each layer then blends in
// what its states animate, by layer weight and, during a transition, by each
// state's share. Properties no playing state animates return to rest.
// Position and scale axes a controller does not animate are left to others; a
// controller that animates any rotation axis owns that object's rotation (the
// other axes hold their rest angles).

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_property_sink.h"
#include "engine/anim/compiled_controller.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace engine::detail {

class PoseBindings {
 public:
  /// Resolves every (path, property) below root. Keys that name no object or no property are
  /// logged as warnings and left out.
  void Bind(SceneObject& root, const std::vector<BindingKey>& keys, std::string_view controllerName);

  void BeginPose();
  /// Adds what the state's clip gives at clipTime, with the state's share of its layer.
  void Accumulate(const CompiledState& state, double clipTime, float share);
  /// Blends the layer built by Accumulate over the pose so far.
  void BlendLayer(float layerWeight);
  /// Writes the pose to the objects and sinks still alive.
  void Write();

 private:
  enum class Channel : std::uint8_t { None, Position, Euler, Scale, Active, Sink };

  struct BoundObject {
    Ref<SceneObject> object;
    int position[3] = {-1, -1, -1};
    int euler[3] = {-1, -1, -1};
    int scale[3] = {-1, -1, -1};
    int active = -1;
    Vec3 restEuler{0.0f};
    Vec3 writtenEuler{0.0f};
  };
  struct BoundSink {
    Ref<Component> component;
    AnimatedPropertySink* sink = nullptr;  // the component, valid while it is alive
    int id = -1;
    int binding = -1;
  };

  int ObjectSlot(SceneObject& object);
  bool BindProperty(SceneObject& object, const std::string& property, int binding);

  /// One per binding key, side by side so that a frame's pose stays in few cache lines.
  struct Slot {
    float rest = 0.0f;        // the value when no playing state animates it
    float value = 0.0f;       // the pose being built
    float layerSum = 0.0f;    // the layer being built: shares times values...
    float layerShare = 0.0f;  // ...and the shares
    bool bound = false;       // resolved to an object or sink
  };

  std::vector<Slot> slots_;
  std::vector<BoundObject> objects_;
  std::vector<BoundSink> sinks_;
  std::vector<int> touched_;  // slots the layer being built animates
};

}  // namespace engine::detail
