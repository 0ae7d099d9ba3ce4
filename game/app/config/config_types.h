#pragma once

/// Makes RemoteConfig and RemoteConfigManager nameable by content; a second call is harmless.
void RegisterConfigTypes();
