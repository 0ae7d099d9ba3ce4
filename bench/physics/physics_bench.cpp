// Budget: a runner-like kinematic capsule moving through 1,000 static triggers,
// physics step plus contact delivery, at most 30 microseconds per step.

#include <benchmark/benchmark.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"

namespace {

using engine::Vec3;

struct Counter : engine::Component {
  int enters = 0;
  int stays = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
  void OnTriggerStay(engine::Collider&) override { ++stays; }
};

constexpr int kTriggers = 1000;
constexpr float kSpacing = 2.0f;
constexpr float kTrackLength = (kTriggers / 3) * kSpacing;

// Bills in three lanes along a track on a static floor; the runner runs down the
// middle lane at 10 units per second and meets a third of them.
void RunnerThroughTriggers(benchmark::State& state) {
  engine::Runtime runtime;
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(runtime);
  engine::SceneObject& floor = runtime.CreateObject("floor");
  floor.GetTransform().SetPosition(Vec3(0.0f, -0.5f, kTrackLength / 2.0f));
  floor.AddComponent<engine::BoxCollider>().SetSize(Vec3(6.0f, 1.0f, kTrackLength + 10.0f));
  for (int i = 0; i < kTriggers; ++i) {
    engine::SceneObject& bill = runtime.CreateObject("bill");
    bill.GetTransform().SetPosition(Vec3(1.5f * (i % 3 - 1), 0.5f, kSpacing * (i / 3)));
    auto& box = bill.AddComponent<engine::BoxCollider>();
    box.SetSize(Vec3(0.6f, 0.3f, 0.6f));
    box.SetTrigger(true);
    bill.AddComponent<Counter>();
  }
  engine::SceneObject& runner = runtime.CreateObject("runner");
  runner.GetTransform().SetPosition(Vec3(0.0f, 1.0f, 0.0f));
  runner.AddComponent<engine::Rigidbody>().SetKinematic(true);
  runner.AddComponent<engine::CapsuleCollider>();
  Counter& counter = runner.AddComponent<Counter>();

  const float step = runtime.GetClock().FixedDeltaTime();
  world.Step(engine::FrameStage::FixedStep);  // everything joins the world
  float z = 0.0f;
  std::int64_t steps = 0;
  for (auto _ : state) {
    z += 10.0f * step;
    if (z > kTrackLength) z = 0.0f;
    runner.GetTransform().SetPosition(Vec3(0.0f, 1.0f, z));
    world.Step(engine::FrameStage::FixedStep);
    ++steps;
  }
  state.counters["us_per_step"] =
      benchmark::Counter(static_cast<double>(steps) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["enters_per_1000_steps"] = 1000.0 * counter.enters / static_cast<double>(steps);
  state.counters["stays_per_step"] = static_cast<double>(counter.stays) / static_cast<double>(steps);
}
BENCHMARK(RunnerThroughTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
