#pragma once

/// Makes the run mode nameable by content.
void RegisterRunModeTypes();
