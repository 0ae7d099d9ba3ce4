/*
 * Registers the renderer's components, assets and settings types in one function. Each Add names
 * one type, so a new render type takes a line of its own here and its header among the includes.
 */
#include "engine/render/register_render_types.h"

#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outlinable.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_level_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_environment.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/reflection.h"

namespace engine {

void RegisterRenderTypes() {
  // Held by reference, so the additions land in the registry that Registry() returns and not in a
  // local copy.
  TypeRegistry& registry = Registry();
  registry.Add<Camera>();
  registry.Add<Light>();
  registry.Add<MeshRenderer>();
  registry.Add<MeshBatch>();
  registry.Add<SpriteRenderer>();
  registry.Add<ParticleSystem>();
  registry.Add<ContactShadow>();
  registry.Add<Outlinable>();
  registry.Add<TextMesh>();
  registry.Add<LineRenderer>();
  registry.Add<SceneEnvironment>();
  registry.Add<Material>();
  registry.Add<SkyMaterial>();
  registry.Add<MeshAsset>();
  registry.Add<Sprite>();
  registry.Add<RenderPipelineAsset>();
  // A plain struct and not an asset, but it has a Describe of its own and is the element type of
  // QualityLevelSettings::levels.
  registry.Add<RenderQuality>();
  registry.Add<QualityLevelSettings>();
}

}  // namespace engine
