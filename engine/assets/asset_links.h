#pragma once
// Releasing the references data assets hold to each other.

namespace engine {

class Asset;
class TypeInfo;

/// Sets every reflected asset reference of the asset (in lists and records too) to none. Assets
/// that refer to each other in a cycle keep each other alive through shared_ptr until this runs.
void ReleaseAssetReferences(Asset& asset, const TypeInfo& type);

}  // namespace engine
