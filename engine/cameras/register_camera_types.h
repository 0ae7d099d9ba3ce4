#pragma once

namespace engine {

/// Makes the virtual-camera components and assets nameable by content.
void RegisterCameraTypes();

}  // namespace engine
