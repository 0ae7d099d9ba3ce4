#pragma once

/// Makes the level components, LevelGenerator and its override records nameable by content; a second call is harmless.
void RegisterLevelTypes();
