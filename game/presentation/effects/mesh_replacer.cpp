/*
 * Swaps the mesh once, in Start, so a later change of the remote switch does not affect an object
 * already started.
 */
#include "game/presentation/effects/mesh_replacer.h"

#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/app/config/remote_config.h"

void MeshReplacer::Describe(engine::TypeBuilder<MeshReplacer>& t) { t.Field<&MeshReplacer::mesh>("mesh"); }

void MeshReplacer::Start() {
  // Without a variant the authored mesh stays.
  if (!mesh || !RemoteConfig::Of(GetRuntime()).FluffyMoney()) return;
  if (auto* renderer = Owner().GetComponent<engine::MeshRenderer>()) renderer->mesh = mesh;
  if (auto* batch = Owner().GetComponent<engine::MeshBatch>()) batch->mesh = mesh;
}
