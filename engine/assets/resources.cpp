/*
 * Loads assets, templates and scenes from JSON files and caches the first two by path. Each load
 * parses its document, creates the target, reads the fields and then resolves references, which
 * can start nested loads through AcquireAsset and AcquireTemplate. Targets enter the cache before
 * that last step, so cycles end at the cached entry. LoadScope counts the nesting, and EndLoad
 * runs the waiting OnLoaded calls when the outermost load finishes.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_links.h"
#include "engine/assets/content_document.h"
#include "engine/assets/content_load.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/reference_resolver.h"

namespace engine {
namespace {

std::string LastSegment(const std::string& resourcePath) {
  const auto slash = resourcePath.rfind('/');
  return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

std::string NeededBy(const std::string& requester) {
  return requester.empty() ? std::string() : " (needed by " + requester + ")";
}

}  // namespace

Resources::~Resources() {
  for (const auto& [path, asset] : assets_) {
    // Failed loads stay in the map as null and have nothing to release.
    if (!asset) continue;
    Asset& held = *asset;
    if (const TypeInfo* type = Registry().Find(std::type_index(typeid(held)))) ReleaseAssetReferences(held, *type);
  }
}

void Resources::InstallSceneSource(Runtime& runtime) {
  // The lambda captures nothing and finds the service through the runtime it is given.
  runtime.SetSceneSource(
      [](Runtime& r, Scene& into, const std::string& name) { return Resources::Of(r).LoadScene(name, into); });
}

std::filesystem::path Resources::ResourceFile(const std::string& resourcePath) const {
  return contentRoot_ / "Resources" / (resourcePath + ".json");
}

std::filesystem::path Resources::ContentFile(const std::string& contentPath) const {
  return ResolveContentPath(contentRoot_, contentPath);
}

std::filesystem::path Resources::SceneFile(const std::string& sceneName) const {
  return contentRoot_ / "Scenes" / (sceneName + ".json");
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& resourcePath) { return AcquireAsset(resourcePath, {}); }

Ref<SceneObject> Resources::LoadTemplate(const std::string& resourcePath) { return AcquireTemplate(resourcePath, {}); }

std::string Resources::TemplatePath(const SceneObject& root) const {
  for (const auto& [path, entry] : templates_) {
    if (entry.root == &root) return path;
  }
  return {};
}

bool Resources::CheckPath(const std::string& resourcePath, const std::string& requester) const {
  // The added slash lets one search also find a ".." at the end: "Levels/.." becomes "Levels/../",
  // which contains "../".
  const bool valid = !resourcePath.empty() && resourcePath.front() != '/' && resourcePath.back() != '/' &&
                     resourcePath.find('\\') == std::string::npos &&
                     (resourcePath + "/").find("../") == std::string::npos;
  if (!valid) {
    Log::Error("\"{}\" is not a resource path (a path inside Resources/, without the extension){}", resourcePath,
               NeededBy(requester));
  }
  return valid;
}

std::shared_ptr<Asset> Resources::AcquireAsset(const std::string& resourcePath, const std::string& requester) {
  // A null entry counts as a hit, so a file that failed is neither read nor reported again.
  if (const auto cached = assets_.find(resourcePath); cached != assets_.end()) return cached->second;
  if (!CheckPath(resourcePath, requester)) return nullptr;
  ContentLoad load(ResourceFile(resourcePath).generic_string(), requester);
  std::shared_ptr<Asset>& entry = assets_[resourcePath];  // stays null when the load fails
  const std::optional<Json> document = ReadContentDocument(load, DocumentKind::Asset);
  if (!document) return nullptr;

  const std::string typeName = (*document)["asset"].get<std::string>();
  const TypeInfo* type = Registry().Find(typeName);
  std::shared_ptr<Asset> asset;
  if (!type) {
    load.FileError(fmt::format("unknown type \"{}\"", typeName));
  } else if (type->Category() != TypeCategory::Asset) {
    load.FileError(fmt::format("type \"{}\" is not a data asset", typeName));
  } else if (!(asset = type->CreateAsset())) {
    load.FileError(fmt::format("type \"{}\" cannot be created (abstract or without a default constructor)", typeName));
  }
  if (!asset) return nullptr;

  // Path, content root and name are set before the fields are read, so they are already there for
  // whatever runs during the rest of the load.
  asset->SetResourcePath(resourcePath);
  asset->SetContentRoot(contentRoot_);
  asset->SetName(LastSegment(resourcePath));
  // In the cache before its references resolve, so a cycle of references comes back to it.
  entry = asset;
  // Ends when the function returns. If this is the outermost load, OnLoaded therefore runs before
  // the caller receives the asset.
  LoadScope scope(*this);
  if (document->contains("fields")) {
    FieldReader(load).ReadFields(*type, static_cast<Object*>(asset.get()), (*document)["fields"], type->Name());
  }
  ResolveReferences(load, *this);
  // Queued after the references are resolved, so a dependency loaded on the way is queued first:
  // when A refers to B, B's OnLoaded runs before A's, unless a cycle leads back to A.
  awaitingOnLoaded_.push_back(asset);
  return asset;
}

Ref<SceneObject> Resources::AcquireTemplate(const std::string& resourcePath, const std::string& requester) {
  if (const auto cached = templates_.find(resourcePath); cached != templates_.end()) {
    // A failed entry returns its empty Ref at once. An entry that loaded but whose root has since
    // been destroyed falls through and is built again.
    if (cached->second.failed || cached->second.root) return cached->second.root;
  }
  if (!CheckPath(resourcePath, requester)) return {};
  ContentLoad load(ResourceFile(resourcePath).generic_string(), requester);
  // Nested loads may add entries while this reference is in use; an unordered_map keeps references
  // to its elements valid when it rehashes.
  TemplateEntry& entry = templates_[resourcePath];
  const std::optional<Json> document = ReadContentDocument(load, DocumentKind::Template);
  if (!document) {
    entry.failed = true;
    return {};
  }

  LoadScope scope(*this);
  SceneObject& root = runtime_.CreateObject(LastSegment(resourcePath), &runtime_.Templates());
  // In the cache before its references resolve, so a template may refer to itself.
  entry.root = Ref<SceneObject>(root);
  // The path is listed only while the tree is being built, which is when an instance of the
  // template inside itself would recurse. Resolving references comes after the pop, since a
  // reference to the template makes no copy.
  readingTemplates_.push_back(resourcePath);
  root.SetActive(ObjectReader(runtime_, load).Read((*document)["template"], root, ""));
  readingTemplates_.pop_back();
  ResolveReferences(load, *this);
  return entry.root;
}

bool Resources::IsReadingTemplate(const std::string& resourcePath) const {
  return std::find(readingTemplates_.begin(), readingTemplates_.end(), resourcePath) != readingTemplates_.end();
}

bool Resources::LoadScene(const std::string& sceneName, Scene& into) {
  ContentLoad load(SceneFile(sceneName).generic_string());
  const std::optional<Json> document = ReadContentDocument(load, DocumentKind::Scene);
  if (!document) return false;

  std::vector<std::pair<Ref<SceneObject>, bool>> roots;  // with their authored active flags
  {
    LoadScope scope(*this);
    ObjectReader reader(runtime_, load);
    for (const Json& description : (*document)["scene"]) {
      if (!description.is_object()) {
        load.Error("field \"scene\"", "expected objects, got " + ShortJson(description));
        continue;
      }
      SceneObject& root = runtime_.CreateObject(ObjectReader::NameIn(description, "Object"), &into);
      // Switched off before Read adds components, so that they are attached under an inactive
      // root. Read returns the authored flag, which is kept for the loop at the end.
      root.SetActive(false);
      roots.emplace_back(Ref<SceneObject>(root), reader.Read(description, root, ""));
    }
    ResolveReferences(load, *this);
  }
  // A hook run by one root may destroy another; its Ref then reads none. A hook may also switch a
  // later root on (a manager authored inactive that another root starts once it is set up): that
  // root stays on rather than falling back to its authored flag.
  for (auto& [root, active] : roots) {
    if (root && !root->ActiveSelf()) root->SetActive(active);
  }
  return true;
}

void Resources::ReportWrongType(const std::string& resourcePath, const Asset& asset, const std::string& wanted) const {
  const TypeInfo* actual = Registry().Find(std::type_index(typeid(asset)));
  Log::Error("{}: is a {}, not a {}", ResourceFile(resourcePath).generic_string(),
             actual ? actual->Name() : DemangledName(typeid(asset)), wanted);
}

void Resources::ReportMissingComponent(const std::string& resourcePath, const std::string& wanted) const {
  Log::Error("{}: the template's root has no {}", ResourceFile(resourcePath).generic_string(), wanted);
}

// Called by each LoadScope as it ends. With one asset loading another, the depth goes 1, 2, 1, 0
// and only the last step notifies. A load started inside OnLoaded also reaches 0, but notifying_
// sends it back, and the running loop picks up what it queued.
void Resources::EndLoad() {
  if (--loadDepth_ > 0 || notifying_) return;
  notifying_ = true;
  // OnLoaded may load more content; what that adds is notified in a later round of this loop.
  while (!awaitingOnLoaded_.empty()) {
    // The batch is taken out first, because OnLoaded may append to the member list and so
    // invalidate an iteration over it.
    std::vector<std::shared_ptr<Asset>> loaded = std::move(awaitingOnLoaded_);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    awaitingOnLoaded_.clear();
    for (const auto& asset : loaded) asset->OnLoaded();
  }
  notifying_ = false;
}

}  // namespace engine
