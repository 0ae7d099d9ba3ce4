#pragma once
// GameDoneMultiplyBase: one of the end-of-level multiplier games. Its result is
// a flag and a whole factor that the end-of-level flow polls; the game never
// touches the earnings itself. Its buttons sit under its own object.
//
// Init resets the result (factor 1, no value) and suggests the game's rewarded
// video when one is ready. A game plays its video through ShowVideo; a failed
// video gives the factor 1.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class GameDoneMultiplyBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameDoneMultiplyBase>& /*t*/) {}

  /// The rewarded-video placement of this game.
  virtual std::string GetRvId() const = 0;
  virtual void Init();
  virtual void Hide() {}

  bool HasValue() const { return hasValue; }
  /// At least 1.
  int Value() const { return value; }

 protected:
  GameDoneMultiplyBase() = default;

  bool VideoReady() const;
  /// Plays this game's rewarded video; its outcome calls RewardSuccess or RewardFail.
  void ShowVideo();
  virtual void RewardSuccess() = 0;
  virtual void RewardFail() { SetValue(1); }
  /// The result: factor (below 1 counts as 1) and the flag.
  void SetValue(int factor);

 private:
  void OnVideoSucceeded() { RewardSuccess(); }
  void OnVideoFailed() { RewardFail(); }

  bool hasValue = false;
  int value = 1;
};
