#pragma once
// Resolving the references a content file holds, once the whole file is built.

namespace engine {

class ContentLoad;
class Resources;

/// Points every pending reference of the load at its target: a local id of the file, a template
/// or a data asset (loaded through resources when first needed). A reference that cannot be
/// resolved is one error line and keeps none.
void ResolveReferences(const ContentLoad& load, Resources& resources);

}  // namespace engine
