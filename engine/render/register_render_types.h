#pragma once

namespace engine {

/// Makes the renderer's components and assets nameable by content.
void RegisterRenderTypes();

}  // namespace engine
