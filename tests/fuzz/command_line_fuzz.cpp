// The program's command line: the input is the argument list, one argument per
// line, parsed with the game's flags as main() adds them; a parse that succeeds
// is then read the way the game reads it. Usage text is built for the same flags.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/command_line.h"
#include "game/app/main/start_level_option.h"
#include "game/player/autoplay/autoplay_setup.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::vector<engine::app::GameFlag> GameFlags() {
  std::vector<engine::app::GameFlag> flags = AutoplayFlags();
  flags.push_back(StartLevelOption::Flag());
  return flags;
}

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<engine::app::GameFlag> flags = (fuzz::SilenceLogs(), GameFlags());
  const engine::app::ParseResult parsed = engine::app::ParseCommandLine(Lines(fuzz::Bytes(data, size)), flags);
  if (parsed.options) {
    (void)AutoplaySettingsFrom(*parsed.options);
    (void)StartLevelOption::From(*parsed.options);
  }
  if (parsed.helpRequested) (void)engine::app::Usage("moneyrun", flags);
  return 0;
}
