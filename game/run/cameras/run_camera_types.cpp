#include "game/run/cameras/run_camera_types.h"

void RegisterRunCameraTypes() {}
