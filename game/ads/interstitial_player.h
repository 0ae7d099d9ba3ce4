#pragma once
// InterstitialPlayer: the one gate through which the run asks for
// interstitials. It shows one when the ads facade allows it; otherwise the
// request completes at once.

#include <functional>
#include <string>

#include "engine/scene/reflection.h"
#include "engine/scene/runtime.h"
#include "game/framework/core/singleton.h"

namespace Ads {

class InterstitialPlayer final : public PelkoBase::Singleton<InterstitialPlayer> {
 public:
  using Callback = std::function<void()>;

  static void Describe(engine::TypeBuilder<InterstitialPlayer>& /*t*/) {}

  /// Shows the placement's interstitial when the runtime's ads facade may show
  /// one; otherwise (also with no facade) calls done, when given, at once.
  static void ShowInterstitial(engine::Runtime& runtime, const std::string& placement, Callback done = {});
};

}  // namespace Ads
