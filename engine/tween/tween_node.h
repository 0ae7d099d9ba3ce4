#pragma once
// One slot of the Tweens pool: a tween, a sequence or a delayed call, with its
// timeline bookkeeping. Internal to engine/tween.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween_options.h"
#include "engine/tween/tween_track.h"

namespace engine::detail {

enum class TweenState : std::uint8_t {
  Free,      // slot unused
  Active,    // playing (or waiting for its delay)
  Finished,  // completed or killed; freed at the next compaction
};

/// A tween placed on a sequence's timeline, or a callback (child == kNoChild).
struct SequenceItem {
  static constexpr std::uint32_t kNoChild = std::numeric_limits<std::uint32_t>::max();
  double time = 0.0;
  std::uint32_t child = kNoChild;
  std::function<void()> callback;
};

/// Kept out of line: most tweens have none, and the step walks the nodes.
struct TweenCallbacks {
  std::function<void()> onUpdate;
  std::function<void()> onLoopComplete;
  std::function<void()> onComplete;
};

// Fields the step reads every frame come first.
struct TweenNode {
  std::uint32_t generation = 1;
  TweenState state = TweenState::Free;
  bool isSequence = false;
  bool nested = false;   // driven by a sequence, not stepped on its own
  bool started = false;  // passed its delay; the track's Begin ran
  bool atEnd = false;    // rendered at the end of its last loop

  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  TweenTime time = TweenTime::Scaled;
  int loops = 1;  // < 0: forever
  double delay = 0.0;
  double duration = 0.0;       // of one loop; set through SetDuration
  double perSecond = 0.0;      // 1 / duration (0 for none): loops per second of local time
  double position = 0.0;       // on the whole timeline, delay included
  double sequenceTime = -1.0;  // last rendered sequence time; < 0 before the first and after a rewind
  std::int64_t createdFrame = 0;

  Ref<const Object> subject;  // what the track writes to
  Ref<const Object> target;   // what KillTarget looks for
  std::unique_ptr<TweenTrack> track;
  std::unique_ptr<TweenCallbacks> callbacks;  // none when no callback was given
  std::vector<SequenceItem> items;            // sequences: by time, then insertion order

  void SetDuration(double seconds) {
    duration = seconds;
    perSecond = seconds > 0.0 ? 1.0 / seconds : 0.0;
  }
  bool Endless() const { return loops < 0; }
  /// Delay plus every loop; infinite for endless tweens.
  double TotalDuration() const {
    return Endless() ? std::numeric_limits<double>::infinity() : delay + duration * loops;
  }
};

/// Slots in chunks: a node keeps its address while callbacks add more, and
/// neighbouring slots share cache lines as the step walks them.
class TweenNodePool {
 public:
  TweenNode& operator[](std::uint32_t slot) { return chunks_[slot / kChunk][slot % kChunk]; }
  const TweenNode& operator[](std::uint32_t slot) const { return chunks_[slot / kChunk][slot % kChunk]; }
  std::uint32_t size() const { return size_; }
  /// The slot of a new default node at the end.
  std::uint32_t Grow() {
    if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<TweenNode[]>(kChunk));
    return size_++;
  }

 private:
  static constexpr std::uint32_t kChunk = 64;
  std::vector<std::unique_ptr<TweenNode[]>> chunks_;
  std::uint32_t size_ = 0;
};

}  // namespace engine::detail
