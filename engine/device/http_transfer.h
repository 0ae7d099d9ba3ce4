#pragma once
// One blocking HTTP GET through libcurl. HttpClient runs it on its worker
// thread; nothing here touches the runtime.

#include <atomic>
#include <cstddef>
#include <string>

namespace engine {

struct HttpLimits {
  long connectTimeoutSeconds = 5;
  long totalTimeoutSeconds = 20;
  long maxRedirects = 5;
  std::size_t maxBodyBytes = std::size_t{32} * 1024 * 1024;
};

struct HttpResponse {
  /// The status code of the last answer (after redirects); 0 when none arrived.
  int status = 0;
  /// The body of the answer; empty whenever error is set.
  std::string body;
  /// Why no complete answer arrived (refused URL, connection, timeout, size cap,
  /// abort); empty when one did, whatever its status code.
  std::string error;

  /// A complete answer with a 2xx status.
  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

/// True for "http://..." and "https://..." (scheme in any case); every other URL is refused.
bool IsHttpUrl(const std::string& url);

/// Fetches the URL within the limits. Follows redirects to http and https only.
/// Returns soon (within about a second) after `abort` turns true, with an error.
HttpResponse PerformHttpGet(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& abort);

}  // namespace engine
