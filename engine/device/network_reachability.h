#pragma once
// NetworkReachability: whether the game should wait for the network at boot.
//
// There is no probe: the network counts as reachable exactly when a remote
// endpoint is configured (the remote-configuration URL sets one). Without one
// nothing remote can answer, so the boot goes on at once on built-in defaults.

#include <string>
#include <utility>

#include "engine/scene/runtime.h"

namespace engine {

class NetworkReachability final : public RuntimeService {
 public:
  explicit NetworkReachability(Runtime&) {}
  static NetworkReachability& Of(Runtime& runtime) { return runtime.Service<NetworkReachability>(); }

  /// The URL the boot depends on; "" means none.
  void SetRemoteEndpoint(std::string url) { endpoint_ = std::move(url); }
  const std::string& RemoteEndpoint() const { return endpoint_; }

  bool IsReachable() const { return !endpoint_.empty(); }

 private:
  std::string endpoint_;
};

}  // namespace engine
