// Budgets: a frame of 2,000 meshes, 200 UI elements and 3 particle systems
// stays under 150 draw calls, and the renderer's CPU cost (scene walk, sorting
// and GL submission) is at most 2 ms. Runs offscreen (SDL_VIDEODRIVER=offscreen
// unless set); with no GL context only the CPU-side scene walk is measured.
//
// Pass --screenshot=PATH to write one frame of the sample scene at 540x960.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_program.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_sample.h"
#include "engine/render/render_system.h"
#include "engine/render/scene_frame_builder.h"
#include "engine/render/window.h"
#include "engine/scene/runtime.h"

namespace {

constexpr int kMeshes = 2000;
constexpr int kUiElements = 200;
constexpr int kParticleSystems = 3;

// A run's worth of scenery: bills, obstacles, track pieces and decorations,
// from a handful of meshes and materials, spread down a track.
void BuildBusyScene(engine::Runtime& runtime) {
  engine::SceneObject& eye = runtime.CreateObject("Camera");
  eye.GetTransform().SetPosition({0.0f, 6.0f, -8.0f});
  eye.GetTransform().LookAt({0.0f, 0.0f, 20.0f});
  eye.AddComponent<engine::Camera>().farClip = 150.0f;
  runtime.CreateObject("Sun").AddComponent<engine::Light>();

  const engine::MeshPrimitive kinds[] = {engine::MeshPrimitive::RoundedBox, engine::MeshPrimitive::Box,
                                         engine::MeshPrimitive::Cylinder, engine::MeshPrimitive::Sphere,
                                         engine::MeshPrimitive::Cone};
  std::vector<std::shared_ptr<engine::MeshAsset>> meshes;
  for (const auto kind : kinds) {
    auto mesh = engine::MeshAsset::FromPrimitive(kind);
    mesh->segments = kind == engine::MeshPrimitive::RoundedBox ? 2 : 12;
    mesh->rings = 6;
    meshes.push_back(mesh);
  }
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (int i = 0; i < 4; ++i) {
    auto material = std::make_shared<engine::Material>();
    material->color = {0.3f + 0.15f * i, 0.8f - 0.1f * i, 0.4f, 1.0f};
    material->rimStrength = 0.3f;
    materials.push_back(material);
  }
  for (int i = 0; i < kMeshes; ++i) {
    engine::SceneObject& object = runtime.CreateObject("Scenery");
    object.GetTransform().SetPosition(
        {static_cast<float>(i % 9) - 4.0f, static_cast<float>(i / 9 % 4) * 0.5f, static_cast<float>(i / 36) * 1.5f});
    object.GetTransform().SetLocalScale(engine::Vec3(0.6f));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = meshes[i % meshes.size()];
    renderer.material = materials[(i / 5) % materials.size()];
  }
  for (int i = 0; i < kParticleSystems; ++i) {
    engine::SceneObject& object = runtime.CreateObject("Effect");
    object.GetTransform().SetPosition({static_cast<float>(i) * 2.0f - 2.0f, 1.0f, 4.0f});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.emissionRate = 100.0f;
    particles.startSize = {0.2f, 0.4f};
    particles.Simulate(1.0f);
  }
}

// UI-like quads: panels, icons and glyphs from a few textures, some clipped.
void BuildUi(engine::DrawList2D& list, std::vector<std::shared_ptr<engine::Texture>>& textures) {
  for (int i = 0; i < 4; ++i)
    textures.push_back(std::make_shared<engine::Texture>(64, 64, engine::Rgba8{255, 255, 255, 255}));
  const engine::PixelRect clip{20, 600, 500, 300};
  for (int i = 0; i < kUiElements; ++i) {
    const float x = static_cast<float>(i % 20) * 26.0f, y = static_cast<float>(i / 20) * 90.0f;
    const engine::Color colour(1.0f, 1.0f, 1.0f, 0.9f);
    const engine::Vertex2D quad[4] = {{{x, y}, {0, 0}, colour},
                                      {{x + 24, y}, {1, 0}, colour},
                                      {{x + 24, y + 24}, {1, 1}, colour},
                                      {{x, y + 24}, {0, 1}, colour}};
    // Runs of ten elements share a texture, as a canvas batches them.
    list.AddQuad(quad, textures[(i / 10) % textures.size()], i >= 150 ? &clip : nullptr);
  }
}

void SceneWalk(benchmark::State& state) {
  engine::Runtime runtime;
  BuildBusyScene(runtime);
  engine::Camera* camera = engine::Camera::Active(runtime);
  camera->SetPixelSize({540, 960});
  engine::RenderQueue queue;
  for (auto _ : state) {
    const engine::SceneFrame frame = engine::BuildSceneFrame(runtime, *camera, {540, 960}, queue);
    benchmark::DoNotOptimize(frame.queue);
  }
  state.counters["items"] = static_cast<double>(queue.Opaque().size() + queue.Transparent().size());
}
BENCHMARK(SceneWalk)->Unit(benchmark::kMicrosecond);

// The busy scene and UI attached to the bench window.
struct BusyFrame {
  engine::Runtime runtime;
  engine::DrawList2D ui;
  std::vector<std::shared_ptr<engine::Texture>> textures;
  engine::RenderSystem& render = engine::RenderSystem::Of(runtime);

  explicit BusyFrame(engine::Window* window) {
    BuildBusyScene(runtime);
    BuildUi(ui, textures);
    render.AttachWindow(window);
  }
  ~BusyFrame() { render.AttachWindow(nullptr); }
  void Draw() {
    render.SubmitOverlay(ui);
    render.Step(engine::FrameStage::Render);
  }
};

// The render step as the frame runs it: walk, sort, submit to GL. The GPU
// (llvmpipe here) finishes outside the timed part.
void RenderStep(benchmark::State& state) {
  engine::Window* window = BenchWindow("render bench");
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  BusyFrame frame(window);
  for (int warm = 0; warm < 3; ++warm) {
    frame.Draw();
    glFinish();
  }
  double cpu = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame.Draw();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    cpu += frame.render.Stats().cpuMilliseconds;
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  const engine::RenderStats stats = frame.render.Stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = stats.triangles;
  state.counters["backend_cpu_ms"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(RenderStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same frame with the GPU work waited for: what a software rasteriser costs.
void RenderStepWithGpu(benchmark::State& state) {
  engine::Window* window = BenchWindow("render bench");
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  BusyFrame frame(window);
  for (auto _ : state) {
    frame.Draw();
    glFinish();
  }
}
BENCHMARK(RenderStepWithGpu)->Unit(benchmark::kMillisecond);

bool WriteSampleScreenshot(const std::string& path) {
  engine::Window* window = BenchWindow("render bench");
  if (!window) return false;
  engine::Runtime runtime;
  engine::BuildRenderSampleScene(runtime);
  engine::RenderSystem& render = engine::RenderSystem::Of(runtime);
  render.AttachWindow(window);
  runtime.RunFrames(3);
  const bool saved = render.SaveScreenshot(path);
  render.AttachWindow(nullptr);
  return saved;
}

}  // namespace

int main(int argc, char** argv) { return BenchMain(argc, argv, WriteSampleScreenshot); }
