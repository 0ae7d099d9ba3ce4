#include "game/run/segments/segment_types.h"

void RegisterSegmentTypes() {}
