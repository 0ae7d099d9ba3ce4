// Budgets: update loop ≤ 20 ns per component; instantiating a 200-object
// template with 3 components each ≤ 200 µs; a routine wait and resume ≤ 100 ns.

#include <benchmark/benchmark.h>

#include "engine/routines/routines.h"
#include "engine/scene/runtime.h"

namespace {

using engine::Runtime;
using engine::SceneObject;

// Update is a single addition, so the time UpdateLoop measures stays close to the bare cost of
// calling each component.
struct Spinner : engine::Component {
  static void Describe(engine::TypeBuilder<Spinner>& t) { t.Field<&Spinner::speed>("speed"); }
  float speed = 1.0f;
  float angle = 0.0f;
  void Update() override { angle += speed; }
};

struct Tag : engine::Component {
  static void Describe(engine::TypeBuilder<Tag>& t) { t.Field<&Tag::target>("target"); }
  engine::Ref<SceneObject> target;
};

struct Label : engine::Component {
  static void Describe(engine::TypeBuilder<Label>& t) { t.Field<&Label::text>("text"); }
  std::string text = "bill";
};

void UpdateLoop(benchmark::State& state) {
  Runtime runtime;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) runtime.CreateObject("o").AddComponent<Spinner>();
  // The first frame runs ahead of the timing loop, so the components' start work is not counted.
  runtime.Frame(1.0 / 60.0);  // starts
  for (auto _ : state) runtime.Frame(1.0 / 60.0);
  // The rate divides the component updates by the elapsed time, and the inversion turns that into
  // seconds per update. At 100 µs a frame for 10,000 components the value is 1e-8, which is 10 ns.
  state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(UpdateLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

void InstantiateTemplate(benchmark::State& state) {
  Runtime runtime;
  SceneObject& root = runtime.CreateObject("template", &runtime.Templates());
  std::vector<SceneObject*> objects{&root};
  // Builds a tree with four children per node: parts 1 to 4 hang under object 0, parts 5 to 8
  // under part 1, and part 199 under part 49.
  for (int i = 1; i < 200; ++i) objects.push_back(&runtime.CreateChild(*objects[(i - 1) / 4], "part"));
  for (SceneObject* o : objects) {
    o->AddComponent<Spinner>();
    // All the tags point at object 100, inside the template itself, so the copied tree holds
    // references to one of its own objects.
    o->AddComponent<Tag>().target = engine::Ref<SceneObject>(*objects[objects.size() / 2]);
    o->AddComponent<Label>();
  }
  for (auto _ : state) {
    SceneObject& clone = runtime.Instantiate(root);
    benchmark::DoNotOptimize(&clone);
    state.PauseTiming();
    // The clone is destroyed and a frame run with the timer stopped, so clones do not pile up from
    // one iteration to the next and their removal is not measured.
    runtime.Destroy(clone);
    runtime.Frame(1.0 / 60.0);
    state.ResumeTiming();
  }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

struct Waiter : engine::Component {
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame();
  }
};

void RoutineWaitResume(benchmark::State& state) {
  Runtime runtime;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Waiter& w = runtime.CreateObject("w").AddComponent<Waiter>();
    engine::StartRoutine(w, w.Loop());
  }
  auto& routines = engine::Routines::Of(runtime);
  for (auto _ : state) {
    // The clock is advanced by hand and a single routine stage is stepped, which keeps the rest of
    // a frame out of the figure.
    runtime.GetClock().BeginFrame(1.0 / 60.0);
    routines.Step(engine::FrameStage::AfterUpdate);
  }
  state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RoutineWaitResume)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
