#pragma once

/// Makes WorldCollection, WorldData and WorldEnvironment nameable by content; a second call is harmless.
void RegisterWorldTypes();
