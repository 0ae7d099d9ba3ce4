/*
 * Registers the developer tools' types for reflection and builds the object that carries the
 * running tools, placing it in the persistent scene and handing the restart hook to the console
 * component.
 */
#include "game/app/debug/debug_tools.h"

#include <utility>

#include "engine/scene/reflection.h"
#include "engine/scene/runtime.h"
#include "game/app/debug/screenshot.h"
#include "game/app/debug/vesk_console_options.h"

void RegisterDebugTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<VeskConsoleOptions>();
  registry.Add<IosResolution>();
  registry.Add<Screenshot>();
}

void AddDebugTools(engine::Runtime& runtime, std::function<void()> restartRun) {
  engine::SceneObject& tools = runtime.CreateObject("Debug Tools", &runtime.PersistentScene());
  tools.AddComponent<VeskConsoleOptions>().SetRestartRun(std::move(restartRun));
  tools.AddComponent<Screenshot>();
}
