#pragma once
// PlayerJumps: the runner's jumps, a component on the runner's object. A jump
// pad throws the runner into a hop over the pad's distance of track, landing at
// the raw tuned speed; an island jump flies at the island-jump speed with the
// character in the air and, on landing, restores the speed it had - or kills
// the runner when nothing is below. A jump measures its stretch along the
// spline it runs on.
//
// It jumps nothing until the runner hands it its parts (Player::Awake): what it
// needs of the runner comes as the narrow callbacks of `Runner`.

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {
class SplineFollower;
}  // namespace engine

class Character;
class IslandJump;
class JumpPad;
class Variables;

class PlayerJumps final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerJumps>& t) {
    t.Field<&PlayerJumps::useLand>("useLand");
    t.Field<&PlayerJumps::landStopsMove>("landStopsMove");
  }

  /// What a jump asks of the runner.
  struct Runner {
    std::function<float()> wantedSpeed;
    std::function<void(float speed)> setWantedSpeed;
    /// The wanted and the current speed at once.
    std::function<void(float speed)> setBothSpeeds;
    /// A landing that stops the runner pauses it, then resumes the speed it had (not at once).
    std::function<void()> pause;
    std::function<void(float speed)> resume;
    /// Something to land on below the character.
    std::function<bool()> grounded;
    /// An island jump ended with nothing below.
    std::function<void()> missed;
    /// Lifts the runner (the hat and the capsule) this high above the track.
    std::function<void(float height)> lift;
    /// The character model now; none without one.
    std::function<::Character*()> character;
  };
  struct Parts {
    engine::Ref<engine::SplineFollower> follower;
    std::shared_ptr<Variables> variables;
    Runner runner;
  };
  void Attach(Parts parts);

  /// Takes off from the pad (or the island's ramp); a running jump is cancelled
  /// first. Without tuning the runner stays on the ground.
  void PadJump(JumpPad& pad);
  void IslandJump(::IslandJump& jump);
  /// Ends a running jump or landing at once, back on the ground.
  void Cancel();
  /// The runner moved on to the next spline, which starts `fromStart` units
  /// along the old one: the jump keeps its stretch.
  void MovedOnSpline(float fromStart);

  bool InJump() const { return inJump; }
  bool Landing() const { return landing; }
  /// A landing that stops the runner is under way: the speed holds at 0.
  bool LandingHoldsSpeed() const { return useLand && landing && landStopsMove; }

  // ---- Template fields ---------------------------------------------------------------
  /// An island jump ends with a landing.
  bool useLand = true;
  /// The landing stops the runner for a moment.
  bool landStopsMove = false;

 private:
  void Launch(engine::Routine routine);
  void Begin(float distance);
  float Progress() const;
  /// Length of the current spline from its start to the runner.
  float Travelled() const;
  engine::Routine PadRoutine(float distance);
  engine::Routine IslandRoutine(float distance);

  Parts parts;
  engine::RoutineHandle routine{};
  // The current jump's stretch, in lengths along the current spline.
  float from = 0.0f;
  float to = 0.0f;
  bool inJump = false;
  bool landing = false;
};
