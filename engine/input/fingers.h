#pragma once
// Fingers: the runtime service that turns touches and the held mouse button
// into fingers and raises their down, update and up events.
//
// Raw input (from SDL through HandleSdlEvent, from ScriptedFingers, or from
// Press/Move/Release) is queued and applied in arrival order at
// FrameStage::Input, then the events are raised in this order:
//   onFingerDown    each finger pressed this frame
//   onFingerUpdate  each finger down this frame, including the frames it was
//                   pressed and released in (in the first, lastScreenPosition
//                   is the press position)
//   onFingerUp      each finger released this frame
// A device finger that is released and pressed again within one frame keeps
// the second press, and everything queued after it, for the next frame.
//
// The global switch (SetEnabled, or the TouchInput component) silences the
// events, not the tracking: Count/At always list the fingers on the screen, so
// the UI keeps working while game input is off. A finger whose down was raised
// always gets its up: when the switch goes off, such fingers get onFingerUp at
// the next Input stage and stay silent until lifted; fingers pressed while the
// switch is off stay silent for their whole life.
//
// An overlay above the whole game (a full-screen ad) blocks the events on top
// of the switch: while blocked they are off as if the switch were off, and the
// switch keeps the value the game gave it for when the block ends.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/finger.h"
#include "engine/scene/runtime.h"

union SDL_Event;

namespace engine {

class Fingers final : public RuntimeService, public FrameSystem {
 public:
  /// The source id of the mouse finger (SDL finger ids are device counters, never this).
  static constexpr std::int64_t MOUSE_SOURCE = std::numeric_limits<std::int64_t>::min();
  /// Used when the system reports no usable dpi: Android's baseline density.
  static constexpr float FALLBACK_DPI = 160.0f;
  /// Reported densities outside this range are taken as unknown.
  static constexpr float MIN_DPI = 20.0f;
  static constexpr float MAX_DPI = 2000.0f;
  /// Order within FrameStage::Input: scripted input feeds before, the UI reads after.
  static constexpr int STAGE_ORDER = 0;

  explicit Fingers(Runtime& runtime);
  ~Fingers() override;
  static Fingers& Of(Runtime& runtime) { return runtime.Service<Fingers>(); }

  void Step(FrameStage stage) override;

  // ---- Raw input, applied at the next Input stage --------------------------
  void Press(std::int64_t source, Vec2 screen);
  /// Ignored for a source that is not down.
  void Move(std::int64_t source, Vec2 screen);
  /// Ignored for a source that is not down.
  void Release(std::int64_t source, Vec2 screen);
  /// Takes touch events, left-button mouse events and window resizes; returns
  /// false for every other event. Mouse events that SDL synthesises from
  /// touches (and touches synthesised from the mouse) are dropped, so one
  /// finger never counts twice.
  bool HandleSdlEvent(const SDL_Event& event);

  // ---- Screen ----------------------------------------------------------------
  /// Window size in pixels (1080 x 1920 until set); sizes below 1 are taken as 1.
  IVec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(IVec2 pixels);
  /// Dots per inch of the screen: the reported value when usable, else FALLBACK_DPI.
  float Dpi() const { return dpi_; }
  void SetDpi(float reported);
  /// The dpi SDL reports for a display (diagonal), or 0 when it reports none.
  static float ReadDisplayDpi(int displayIndex);
  /// reported when it lies in [MIN_DPI, MAX_DPI], else FALLBACK_DPI.
  static float UsableDpi(float reported);

  // ---- Global switch ---------------------------------------------------------
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Blocked() const { return blocked_; }
  void SetBlocked(bool blocked) { blocked_ = blocked; }

  // ---- This frame's fingers (down ones and those released this frame) --------
  std::size_t Count() const { return fingers_.size(); }
  const Finger& At(std::size_t i) const { return fingers_[i].finger; }
  /// The finger with this index, or nullptr.
  const Finger* FindByIndex(int index) const;

  Event<const Finger&> onFingerDown;
  Event<const Finger&> onFingerUpdate;
  Event<const Finger&> onFingerUp;

 private:
  enum class RawKind { Press, Move, Release };
  struct RawEvent {
    RawKind kind;
    std::int64_t source;
    Vec2 position;
  };
  struct Tracked {
    Finger finger;
    bool delivered = false;  // its down was raised and its up not yet
  };

  void BeginFrame();
  void CancelDelivered();
  void ApplyQueued();
  void Deliver();
  Tracked* FindBySource(std::int64_t source);
  int LowestFreeIndex() const;
  Vec2 FromWindowPoint(float x, float y) const;
  bool Delivering() const { return enabled_ && !blocked_; }

  Runtime& runtime_;
  std::vector<RawEvent> queue_;
  std::vector<Tracked> fingers_;
  IVec2 screenSize_{1080, 1920};
  float dpi_ = FALLBACK_DPI;
  bool enabled_ = true;
  bool blocked_ = false;
};

}  // namespace engine
