// The preference store: the input is "preferences.json". It is read, every key
// it holds is read back as each type, and the store is written again.

#include <cstddef>
#include <cstdint>

#include "engine/core/json_reader.h"
#include "engine/device/preference_store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder = (fuzz::SilenceLogs(), fuzz::ScratchFolder("preferences"));
  folder.Clear();
  const auto file = folder.Write("preferences.json", fuzz::Bytes(data, size));
  engine::PreferenceStore store(file);
  // The keys the file names, whatever section they sit in (the store decides what it keeps).
  const nlohmann::json document = engine::ParseJson(fuzz::Bytes(data, size));
  if (document.is_object()) {
    for (const auto& [section, values] : document.items()) {
      if (!values.is_object()) continue;
      for (const auto& [key, value] : values.items()) {
        (void)store.GetInt(key);
        (void)store.GetFloat(key);
        (void)store.GetString(key);
      }
    }
  }
  store.SetInt("fuzz", 1);  // makes the store dirty, so Save writes every value it loaded
  store.Save();
  engine::PreferenceStore again(file);
  (void)again.GetInt("fuzz");
  return 0;
}
