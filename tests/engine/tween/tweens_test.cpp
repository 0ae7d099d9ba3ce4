/*
 * Checks how single tweens play and how they end. Each test starts tweens on the runtime's
 * service, steps frames of fixed length, and reads what the setters and callbacks recorded. The
 * playback tests cover start timing, delay, loops, time scale and rounding; the kill tests cover
 * ending by handle, by target, from a callback and through the target's destruction. A start value
 * of -1 often marks a float no tween has written yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

class TweenPlayback : public TweenFixture {};
class TweenKill : public TweenFixture {};

TEST_F(TweenPlayback, MadeBetweenFramesAdvancesFromTheNextFrame) {
  float value = -1.0f;
  int completed = 0;
  const TweenHandle tween = tweens.Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; },
                                         {.ease = Ease::Linear, .onComplete = [&] { ++completed; }});
  const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
  for (float e : expected) {
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(value, e);
  }
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens.IsActive(tween));
  // Further frames must not repeat the completion or keep the ended tween in the count.
  Frames(3, 0.25);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Starts a tween in its first Update and records what the tween writes.
class TweenStarter final : public Component {
 public:
  void Update() override {
    // Update runs every frame, so without this flag each frame would start another tween.
    if (started) return;
    started = true;
    // The setter captures this, so the component is also the target: the tween then ends when the
    // component is destroyed and does not write to it afterwards.
    Tweens::Of(GetRuntime())
        .Value(0.0f, 1.0f, 1.0f, [this](float v) { values.push_back(v); }, {.ease = Ease::Linear, .target = this});
  }
  bool started = false;
  std::vector<float> values;
};

TEST_F(TweenPlayback, MadeInUpdateIsSetToItsStartInThatFrame) {
  TweenStarter& starter = runtime.CreateObject("starter").AddComponent<TweenStarter>();
  Frames(1, 0.25);
  // The tween is stepped in the frame that made it, but by no time. One made between frames
  // already shows a quarter of its way after the first frame.
  EXPECT_EQ(starter.values, (std::vector<float>{0.0f}));
  Frames(1, 0.25);
  EXPECT_EQ(starter.values, (std::vector<float>{0.0f, 0.25f}));
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType loopType;
  double duration;
  double delta;
  // Has one entry per frame to run, and loopsCompleted must be just as long, since both are read
  // with the same index.
  std::vector<float> values;        // after each frame
  std::vector<int> loopsCompleted;  // running count after each frame
  int completedAtFrame;             // 1-based
};

// Time beyond the end of a loop is spent in the next one. In "yoyo odd" the first step is 0.625 /
// 0.5 = 1.25 loops, so the value is a quarter of the way back, 0.75. In "one step crosses loops"
// it is 0.625 / 0.25 = 2.5 loops: two loop callbacks in one frame and a value of 0.5. The last
// loop holds its end value instead of wrapping, and time beyond it is dropped.
TEST_F(TweenPlayback, LoopsCarryTheirLeftoverTime) {
  const LoopCase cases[] = {
      {"restart", 3, LoopType::Restart, 1.0, 0.75, {0.75f, 0.5f, 0.25f, 1.0f}, {0, 1, 2, 3}, 4},
      {"yoyo even", 2, LoopType::Yoyo, 1.0, 0.75, {0.75f, 0.5f, 0.0f}, {0, 1, 2}, 3},
      {"yoyo odd", 3, LoopType::Yoyo, 0.5, 0.625, {0.75f, 0.5f, 1.0f}, {1, 2, 3}, 3},
      {"one step crosses loops", 5, LoopType::Restart, 0.25, 0.625, {0.5f, 1.0f}, {2, 5}, 2},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    float value = -1.0f;
    int loopsCompleted = 0;
    int completedAt = 0;
    int frame = 0;
    tweens.Value(0.0f, 1.0f, static_cast<float>(c.duration), [&](float v) { value = v; },
                 {.ease = Ease::Linear,
                  .loops = c.loops,
                  .loopType = c.loopType,
                  .onLoopComplete = [&] { ++loopsCompleted; },
                  .onComplete = [&] { completedAt = frame; }});
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // Set before the frame runs, because onComplete reads it during that frame.
      frame = static_cast<int>(i) + 1;
      Frames(1, c.delta);
      EXPECT_FLOAT_EQ(value, c.values[i]) << "frame " << frame;
      EXPECT_EQ(loopsCompleted, c.loopsCompleted[i]) << "frame " << frame;
    }
    EXPECT_EQ(completedAt, c.completedAtFrame);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
  }
}

TEST_F(TweenPlayback, DelayPlaysOnceAndItsOvershootStartsTheTween) {
  float value = -1.0f;
  tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }, {.ease = Ease::Linear, .delay = 0.5f, .loops = 2});
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(value, -1.0f);  // still waiting
  // Total time is 0.75, so 0.25 is left over once the 0.5 delay has passed.
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(value, 0.25f);
  Frames(1, 1.0);  // into the second loop, with no second delay
  EXPECT_FLOAT_EQ(value, 0.25f);
  // Total time is 2.5: the delay plus two loops of 1.0.
  Frames(1, 0.75);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenPlayback, EndlessTweensNeverComplete) {
  int loopsCompleted = 0;
  bool completed = false;
  const TweenHandle tween =
      tweens.Value(0.0f, 1.0f, 0.5f, [](float) {},
                   {.loops = -1, .onLoopComplete = [&] { ++loopsCompleted; }, .onComplete = [&] { completed = true; }});
  Frames(100, 0.25);
  EXPECT_TRUE(tweens.IsActive(tween));
  // 100 frames of 0.25 are 25 seconds, or 50 loops of 0.5.
  EXPECT_EQ(loopsCompleted, 50);
  EXPECT_FALSE(completed);
}

// A loop of no length uses up no time, so carrying leftover time from loop to loop would never
// finish. The endless tween instead rests at its end value, stays active and reports no loops.
TEST_F(TweenPlayback, ZeroDurationEndsInItsFirstFrameAndNeverSpins) {
  float once = -1.0f;
  float endless = -1.0f;
  int endlessLoops = 0;
  const TweenHandle a = tweens.Value(0.0f, 3.0f, 0.0f, [&](float v) { once = v; });
  const TweenHandle b = tweens.Value(0.0f, 3.0f, 0.0f, [&](float v) { endless = v; },
                                     {.loops = -1, .onLoopComplete = [&] { ++endlessLoops; }});
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(once, 3.0f);
  EXPECT_FALSE(tweens.IsActive(a));
  EXPECT_FLOAT_EQ(endless, 3.0f);
  EXPECT_TRUE(tweens.IsActive(b));
  EXPECT_EQ(endlessLoops, 0);
}

TEST_F(TweenPlayback, TimeScaleZeroFreezesScaledTweensOnly) {
  float scaled = -1.0f;
  float real = -1.0f;
  int scaledUpdates = 0;
  tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; },
               {.ease = Ease::Linear, .onUpdate = [&] { ++scaledUpdates; }});
  tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }, {.ease = Ease::Linear, .time = TweenTime::Real});
  Frames(1, 0.25);
  runtime.GetClock().SetTimeScale(0.0f);
  Frames(2, 0.25);
  // Only the first frame counted for the scaled tween, while the real-time one took all three.
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_EQ(scaledUpdates, 1);  // nothing moved, so no further updates
  EXPECT_FLOAT_EQ(real, 0.75f);
  runtime.GetClock().SetTimeScale(1.0f);
  Frames(1, 0.25);
  // It goes on from 0.25, with no catching up for the frozen frames.
  EXPECT_FLOAT_EQ(scaled, 0.5f);
}

TEST_F(TweenPlayback, IntegersRoundHalfToEven) {
  std::vector<int> values;
  tweens.Value(0, 2, 1.0f, [&](int v) { values.push_back(v); }, {.ease = Ease::Linear});
  Frames(4, 0.25);
  // The unrounded values are 0.5, 1.0, 1.5 and 2.0.
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 2}));  // 0.5 -> 0, 1.5 -> 2
}

TEST_F(TweenPlayback, ToReadsItsStartWhenItBeginsNotWhenMade) {
  float value = 4.0f;
  tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 8.0f, 1.0f,
                   {.ease = Ease::Linear, .delay = 0.5f});
  Frames(1, 0.25);
  value = 6.0f;  // moved by someone else during the delay
  // The delay ends exactly here, so the getter is read now and finds 6.
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(value, 6.0f);
  Frames(1, 0.25);
  // A quarter of the way from 6 to 8. A start read when the tween was made would give 5, a quarter
  // of the way from 4 to 8.
  EXPECT_FLOAT_EQ(value, 6.5f);
}

TEST_F(TweenPlayback, DelayedCallRepeatsOnRealTimeUnderTimeScaleZero) {
  std::vector<std::int64_t> calls;
  bool completed = false;
  runtime.GetClock().SetTimeScale(0.0f);
  tweens.DelayedCall(0.25f, [&] { calls.push_back(runtime.GetClock().FrameCount()); },
                     {.loops = 3, .time = TweenTime::Real, .onComplete = [&] { completed = true; }});
  Frames(8, 0.125);
  // Each wait of 0.25 takes two frames of 0.125. The loop count is the total number of calls, so
  // frames 7 and 8 add none.
  EXPECT_EQ(calls, (std::vector<std::int64_t>{2, 4, 6}));
  EXPECT_TRUE(completed);
}

TEST_F(TweenPlayback, CallbacksMayStartTweensThatPlayFromTheNextFrame) {
  float second = -1.0f;
  tweens.Value(0.0f, 1.0f, 0.25f, [](float) {}, {.onComplete = [&] {
                 tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { second = v; }, {.ease = Ease::Linear});
               }});
  // The first tween completes in this frame and its callback starts the second, which is not
  // written until the next frame.
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(second, -1.0f);
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenKill, ByHandleStopsAtOnceWithoutCallbacks) {
  float value = -1.0f;
  bool completed = false;
  const TweenHandle tween = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; },
                                         {.ease = Ease::Linear, .onComplete = [&] { completed = true; }});
  Frames(1, 0.25);
  tweens.Kill(tween);
  EXPECT_FALSE(tweens.IsActive(tween));
  Frames(4, 0.25);
  // The value stays where the last step before the kill left it.
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FALSE(completed);
  tweens.Kill(tween);  // an ended handle is ignored
}

TEST_F(TweenKill, WithCompleteJumpsToTheEnd) {
  float value = -1.0f;
  int loopsCompleted = 0;
  int completed = 0;
  const TweenHandle tween = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; },
                                         {.loops = 2,
                                          .loopType = LoopType::Yoyo,
                                          .onLoopComplete = [&] { ++loopsCompleted; },
                                          .onComplete = [&] { ++completed; }});
  Frames(1, 0.25);
  // The true argument asks for completion: the final value is written, and both loops and the
  // completion are reported, although only a quarter of the first loop has played.
  tweens.Kill(tween, true);
  EXPECT_FLOAT_EQ(value, 0.0f);  // a yoyo of two loops ends where it began
  EXPECT_EQ(loopsCompleted, 2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens.IsActive(tween));
}

TEST_F(TweenKill, ByTargetKillsOnlyThatTargetsTweens) {
  SceneObject& a = runtime.CreateObject("a");
  SceneObject& b = runtime.CreateObject("b");
  float valueOfA = 0.0f;
  tweens.LocalMove(a, {1, 0, 0}, 1.0f);
  tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { valueOfA = v; }, {.target = &a});
  const TweenHandle ofB = tweens.LocalMove(b, {1, 0, 0}, 1.0f);
  Frames(1, 0.25);
  // Counts the move, which has the object it moves as its target, and the value tween that names a
  // in its options.
  EXPECT_EQ(tweens.KillTarget(a), 2);
  const float frozen = valueOfA;
  const Vec3 frozenA = a.GetTransform().LocalPosition();
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(valueOfA, frozen);
  EXPECT_EQ(a.GetTransform().LocalPosition(), frozenA);
  EXPECT_TRUE(tweens.IsActive(ofB));
  // Nothing of a is left to kill, so the count is zero.
  EXPECT_EQ(tweens.KillTarget(a), 0);
}

// Reports its alpha changes; a fade of it dies with it.
class AlphaProbe final : public Component, public Fadable {
 public:
  float Alpha() const override { return alpha; }
  void SetAlpha(float a) override {
    alpha = a;
    // Counts the fade's writes, so a write after the object is gone can be noticed.
    ++writes;
  }
  float alpha = 1.0f;
  int writes = 0;
};

TEST_F(TweenKill, TargetDestroyedMidTweenEndsItSilently) {
  SceneObject& object = runtime.CreateObject("mover");
  AlphaProbe& probe = object.AddComponent<AlphaProbe>();
  int callbacks = 0;
  const TweenOptions counting{.onUpdate = [&] { ++callbacks; }, .onComplete = [&] { ++callbacks; }};
  const TweenHandle move = tweens.LocalMove(object, {4, 0, 0}, 1.0f, counting);
  const TweenHandle fade = tweens.Fade(probe, 0.0f, 1.0f, counting);
  const TweenHandle owned = tweens.Value(
      0.0f, 1.0f, 1.0f, [](float) {},
      [&] {
        // Copies the shared callbacks and adds the probe as target, which ties this tween to the
        // object although its setter never touches it.
        TweenOptions o = counting;
        o.target = &probe;
        return o;
      }());
  Frames(2, 0.25);
  const int before = callbacks;
  // Copied now because probe refers to memory that is gone once frames have run after the
  // destruction.
  const int writes = probe.writes;
  runtime.Destroy(object);
  EXPECT_FALSE(tweens.IsActive(move));  // the tweens read as ended at their next step
  Frames(4, 0.25);                      // the object's memory is gone after the first of these
  EXPECT_EQ(callbacks, before);
  // One write for each of the two frames before the destruction.
  EXPECT_EQ(writes, 2);
  EXPECT_FALSE(tweens.IsActive(move));
  EXPECT_FALSE(tweens.IsActive(fade));
  EXPECT_FALSE(tweens.IsActive(owned));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenKill, ACallbackMayKillAnotherTweenInTheSameStep) {
  float victim = -1.0f;
  TweenHandle other;
  // The callback captures other by reference, so it sees the handle assigned on the next line and
  // not the empty one it has now.
  tweens.Value(0.0f, 1.0f, 1.0f, [](float) {}, {.onUpdate = [&] { tweens.Kill(other); }});
  other = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { victim = v; });
  Frames(2, 0.25);
  // The first tween is stepped first and kills the second before its turn, so not even a start
  // value is written. In the second frame the same kill meets an ended handle and does nothing.
  EXPECT_FLOAT_EQ(victim, -1.0f);
  EXPECT_FALSE(tweens.IsActive(other));
}

TEST_F(TweenKill, AHandleOfAReusedSlotStaysEnded) {
  // Zero duration ends this tween in the next frame, which frees its slot for the second.
  const TweenHandle first = tweens.Value(0.0f, 1.0f, 0.0f, [](float) {});
  Frames(1, 0.25);
  const TweenHandle second = tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
  EXPECT_EQ(first.slot, second.slot);
  EXPECT_FALSE(tweens.IsActive(first));
  EXPECT_TRUE(tweens.IsActive(second));
  // The old handle names the same slot, so telling them apart takes more than the slot number.
  // Killing through it must leave the new tween running.
  tweens.Kill(first);
  EXPECT_TRUE(tweens.IsActive(second));
}

}  // namespace
}  // namespace engine
