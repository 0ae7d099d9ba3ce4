/*
 * Builds a fixed demonstration scene in code: environment first, then camera and sun, then the
 * ground, track and props, and last the board, coin and particles. The small helpers create
 * materials, mesh assets and mesh objects, and paint the coin's texture pixel by pixel. Positions
 * depend on one another: props rest on or hover just above the track, and layers on the board are
 * offset towards the viewer. Moving or resizing one object can therefore mean adjusting its
 * neighbours.
 */
#include "engine/render/render_sample.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_environment.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/runtime.h"

namespace engine {

namespace {

// Only lit materials get a rim; any other shading sets its strength to 0.
std::shared_ptr<Material> MakeMaterial(Color color, MaterialShading shading = MaterialShading::Lit) {
  auto material = std::make_shared<Material>();
  material->color = color;
  material->shading = shading;
  material->rimStrength = shading == MaterialShading::Lit ? 0.35f : 0.0f;
  return material;
}

// The mesh and material are shared, not copied, so several objects can be given the same ones and
// a later change to either shows on all of them.
SceneObject& AddMesh(Runtime& runtime, const std::string& name, std::shared_ptr<MeshAsset> mesh,
                     std::shared_ptr<Material> material, Vec3 position, Vec3 euler = Vec3(0.0f)) {
  SceneObject& object = runtime.CreateObject(name);
  object.GetTransform().SetLocalPose(position, EulerDegrees(euler));
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return object;
}

// Sets size only; shapes described by radius and height have those set by the caller.
std::shared_ptr<MeshAsset> Shape(MeshPrimitive primitive, Vec3 size = Vec3(1.0f)) {
  auto mesh = MeshAsset::FromPrimitive(primitive);
  mesh->size = size;
  return mesh;
}

// A gold coin face: a disc with a darker rim and a bar in the middle.
std::shared_ptr<Texture> CoinTexture() {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps pixel centres to -1..1, so the disc is symmetric: column 0 gives -0.984 and column 63
      // gives +0.984.
      const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Pixels outside the disc are not written and keep the new texture's initial value.
      if (r > 1.0f) continue;
      // The bar covers columns 28 to 35 and rows 16 to 47, which makes it 8 pixels wide and 32
      // tall.
      const bool rim = r > 0.8f, bar = std::abs(dx) < 0.12f && std::abs(dy) < 0.5f;
      const Rgba8 colour = rim || bar ? Rgba8{196, 140, 20, 255} : Rgba8{250, 205, 60, 255};
      texture->SetPixel(x, y, colour);
    }
  }
  return texture;
}

}  // namespace

