/*
 * Binds item fields and loop modes to the names content uses for them, so a renamed string no
 * longer matches existing content.
 */
#include "engine/audio/audio_item.h"

namespace engine {

EnumInfo EnumNames<AudioLoopMode>::Make() {
  // Each number must equal its AudioLoopMode value; 3 is unused there too.
  return {
      {{"DoNotLoop", 0}, {"LoopClip", 1}, {"LoopSequence", 2}, {"PlaySequenceAndLoopLast", 4}, {"IntroLoopOutro", 5}}};
}

void AudioSubItem::Describe(TypeBuilder<AudioSubItem>& t) {
  t.Field<&AudioSubItem::clip>("clip");
  t.Field<&AudioSubItem::volume>("volume").Range(0, 1);
  t.Field<&AudioSubItem::randomPitch>("randomPitch").Range(0, 1);
}

void AudioItem::Describe(TypeBuilder<AudioItem>& t) {
  t.Field<&AudioItem::name>("name");
  t.Field<&AudioItem::loopMode>("loopMode");
  t.Field<&AudioItem::subItems>("subItems");
}

}  // namespace engine
