/*
 * Plays tweens, callbacks and gaps on a shared timeline and checks their order, looping, killing
 * and refusals. A sequence is built by chained calls, then driven by fixed frame steps, and the
 * tests read the floats its tweens write or the events its callbacks log. Frame lengths are binary
 * fractions, so times add up exactly and a step can land right on a timeline boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "tests/engine/tween/tween_fixture.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

class TweenSequence : public TweenFixture {
 protected:
  // Tags each event with the frame it ran in, so one comparison covers both order and timing.
  void Log(const std::string& what) { events.push_back(what + "@" + std::to_string(runtime.GetClock().FrameCount())); }
  // The ease given in options is overwritten, so that expected values are plain fractions of the
  // duration. The tween writes through a reference, so value has to outlive it.
  TweenHandle Linear(float& value, float duration, TweenOptions options = {}) {
    options.ease = Ease::Linear;
    return tweens.Value(
        0.0f, 1.0f, duration, [&value](float v) { value = v; }, std::move(options));
  }

  std::vector<std::string> events;
};

TEST_F(TweenSequence, TweensAndCallbacksRunInTimelineOrder) {
  // Tweens here run from 0 to 1, so -1 marks a value that has not been written yet.
  float a = -1.0f;
  float b = -1.0f;
  tweens.Sequence({.onComplete = [&] { Log("sequence done"); }})
      .InsertCallback(0.0f, [&] { Log("c0"); })
      .Append(Linear(a, 1.0f, {.onComplete = [&] { Log("A done"); }}))
      .AppendCallback([&] { Log("c1"); })
      .Insert(0.5f, Linear(b, 1.0f, {.onComplete = [&] { Log("B done"); }}))
      .AppendInterval(0.5f)
      .AppendCallback([&] { Log("c2"); });
  // At 0.5 a is halfway, while b, inserted at exactly 0.5, has begun and been set to its start.
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  Frames(3, 0.5);
  // b runs from 0.5 to 1.5 and so moves the end of the timeline to 1.5. The interval then puts c2
  // at 2.0, which is frame 4. At equal times the order holds too: A completes before c1, and c2
  // runs before the sequence completes.
  EXPECT_EQ(events, (std::vector<std::string>{"c0@1", "A done@2", "c1@2", "B done@3", "c2@4", "sequence done@4"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequence, LeftoverTimeFlowsIntoTheNextTween) {
  float a = -1.0f;
  float b = -1.0f;
  tweens.Sequence().Append(Linear(a, 0.25f)).Append(Linear(b, 0.5f));
  // a uses 0.25 of the step, and the 0.25 left over takes b halfway through its 0.5.
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenSequence, ItsEaseShapesTheWholeTimeline) {
  float a = -1.0f;
  tweens.Sequence({.ease = Ease::InOutSine}).Append(Linear(a, 1.0f));
  Frames(1, 0.25);
  // The child is linear, so a shows the eased timeline position itself: about 0.146 after a
  // quarter of the time.
  EXPECT_NEAR(a, Eased(Ease::InOutSine, 0.25f), 1e-6f);
}

TEST_F(TweenSequence, RestartLoopsReplayTweensAndCallbacks) {
  float a = -1.0f;
  float b = -1.0f;
  int starts = 0;
  int halfway = 0;
  int aDone = 0;
  tweens.Sequence({.loops = 2})
      .InsertCallback(0.0f, [&] { ++starts; })
      .Append(Linear(a, 0.5f, {.onComplete = [&] { ++aDone; }}))
      .Append(Linear(b, 0.5f))
      .InsertCallback(0.5f, [&] { ++halfway; });
  // The timeline is 1.0 long, since the callback inserted at 0.5 adds no length. At 0.75 a has
  // ended and b is halfway.
  Frames(1, 0.75);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Frames(1, 0.5);  // 0.25 into the second loop: both tweens were rewound
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(halfway, 1);
  EXPECT_EQ(aDone, 1);
  // This reaches 2.0, the end of the second loop, so each callback has run once per loop.
  Frames(1, 0.75);
  EXPECT_EQ(halfway, 2);
  EXPECT_EQ(aDone, 2);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequence, YoyoLoopsPlayTheTimelineBack) {
  float a = -1.0f;
  int callbacks = 0;
  tweens.Sequence({.loops = 2, .loopType = LoopType::Yoyo}).Append(Linear(a, 1.0f)).InsertCallback(0.5f, [&] {
    ++callbacks;
  });
  Frames(1, 0.75);
  EXPECT_FLOAT_EQ(a, 0.75f);
  // Total time 1.5 is halfway back and lands exactly on the callback's time, yet does not run it
  // again.
  Frames(1, 0.75);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Frames(1, 0.75);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_EQ(callbacks, 1);  // callbacks run going forward only
}

TEST_F(TweenSequence, KillingItEndsEverythingInIt) {
  float a = -1.0f;
  bool childDone = false;
  const TweenHandle child = Linear(a, 1.0f, {.onComplete = [&] { childDone = true; }});
  const TweenHandle sequence = tweens.Sequence().Append(child).Handle();
  Frames(1, 0.25);
  tweens.Kill(sequence);
  // The child ends together with its sequence, before another frame runs, and its value stays
  // where it was.
  EXPECT_FALSE(tweens.IsActive(child));
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FALSE(childDone);
}

TEST_F(TweenSequence, ATweenWhoseTargetDiesIsSkippedAndTheRestPlays) {
  SceneObject& doomed = runtime.CreateObject("doomed");
  float after = -1.0f;
  bool done = false;
  tweens.Sequence({.onComplete = [&] { done = true; }})
      .Append(tweens.LocalMove(doomed, {1, 0, 0}, 1.0f))
      .Append(Linear(after, 1.0f));
  Frames(1, 0.5);
  runtime.Destroy(doomed);
  // Total time is now 2.0, the full length of both tweens, so the second has ended whether or not
  // the dead one's remaining time was still played.
  Frames(3, 0.5);
  EXPECT_FLOAT_EQ(after, 1.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenSequence, KillByTargetReachesIntoSequences) {
  SceneObject& object = runtime.CreateObject("object");
  const TweenHandle move = tweens.LocalMove(object, {1, 0, 0}, 1.0f);
  const TweenHandle sequence = tweens.Sequence().Append(move).Handle();
  Frames(1, 0.25);
  // The count covers the move inside the sequence but not the sequence itself, which stays active
  // without it.
  EXPECT_EQ(tweens.KillTarget(object), 1);
  const Vec3 stopped = object.GetTransform().LocalPosition();
  Frames(2, 0.25);
  EXPECT_EQ(object.GetTransform().LocalPosition(), stopped);
  EXPECT_TRUE(tweens.IsActive(sequence));
}

TEST_F(TweenSequence, RefusesWhatItCannotPlay) {
  float v = 0.0f;
  struct Refusal {
    const char* name;
    const char* error;
    std::function<void()> attempt;
  };
  const TweenHandle started = Linear(v, 1.0f);
  const TweenHandle playedSequence = tweens.Sequence().AppendInterval(5.0f).Handle();
  // One frame makes both count as played; the 5 second interval keeps the sequence from ending by
  // then.
  Frames(1, 0.25);
  const Refusal refusals[] = {
      {"a tween that has played", "Tween not added", [&] { tweens.Sequence().Append(started); }},
      {"an endless tween", "endless", [&] { tweens.Sequence().Append(Linear(v, 1.0f, {.loops = -1})); }},
      {"a sequence that has played", "Sequence not changed",
       [&] { SequenceBuilder(tweens, playedSequence).Append(Linear(v, 1.0f)); }},
      {"itself", "Tween not added",
       [&] {
         SequenceBuilder s = tweens.Sequence();
         s.Append(s.Handle());
       }},
      {"a tween of another sequence", "Tween not added",
       [&] {
         const TweenHandle shared = Linear(v, 1.0f);
         // This append is accepted and ties the tween to its sequence, so the next one is refused.
         tweens.Sequence().Append(shared);
         tweens.Sequence().Append(shared);
       }},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // Set before the attempt, because the refusal shows up as a logged error.
    test_support::ExpectErrorLog(r.error);
    r.attempt();
  }
}

}  // namespace
}  // namespace engine
