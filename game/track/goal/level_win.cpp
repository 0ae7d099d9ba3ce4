/*
 * Binds the finish track's three references to their names in content.
 */
#include "game/track/goal/level_win.h"

void LevelWin::Describe(engine::TypeBuilder<LevelWin>& t) {
  t.Field<&LevelWin::spline>("spline");
  t.Field<&LevelWin::playerLevelWin>("playerLevelWin");
  t.Field<&LevelWin::island>("island");
}
