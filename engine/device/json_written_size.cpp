#include "engine/device/json_written_size.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

std::size_t IndentedJsonSize(const std::string& key, const nlohmann::json& value, std::size_t depth,
                             std::size_t limit) {
  // Containers being walked, innermost last; each level costs at least two bytes
  // of indentation per line, so this stays short before the total passes limit.
  struct Open {
    nlohmann::json::const_iterator next, end;
    std::size_t depth;
    bool object;
  };
  std::vector<Open> open;
  std::size_t total = 0;
  const auto add = [&](const nlohmann::json& v, std::size_t d, std::size_t keyLength) {
    total += 2 * d + keyLength + 2;  // indentation, key, ",\n"
    if (v.is_structured() && !v.empty()) {
      total += 2 * d + 2;  // the opening bracket and the closing line
      open.push_back({v.cbegin(), v.cend(), d + 1, v.is_object()});
    } else if (v.is_string()) {
      total += v.get_ref<const std::string&>().size() + 2;
    } else {
      total += v.dump().size();  // a scalar or an empty container: cheap to write
    }
  };
  const auto keyLength = [](const std::string& k) { return k.size() + 4; };  // "key":

  add(value, depth, keyLength(key));
  while (!open.empty() && total <= limit) {
    Open& innermost = open.back();
    if (innermost.next == innermost.end) {
      open.pop_back();
      continue;
    }
    const auto it = innermost.next++;
    const std::size_t childDepth = innermost.depth;
    add(*it, childDepth, innermost.object ? keyLength(it.key()) : 0);
  }
  return total;
}

}  // namespace engine
