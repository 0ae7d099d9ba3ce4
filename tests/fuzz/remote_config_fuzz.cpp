// The remote-configuration client: the input is the configuration file. The
// client reads it, then every key it names is read as each type (twice, so the
// once-only mismatch warning is passed both ways).

#include <cstddef>
#include <cstdint>

#include "engine/core/json_reader.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder = (fuzz::SilenceLogs(), fuzz::ScratchFolder("remote_config"));
  folder.Clear();
  const auto file = folder.Write("remote.json", fuzz::Bytes(data, size));
  engine::Runtime runtime;
  engine::RemoteConfigClient& client = engine::RemoteConfigClient::Of(runtime);
  const bool taken = client.SetSourceFile(file);
  runtime.RunFrames(1);
  if (!taken) return 0;
  const nlohmann::json document = engine::ParseJson(fuzz::Bytes(data, size));
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [key, value] : document.items()) {
      (void)client.GetBool(key, false);
      (void)client.GetInt(key, 1);
      (void)client.GetDouble(key, 1.0);
      (void)client.GetString(key, "default");
    }
  }
  return 0;
}
