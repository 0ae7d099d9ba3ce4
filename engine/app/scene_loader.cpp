/*
 * Spreads the loading of a scene's assets and templates over several frames, then has the runtime
 * switch to that scene. LoadSceneAsync queues an operation it shares with the caller; at the
 * AfterUpdate stage Step passes each queued operation to Advance. How far an operation has come is
 * kept in its own flags and counter, so several loads can be under way at once.
 */
#include "engine/app/scene_loader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/json_reader.h"
#include "engine/device/atomic_file.h"

namespace engine {
namespace {

// A reference written as {"asset": path} or {"template": path}.
void CollectReferences(const nlohmann::json& value, std::vector<std::pair<std::string, bool>>& out) {
  if (value.is_object()) {
    // Exactly one member is required: {"asset": "a.json"} is a reference, while {"asset":
    // "a.json", "x": 1} is searched member by member like any other object.
    if (value.size() == 1) {
      for (const char* kind : {"asset", "template"}) {
        const auto it = value.find(kind);
        if (it != value.end() && it->is_string()) {
          out.emplace_back(it->get<std::string>(), std::string_view(kind) == "template");
          return;
        }
      }
    }
    for (const auto& member : value) CollectReferences(member, out);
  } else if (value.is_array()) {
    for (const auto& element : value) CollectReferences(element, out);
  }
}

}  // namespace

SceneLoader::SceneLoader(Runtime& runtime) : runtime_(runtime) {
  runtime_.AddFrameSystem(FrameStage::AfterUpdate, *this);
}

SceneLoader::~SceneLoader() { runtime_.RemoveFrameSystem(*this); }

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
  auto operation = std::make_shared<SceneLoadOperation>();
  operation->scene_ = name;
  operations_.push_back(operation);
  return operation;
}

void SceneLoader::Step(FrameStage) {
  // Advance may start a switch that ends this frame; operations stay listed until done.
  const auto running = operations_;
  for (const auto& operation : running) Advance(*operation);
  std::erase_if(operations_, [](const auto& operation) { return operation->done_; });
}

void SceneLoader::Advance(SceneLoadOperation& operation) {
  if (operation.switchRequested_) {
    // Until the runtime has carried out the switch, this return leaves progress at its held value.
    if (runtime_.SceneLoadPending()) return;
    operation.done_ = true;
    operation.progress_ = 1.0f;
    return;
  }
  // One branch runs per call. With 25 references the first step reads the file, the second loads
  // 16, the third loads 9, and the fourth at the earliest requests the switch.
  if (!operation.fileRead_) {
    ReadSceneFile(operation);
  } else if (operation.prepared_ < operation.references_.size()) {
    Resources& resources = Resources::Of(runtime_);
    const std::size_t end = std::min(operation.references_.size(), operation.prepared_ + REFERENCES_PER_STEP);
    for (; operation.prepared_ < end; ++operation.prepared_) {
      const SceneLoadOperation::Reference& reference = operation.references_[operation.prepared_];
      if (reference.isTemplate) {
        resources.LoadTemplate(reference.path);
      } else {
        resources.LoadAsset(reference.path);
      }
    }
  } else if (operation.activationAllowed_) {
    runtime_.LoadScene(operation.scene_);
    operation.switchRequested_ = true;
  }
  // The file read counts as a step, which keeps the divisor above zero without references. With 16
  // of 25 loaded, progress is 0.9 * 17 / 26, about 0.59.
  const float steps = static_cast<float>(operation.references_.size() + 1);
  const float done = static_cast<float>(operation.prepared_ + (operation.fileRead_ ? 1 : 0));
  // done / steps first: it is exactly 1 once everything is prepared, so the held value is reached.
  operation.progress_ = HELD_PROGRESS * (done / steps);
}

void SceneLoader::ReadSceneFile(SceneLoadOperation& operation) {
  // Set before the early returns, so a file that cannot be read or parsed is not tried again every
  // frame; the operation goes on with no references.
  operation.fileRead_ = true;
  const auto text = ReadWholeFile(Resources::Of(runtime_).SceneFile(operation.scene_));
  if (!text) return;
  const nlohmann::json document = ParseJson(*text);
  if (document.is_discarded()) return;
  std::vector<std::pair<std::string, bool>> found;
  CollectReferences(document, found);
  for (auto& [path, isTemplate] : found) {
    // Named captures: clang 14 cannot capture a structured binding.
    const bool seen = std::any_of(operation.references_.begin(), operation.references_.end(),
                                  [&path = path, isTemplate = isTemplate](const auto& r) {
                                    return r.path == path && r.isTemplate == isTemplate;
                                  });
    // A path named both as asset and as template is kept twice, since each kind has its own load
    // call.
    if (!seen) operation.references_.push_back({std::move(path), isTemplate});
  }
}

}  // namespace engine
