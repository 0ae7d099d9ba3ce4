#pragma once

/// Makes the run camera rig types nameable by content.
void RegisterRunCameraTypes();
