/*
 * Registers the authored fields and copies them as one set into the environment found through the
 * runtime. BuildSceneFrame reads that environment, not this component, so with several of these
 * components the last one applied wins on all six values.
 */
#include "engine/render/scene_environment.h"

#include "engine/render/render_environment.h"
#include "engine/scene/runtime.h"

namespace engine {

void SceneEnvironment::Describe(TypeBuilder<SceneEnvironment>& t) {
  t.Field<&SceneEnvironment::sky>("sky");
  t.Field<&SceneEnvironment::ambientColor>("ambientColor");
  t.Field<&SceneEnvironment::fogEnabled>("fogEnabled");
  t.Field<&SceneEnvironment::fogColor>("fogColor");
  t.Field<&SceneEnvironment::fogStart>("fogStart").Range(0, 1e6);
  t.Field<&SceneEnvironment::fogEnd>("fogEnd").Range(0, 1e6);
}

void SceneEnvironment::Apply() {
  RenderEnvironment& environment = RenderEnvironment::Of(GetRuntime());
  environment.sky = sky;
  environment.ambientColor = ambientColor;
  environment.fogEnabled = fogEnabled;
  environment.fogColor = fogColor;
  environment.fogStart = fogStart;
  environment.fogEnd = fogEnd;
}

}  // namespace engine
