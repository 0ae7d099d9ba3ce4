#pragma once
// Fills the track's CharacterModels hooks with what the runner's Character does.

#include "engine/scene/runtime.h"

void ProvideCharacterModels(engine::Runtime& runtime);
