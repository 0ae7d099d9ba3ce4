#pragma once
// The developer overlay's panel for VeskConsoleOptions: each stored option as
// an editable field, each action as a button. Call only inside an overlay frame.

class VeskConsoleOptions;

void DrawVeskConsolePanel(VeskConsoleOptions& options);
