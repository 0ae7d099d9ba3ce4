#pragma once

#include "game/app/config/remote_config.h"

/// The remote settings the run reads: the loaded RemoteConfig of the current
/// runtime, or, when none is loaded, one that answers with the built-in defaults.
const RemoteConfig& RemoteSwitches();
