#pragma once
// ShownCity: the city of the run mode, for the city screens (one per runtime).
// The run mode sets it on entry, before its first level shows the home panel,
// and clears it on exit; the home panel's city button, its new-content dot and
// the city tutorial read it here, so none of them needs to see the run mode.
// Everything reads as none (not ready) outside the run mode and once the
// objects are destroyed.

#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/runtime.h"
#include "game/meta/city/city_map.h"
#include "game/meta/city/ui_city_map.h"

namespace PelkoBase::Meta {

class ShownCity final : public engine::RuntimeService {
 public:
  explicit ShownCity(engine::Runtime&) {}
  static ShownCity& Of(engine::Runtime& runtime) { return runtime.Service<ShownCity>(); }

  /// runReady tells whether the run mode's entry is over; it is asked only while set.
  void Set(CityMap* map, UiCityMap* view, std::function<bool()> runReady) {
    map_ = engine::Ref<CityMap>(map);
    view_ = engine::Ref<UiCityMap>(view);
    runReady_ = std::move(runReady);
  }
  void Clear() { Set(nullptr, nullptr, {}); }

  /// The run mode has set the city (it may still lack a map or a view).
  bool InRunMode() const { return static_cast<bool>(runReady_); }
  bool RunReady() const { return runReady_ && runReady_(); }
  CityMap* Map() const { return map_.Get(); }
  UiCityMap* View() const { return view_.Get(); }

 private:
  engine::Ref<CityMap> map_;
  engine::Ref<UiCityMap> view_;
  std::function<bool()> runReady_;
};

}  // namespace PelkoBase::Meta
