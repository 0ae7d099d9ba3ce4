#pragma once

/// Makes the track segment types nameable by content.
void RegisterSegmentTypes();
