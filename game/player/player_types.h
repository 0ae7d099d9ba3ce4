#pragma once

/// Makes the runner types nameable by content.
void RegisterPlayerTypes();
