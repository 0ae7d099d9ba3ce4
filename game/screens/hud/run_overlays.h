#pragma once
// The short overlays shown over the run. Their look is authored; each hides
// itself when its time is over (TimedOverlay).

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/screens/hud/timed_overlay.h"

/// The crash effect, shown when a crash starts.
class CrashOverlay final : public TimedOverlay {
 public:
  static void Describe(engine::TypeBuilder<CrashOverlay>& t) { t.Base<TimedOverlay>(); }
};

/// The win-vehicle effect, shown when the runner reaches the vehicle.
class ExecutiveOverlay final : public TimedOverlay {
 public:
  static void Describe(engine::TypeBuilder<ExecutiveOverlay>& t) { t.Base<TimedOverlay>(); }
};

/// The title of an outfit tier shown when the tier changes.
class TitleOverlay : public TimedOverlay {
 public:
  static void Describe(engine::TypeBuilder<TitleOverlay>& t);

  /// Sets the title. The title stays at its authored place over the run for
  /// now; follow (the runner point it belongs to) may be none.
  void SetTitle(const std::string& text, engine::Transform* follow);

  engine::Ref<engine::Text> title;

 protected:
  TitleOverlay() = default;
};

class UpgradeOverlay final : public TitleOverlay {
 public:
  static void Describe(engine::TypeBuilder<UpgradeOverlay>& t) { t.Base<TitleOverlay>(); }
};

class DowngradeOverlay final : public TitleOverlay {
 public:
  static void Describe(engine::TypeBuilder<DowngradeOverlay>& t) { t.Base<TitleOverlay>(); }
};
