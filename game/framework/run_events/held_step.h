#pragma once
// HeldStep: a step of the run that the listeners of the event announcing it
// may put off (an interstitial before the runner passes a checkpoint).
//
//   HeldStep pass([self](bool held) { ... }, [self] { ... stand still ... });
//   events.checkpointReached.Invoke(pass, isGoal);
//   pass.RunUnlessHeld();
//
// A listener that wants the step to wait calls Hold() inside the raise and
// later calls what it returned. The step runs exactly once: when the raiser
// calls RunUnlessHeld with no hold open, or else when the last hold is let go.
// A hold let go inside the raise (an ad that could not show) leaves the step to
// RunUnlessHeld, so it still runs after the raise, as it would with no ad.

#include <functional>
#include <memory>

class HeldStep {
 public:
  /// `step` is told whether it was held; `onHold` runs when the first hold is taken.
  explicit HeldStep(std::function<void(bool held)> step, std::function<void()> onHold = {});

  /// Puts the step off; calling the result (once; later calls do nothing) lets it go on.
  std::function<void()> Hold();
  /// The raiser's call once the raise is over.
  void RunUnlessHeld();

 private:
  struct State {
    std::function<void(bool)> step;
    int holds = 0;
    bool held = false;
    bool raised = false;
    bool ran = false;
    void RunIfFree();
  };
  std::shared_ptr<State> state;
  std::function<void()> onHold;
};
