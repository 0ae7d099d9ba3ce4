/*
 * Shows that reachability follows the configured endpoint alone: a URL turns it on, though the
 * test starts no server there, and an empty one turns it off.
 */
#include "engine/device/network_reachability.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpNetworkReachability, ReachableExactlyWhileAnEndpointIsConfigured) {
  engine::Runtime runtime;
  engine::NetworkReachability& network = engine::NetworkReachability::Of(runtime);
  EXPECT_FALSE(network.IsReachable()) << "nothing remote to wait for at boot";
  network.SetRemoteEndpoint("http://127.0.0.1:8080/config.json");
  EXPECT_TRUE(network.IsReachable());
  network.SetRemoteEndpoint("");
  EXPECT_FALSE(network.IsReachable());
}

}  // namespace
