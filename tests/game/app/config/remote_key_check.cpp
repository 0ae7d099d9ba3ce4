// Built only by the RemoteKeyCheck tests (CMakeLists.txt): one read, chosen by a definition.

#include "game/app/config/remote_config.h"

#ifdef READ_KEY
double ReadKey() { return DVR::Get<READ_KEY>(); }
#endif

#ifdef AUTHORED_KEY
bool& AuthoredKey(RemoteConfig& config) { return config.Authored<AUTHORED_KEY>(); }
#endif
