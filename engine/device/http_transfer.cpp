/*
 * Performs one HTTP GET with a libcurl easy handle and turns the outcome into an HttpResponse.
 * PerformHttpGet checks the scheme, sets up the handle and blocks in curl_easy_perform, during
 * which libcurl calls OnBodyBytes to collect the body and OnProgress to ask whether to stop. Both
 * callbacks reach the call's own Transfer through their user pointer, so separate calls share only
 * the one-time libcurl setup.
 */
#include "engine/device/http_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine {

namespace {

struct Transfer {
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* abort = nullptr;
};

std::size_t OnBodyBytes(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // The body never grows past the cap, so this subtraction cannot wrap. With a cap of 100 and 90
  // bytes held, a chunk of 10 fits and one of 11 is refused whole.
  if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;  // anything but `bytes` ends the transfer with CURLE_WRITE_ERROR
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// libcurl calls this at least about once a second, also while nothing arrives,
// which bounds how long an abort waits.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

// Global setup must finish before the first handle is made; call_once runs it a single time and
// makes concurrent callers wait for it.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool SameLetter(char a, char b) {
  // tolower is undefined for most negative values, which a plain char can hold for non-ASCII
  // bytes.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size test comes first because std::equal would read past the end of a shorter text.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), SameLetter);
}

}  // namespace

bool IsHttpUrl(const std::string& url) { return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"); }

HttpResponse PerformHttpGet(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& abort) {
  HttpResponse response;
  if (!IsHttpUrl(url)) {
    response.error = "not an http or https URL";
    return response;
  }
  InitialiseCurlOnce();
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    response.error = "the HTTP library could not start a transfer";
    return response;
  }

  Transfer transfer;
  transfer.maxBodyBytes = limits.maxBodyBytes;
  transfer.abort = &abort;
  // Zeroed so that an empty string after the transfer means libcurl left no message.
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsHttpUrl sees only the first URL, so redirect targets need their own restriction.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits.totalTimeoutSeconds);
  // Ends the transfer early when the server announces too large a size; OnBodyBytes covers answers
  // whose length is not known beforehand.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBodyBytes);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode result = curl_easy_perform(handle);
  long status = 0;
  // Read after failures too, so a response can carry status 200 together with an error, for
  // instance when its body passes the cap.
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // HTTP errors count as CURLE_OK: a 404 page arrives here with its body and leaves error empty.
  if (result == CURLE_OK) {
    response.body = std::move(transfer.body);
  } else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    // A refused chunk surfaces as CURLE_WRITE_ERROR, so the flag is what tells the size cap from
    // other write failures.
    response.error = fmt::format("the answer is larger than {} bytes", limits.maxBodyBytes);
  } else if (result == CURLE_ABORTED_BY_CALLBACK) {
    response.error = "the transfer was aborted";
  } else {
    response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
  }
  return response;
}

}  // namespace engine
