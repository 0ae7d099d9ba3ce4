#pragma once

/// Makes Variables and its groups nameable by content; a second call is harmless.
void RegisterTuningTypes();
