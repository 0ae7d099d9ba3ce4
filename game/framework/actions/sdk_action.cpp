/*
 * Writes the log line for derived actions when logTriggers is set, with "(none)" standing in for a
 * missing origin.
 */
#include "game/framework/actions/sdk_action.h"

#include "engine/core/log.h"

namespace PelkoBase {

void SdkAction::LogTrigger(const engine::Ref<engine::SceneObject>& origin) const {
  if (!logTriggers) return;
  engine::Log::Info("[Action] {} on \"{}\" from \"{}\"", Type().Name(), Owner().Name(),
                    origin ? origin->Name() : std::string("(none)"));
}

}  // namespace PelkoBase
