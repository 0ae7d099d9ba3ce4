#pragma once

/// Makes LoadingScreen, AdBoot, AppOpenAds and LevelTransition nameable by content; a second call is harmless.
void RegisterLoadingTypes();
