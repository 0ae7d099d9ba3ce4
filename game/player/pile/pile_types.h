#pragma once

/// Makes the money pile and its feedback nameable by content.
void RegisterPileTypes();
