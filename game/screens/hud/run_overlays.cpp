/*
 * Adds a settable title to the timed overlay; without a text object SetTitle does nothing.
 */
#include "game/screens/hud/run_overlays.h"

void TitleOverlay::Describe(engine::TypeBuilder<TitleOverlay>& t) {
  t.Base<TimedOverlay>();
  t.Field<&TitleOverlay::title>("title");
}

void TitleOverlay::SetTitle(const std::string& text, engine::Transform* /*follow*/) {
  if (title) title->SetText(text);
}
