#pragma once

/// Makes the goal, island and checkpoint types nameable by content.
void RegisterTrackTypes();
