/*
 * Caches the sibling segment; while none is found, each call searches again.
 */
#include "game/run/segments/segment_listener.h"

#include "engine/scene/scene_object.h"
#include "game/run/segments/segment.h"

::Segment* SegmentListener::Segment() {
  if (!segment_) segment_ = Owner().GetComponent<::Segment>();
  return segment_.Get();
}
