#pragma once
// Registers the kit's asset types for content.

void RegisterMetaKitTypes();