void BuildRenderSampleScene(Runtime& runtime) {
  RenderEnvironment& environment = RenderEnvironment::Of(runtime);
  auto sky = std::make_shared<SkyMaterial>();
  sky->color = {0.30f, 0.56f, 0.92f, 1.0f};
  sky->horizonColor = {0.82f, 0.90f, 0.98f, 1.0f};
  sky->groundColor = {0.55f, 0.62f, 0.70f, 1.0f};
  sky->exponent = 0.6f;
  environment.sky = sky;
  environment.ambientColor = {0.42f, 0.45f, 0.52f, 1.0f};
  environment.fogEnabled = true;
  // Fog takes the horizon's colour so that distant ground blends into the sky instead of ending in
  // a visible edge.
  environment.fogColor = sky->horizonColor;
  environment.fogStart = 25.0f;
  environment.fogEnd = 70.0f;

  SceneObject& cameraObject = runtime.CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0.0f, 6.5f, -9.0f});
  cameraObject.GetTransform().LookAt({0.0f, 1.0f, 6.0f});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 60.0f;
  // Lies far beyond fogEnd, so geometry is hidden by fog well before it is clipped.
  camera.farClip = 200.0f;

  SceneObject& sun = runtime.CreateObject("Sun");
  sun.GetTransform().SetRotation(EulerDegrees({50.0f, -30.0f, 0.0f}));
  sun.AddComponent<Light>().intensity = 0.9f;

  AddMesh(runtime, "Ground", Shape(MeshPrimitive::Plane, {200.0f, 1.0f, 200.0f}),
          MakeMaterial({0.45f, 0.70f, 0.42f, 1.0f}), {0.0f, 0.0f, 40.0f});
  // Centred at y 0.1 with a height of 0.2, the track has its top at y 0.2; along z it runs from
  // -10 to 110.
  AddMesh(runtime, "Track", Shape(MeshPrimitive::Box, {4.0f, 0.2f, 120.0f}), MakeMaterial({0.93f, 0.88f, 0.80f, 1.0f}),
          {0.0f, 0.1f, 50.0f});

  // A pile of bills in front of the camera.
  auto billMaterial = MakeMaterial({0.35f, 0.78f, 0.38f, 1.0f});
  // All twelve bills share this mesh asset and material, which lets the render queue group them.
  auto bill = Shape(MeshPrimitive::RoundedBox, {0.9f, 0.12f, 0.45f});
  bill->cornerRadius = 0.04f;
  bill->segments = 2;
  for (int i = 0; i < 12; ++i) {
    // A step of 0.13 for bills 0.12 thick leaves a gap of 0.01 between them. The centres climb
    // from 0.3 to 1.73, and each bill is turned 7 degrees further, up to 77.
    AddMesh(runtime, "Bill", bill, billMaterial, {0.0f, 0.3f + i * 0.13f, 1.0f}, {0.0f, i * 7.0f, 0.0f});
  }

  const struct {
    MeshPrimitive primitive;
    Vec3 position;
    Color color;
  } shapes[] = {
      {MeshPrimitive::Box, {-3.2f, 0.7f, 5.0f}, {0.90f, 0.30f, 0.25f, 1.0f}},
      {MeshPrimitive::Sphere, {-1.6f, 0.7f, 7.0f}, {0.95f, 0.75f, 0.20f, 1.0f}},
      {MeshPrimitive::Cylinder, {1.6f, 0.7f, 7.0f}, {0.30f, 0.55f, 0.95f, 1.0f}},
      {MeshPrimitive::Capsule, {3.2f, 1.2f, 5.0f}, {0.75f, 0.40f, 0.90f, 1.0f}},
      {MeshPrimitive::Cone, {0.0f, 0.7f, 10.0f}, {0.95f, 0.55f, 0.25f, 1.0f}},
  };
  // Radius and height are set on every shape, whether or not its primitive uses them.
  for (const auto& shape : shapes) {
    auto mesh = MeshAsset::FromPrimitive(shape.primitive);
    mesh->radius = 0.6f;
    // A capsule's height includes its caps, so it must exceed 2 * 0.6 to show a straight part.
    // Centred at y 1.2 it starts at 0.1, the same level as a shape 1.2 high centred at 0.7.
    mesh->height = shape.primitive == MeshPrimitive::Capsule ? 2.2f : 1.2f;
    AddMesh(runtime, "Shape", mesh, MakeMaterial(shape.color), shape.position);
  }
  // Obstacles fading into the fog down the track.
  auto obstacleMaterial = MakeMaterial({0.85f, 0.25f, 0.30f, 1.0f});
  // The cubes alternate between the two sides and stand on the track, since 0.8 - 0.6 is 0.2. They
  // run from z 16 to 79; the last is more than 70 from the camera at z -9, so it is fully fogged.
  for (int i = 0; i < 8; ++i) {
    AddMesh(runtime, "Obstacle", Shape(MeshPrimitive::Box, {1.2f, 1.2f, 1.2f}), obstacleMaterial,
            {i % 2 == 0 ? -1.2f : 1.2f, 0.8f, 16.0f + i * 9.0f});
  }
  auto glass = MakeMaterial({0.6f, 0.85f, 1.0f, 0.45f});
  glass->blend = MaterialBlend::Transparent;
  AddMesh(runtime, "Glass Gate", Shape(MeshPrimitive::Box, {4.2f, 2.6f, 0.15f}), glass, {0.0f, 1.4f, 13.0f});

  // A stock board: unlit panel, rising graph, price text.
  SceneObject& board = runtime.CreateObject("Board");
  board.GetTransform().SetPosition({-3.4f, 3.6f, 9.0f});
  board.GetTransform().SetRotation(EulerDegrees({0.0f, -15.0f, 0.0f}));
  auto& panel = board.AddComponent<MeshRenderer>();
  panel.mesh = Shape(MeshPrimitive::Quad, {3.0f, 2.0f, 1.0f});
  panel.material = MakeMaterial({0.12f, 0.14f, 0.20f, 1.0f}, MaterialShading::Unlit);
  SceneObject& graph = runtime.CreateChild(board, "Graph");
  // A quad faces -z, so a small negative z puts the graph in front of the panel. At equal depth
  // the two surfaces would flicker; the price text goes slightly further forward still.
  graph.GetTransform().SetLocalPosition({0.0f, -0.2f, -0.02f});
  auto& line = graph.AddComponent<LineRenderer>();
  line.alignment = LineAlignment::Local;
  line.width = 0.08f;
  line.startColor = {0.95f, 0.30f, 0.30f, 1.0f};
  line.endColor = {0.30f, 0.95f, 0.40f, 1.0f};
  const float values[] = {0.2f, 0.1f, 0.35f, 0.3f, 0.55f, 0.45f, 0.8f};
  // The count must match the values array. x runs from -1.2 to 1.2, inside the panel's half width
  // of 1.5, and a value of 0.8 gives y = 0.8 * 1.2 - 0.4 = 0.56.
  for (int i = 0; i < 7; ++i) line.positions.push_back({-1.2f + i * 0.4f, values[i] * 1.2f - 0.4f, 0.0f});
  SceneObject& price = runtime.CreateChild(board, "Price");
  price.GetTransform().SetLocalPosition({0.0f, 0.72f, -0.03f});
  auto& priceText = price.AddComponent<TextMesh>();
  priceText.text = "+25% $1,250";
  priceText.characterSize = 0.4f;
  priceText.color = {0.35f, 0.95f, 0.45f, 1.0f};

  SceneObject& coin = runtime.CreateObject("Coin");
  coin.GetTransform().SetPosition({2.6f, 3.2f, 6.0f});
  coin.GetTransform().SetRotation(EulerDegrees({0.0f, 20.0f, 0.0f}));
  auto& coinSprite = coin.AddComponent<SpriteRenderer>();
  coinSprite.sprite = Sprite::FromTexture(CoinTexture(), 40.0f);

  SceneObject& sparkles = runtime.CreateObject("Sparkles");
  sparkles.GetTransform().SetPosition({0.0f, 2.2f, 1.0f});
  // Turning -90 degrees about x takes the local +z axis to world +y, so the emitter points upwards
  // from just above the pile of bills.
  sparkles.GetTransform().SetRotation(EulerDegrees({-90.0f, 0.0f, 0.0f}));
  auto& particles = sparkles.AddComponent<ParticleSystem>();
  particles.emissionRate = 30.0f;
  particles.startLifetime = {0.8f, 1.4f};
  particles.startSpeed = {1.5f, 3.0f};
  particles.startSize = {0.15f, 0.3f};
  particles.startColor = {1.0f, 0.9f, 0.4f, 1.0f};
  particles.shapeAngle = 35.0f;
  // The second list holds alpha and time: particles stay opaque until 0.6 of their life and then
  // fade to nothing, so they do not vanish abruptly.
  particles.colorOverLifetime = Gradient({{Color(1.0f), 0.0f}, {Color(1.0f, 0.6f, 0.2f, 1.0f), 1.0f}},
                                         {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
  particles.sizeOverLifetime = AnimationCurve({{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.2f}});
  // Advances the effect by a second so that the first drawn frame already shows particles; it
  // comes last because the settings above must be in place.
  particles.Simulate(1.0f);
}

}  // namespace engine
