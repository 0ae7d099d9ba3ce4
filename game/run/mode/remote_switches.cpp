#include "game/run/mode/remote_switches.h"

const RemoteConfig& RemoteSwitches() {
  if (const RemoteConfig* remote = RemoteConfig::Instance()) return *remote;
  static const RemoteConfig defaults;  // holds no state of its own: every property reads its key's default
  return defaults;
}
