#pragma once
// RunEvents: what the pieces of a run tell the layer above them. The runner,
// the track objects and the screens raise these; the run mode, the camera rig
// and the run's ads listen, each through a held engine::ScopedConnection. One
// per runtime (RunEvents::Of): a piece raises on the runtime it lives in, and
// a raise with nobody listening does nothing.
//
// Events that carry a HeldStep announce a step the runner is about to take; a
// listener may hold it (see held_step.h) and the raiser runs it afterwards.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"
#include "game/framework/run_events/held_step.h"

class RunEvents final : public engine::RuntimeService {
 public:
  explicit RunEvents(engine::Runtime&) {}
  static RunEvents& Of(engine::Runtime& runtime) { return runtime.Service<RunEvents>(); }

  // ---- Raised by the runner -------------------------------------------------------
  /// The runner entered the goal (before it climbs its pile or ends the run).
  engine::Event<> goalEntered;
  engine::Event<> crashStarted;
  engine::Event<> crashEnded;
  /// The runner reached the win vehicle wearing this outfit; the listener that
  /// takes over the ride switches the runner's object off.
  engine::Event<int> vehicleReached;
  /// The runner died; the reason as the reports name it ("MissJump", "RedFloor", ...).
  engine::Event<const std::string&> runnerKilled;
  /// About to pass a checkpoint; whether it is the goal's.
  engine::Event<HeldStep&, bool> checkpointReached;
  /// About to pass the finish line.
  engine::Event<HeldStep&> finishLineReached;
  /// About to pass an investment gate; the gates passed in this run, this one included.
  engine::Event<HeldStep&, int> gateReached;

  // ---- Raised by the win-vehicle driver -------------------------------------------
  /// The vehicle moves off along the finish track: the ride camera takes the view.
  engine::Event<> vehicleStarted;
  /// The driver arrived at the island: the level is won there.
  engine::Event<> islandReached;
  /// The steering hint of the ride is to be shown, and hidden once the player steered or the ride ended.
  engine::Event<> rideHintShown;
  engine::Event<> rideHintHidden;

  // ---- Raised by the island -----------------------------------------------------
  /// An island appeared (on its first frame): the level's island can be shown now.
  engine::Event<> islandSpawned;

  // ---- Raised by the bonus level's goal and the bonus runner ----------------------
  /// The overview is over: the bonus-goal camera takes the view.
  engine::Event<> bonusGoalCam;
  /// The runner walks off on its finish path: the bonus follow camera takes the view.
  engine::Event<> bonusGoalWalkCam;

  // ---- Raised by the game-over panel ----------------------------------------------
  /// The game-over view is shown: the level is lost.
  engine::Event<> gameOverShown;
  /// The revive video was watched.
  engine::Event<> reviveChosen;
  /// "No thanks" to the revive.
  engine::Event<> reviveDeclined;
};
