#pragma once

/// Makes LoadingScreen, AdBoot and LevelTransition nameable by content; a second call is harmless.
void RegisterLoadingTypes();
