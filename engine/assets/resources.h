#pragma once
// Resources: loads content by resource path and keeps what it loaded for the
// runtime's lifetime.
//
//   data asset   "<content>/Resources/<path>.json"  Load<T>(path): shared by every user
//   template     "<content>/Resources/<path>.json"  LoadTemplate(path): root in runtime.Templates()
//   scene        "<content>/Scenes/<name>.json"     LoadScene(name, scene), or Runtime::LoadScene
//                                                   after InstallSceneSource(runtime)
//
// A resource path is relative to the Resources folder, without the extension
// ("Levels/L1"). Every fault in content is one error line naming the file (and
// the field); the rest of the file still loads. A file that fails as a whole is
// reported once, and every later request for it gives none without a new line.
// Asset OnLoaded() runs once every file of the load (the requested one and all
// it references, cycles included) has its fields and references in place.
// When the runtime ends, the assets' references to other assets are released so
// that assets referring to each other in a cycle are freed too; an asset still
// held elsewhere then reads none in those fields.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/runtime.h"

namespace engine {

class ContentLoad;

class Resources final : public RuntimeService {
 public:
  explicit Resources(Runtime& runtime) : runtime_(runtime) {}
  ~Resources() override;
  static Resources& Of(Runtime& runtime) { return runtime.Service<Resources>(); }

  /// Makes Runtime::LoadScene read "<content>/Scenes/<name>.json" through this service.
  static void InstallSceneSource(Runtime& runtime);

  /// The folder holding Resources/ and Scenes/ ("content" by default, relative to the working
  /// folder). Set it before the first load: what is loaded stays cached.
  void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
  const std::filesystem::path& ContentRoot() const { return contentRoot_; }
  std::filesystem::path ResourceFile(const std::string& resourcePath) const;
  /// A file named by a content path ("fonts/DejaVuSans.ttf"): inside the content folder, or as
  /// it is when absolute. Whatever names a content file resolves it here, never from the working folder.
  std::filesystem::path ContentFile(const std::string& contentPath) const;
  std::filesystem::path SceneFile(const std::string& sceneName) const;

  /// The data asset at the path, loaded on first use; none (logged) when it does not load or is not a T.
  template <class T>
  std::shared_ptr<T> Load(const std::string& resourcePath);
  /// The data asset at the path, whatever its type; none (logged) when it does not load.
  std::shared_ptr<Asset> LoadAsset(const std::string& resourcePath);

  /// The root of the template at the path (in runtime.Templates(): never active, clone it with
  /// Runtime::Instantiate); none (logged) when it does not load.
  Ref<SceneObject> LoadTemplate(const std::string& resourcePath);
  /// The resource path a loaded template root came from; "" when root is no loaded template's root.
  std::string TemplatePath(const SceneObject& root) const;
  /// The first C on the template's root; none (logged) when the template does not load or has no C.
  template <class C>
  Ref<C> LoadTemplate(const std::string& resourcePath);

  /// The template an instance in another file copies ({"instance": path}), loaded on first use;
  /// none (logged, naming the requester) when it does not load.
  Ref<SceneObject> InstanceSource(const std::string& resourcePath, const std::string& requester) {
    return AcquireTemplate(resourcePath, requester);
  }
  /// Whether the template is being read now (an instance of it inside itself would never end).
  bool IsReadingTemplate(const std::string& resourcePath) const;

  /// Builds the scene's objects into `into`. The objects are built inactive and activated, each
  /// root with its authored flag, only once every field and reference is loaded, so Awake sees
  /// loaded data. False (logged) when the file does not load as a scene.
  bool LoadScene(const std::string& sceneName, Scene& into);

 private:
  friend void ResolveReferences(const ContentLoad& load, Resources& resources);

  // Keeps OnLoaded calls until the outermost load is complete.
  class LoadScope {
   public:
    explicit LoadScope(Resources& resources) : resources_(resources) { ++resources_.loadDepth_; }
    ~LoadScope() { resources_.EndLoad(); }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

   private:
    Resources& resources_;
  };

  struct TemplateEntry {
    Ref<SceneObject> root;
    bool failed = false;
  };

  /// requester names who asked in whole-file failures ("" for a direct call).
  std::shared_ptr<Asset> AcquireAsset(const std::string& resourcePath, const std::string& requester);
  Ref<SceneObject> AcquireTemplate(const std::string& resourcePath, const std::string& requester);
  bool CheckPath(const std::string& resourcePath, const std::string& requester) const;
  void ReportWrongType(const std::string& resourcePath, const Asset& asset, const std::string& wanted) const;
  void ReportMissingComponent(const std::string& resourcePath, const std::string& wanted) const;
  void EndLoad();

  Runtime& runtime_;
  std::filesystem::path contentRoot_ = "content";
  std::unordered_map<std::string, std::shared_ptr<Asset>> assets_;  // null: failed to load
  std::unordered_map<std::string, TemplateEntry> templates_;
  std::vector<std::shared_ptr<Asset>> awaitingOnLoaded_;
  std::vector<std::string> readingTemplates_;  // outermost first
  int loadDepth_ = 0;
  bool notifying_ = false;
};

template <class T>
std::shared_ptr<T> Resources::Load(const std::string& resourcePath) {
  static_assert(std::is_base_of_v<Asset, T>, "Load<T> reads data assets; use LoadTemplate for templates");
  std::shared_ptr<Asset> asset = LoadAsset(resourcePath);
  if (!asset) return nullptr;
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
  if (!typed) ReportWrongType(resourcePath, *asset, TypeOf<T>().Name());
  return typed;
}

template <class C>
Ref<C> Resources::LoadTemplate(const std::string& resourcePath) {
  static_assert(std::is_base_of_v<Component, C>);
  const Ref<SceneObject> root = LoadTemplate(resourcePath);
  if (!root) return {};
  C* component = root->GetComponent<C>();
  if (!component) ReportMissingComponent(resourcePath, TypeOf<C>().Name());
  return Ref<C>(component);
}

}  // namespace engine
