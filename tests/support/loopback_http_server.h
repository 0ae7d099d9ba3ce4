#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: a thread with a listening socket
// that answers every connection with one canned reply and closes it.
//
//   test_support::LoopbackHttpServer server(Reply::Ok(R"({"B_SFX": false})"));
//   client.Get(server.Url("/config.json"), ...);
//
// A Silent() server reads the request and then never answers, until it is
// destroyed; a Stalling() one sends the headers and half the body, then stops
// sending. A Held() reply waits until Release() before it is sent.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

class LoopbackHttpServer {
 public:
  struct Reply {
    std::string status = "200 OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool sendContentLength = true;  // false: the body ends when the connection closes
    bool hang = false;
    bool stallMidBody = false;
    bool held = false;

    static Reply Ok(std::string body) { return Status("200 OK", std::move(body)); }
    static Reply Status(std::string status, std::string body = "") {
      Reply reply;
      reply.status = std::move(status);
      reply.body = std::move(body);
      return reply;
    }
    static Reply Redirect(std::string location) {
      Reply reply = Status("302 Found");
      reply.headers.emplace_back("Location", std::move(location));
      return reply;
    }
    static Reply Silent() {
      Reply reply;
      reply.hang = true;
      return reply;
    }
    static Reply Stalling(std::string body) {
      Reply reply = Ok(std::move(body));
      reply.stallMidBody = true;
      return reply;
    }
    static Reply Held(Reply reply) {
      reply.held = true;
      return reply;
    }
    Reply WithoutContentLength() && {
      sendContentLength = false;
      return std::move(*this);
    }
  };

  explicit LoopbackHttpServer(Reply reply) : reply_(std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    // Port 0 made the system choose a port at bind, so the real number has to be read back from
    // the socket.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  ~LoopbackHttpServer() {
    // The order matters: the flag ends the thread's loops, the join waits until it is done with
    // the listener, and only then may the socket be closed.
    stop_ = true;
    thread_.join();
    close(listener_);
  }

  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Requests() const { return requests_; }
  /// Lets a Held() reply go out (to every request, from now on).
  void Release() { released_ = true; }

 private:
  // Waits for fd to become readable, giving up when the server stops.
  bool WaitReadable(int fd) const {
    pollfd entry{fd, POLLIN, 0};
    while (!stop_) {
      // The 20 ms timeout bounds how long a stop can go unnoticed when nothing arrives.
      if (poll(&entry, 1, 20) > 0) return true;
    }
    return false;
  }

  // Waits while `condition` holds, giving up when the server stops.
  template <class Condition>
  void WaitWhile(Condition condition) const {
    while (!stop_ && condition()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  void Serve() {
    while (WaitReadable(listener_)) {
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      ReadRequest(connection);
      ++requests_;
      if (reply_.held) WaitWhile([this] { return !released_; });
      if (reply_.hang) {
        WaitWhile([] { return true; });
      } else if (reply_.stallMidBody) {
        const std::string response = Response();
        SendAll(connection, response.substr(0, response.size() - reply_.body.size() / 2));
        WaitWhile([] { return true; });
      } else {
        SendAll(connection, Response());
      }
      close(connection);
    }
  }

  void ReadRequest(int connection) const {
    std::string request;
    char buffer[1024];
    // Reads up to the blank line that ends the headers and does not wait for a body. The search
    // runs over all the text so far because the four characters may be split between two reads.
    while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, static_cast<std::size_t>(got));
    }
  }

  std::string Response() const {
    std::string text = "HTTP/1.1 " + reply_.status + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply_.headers) text += name + ": " + value + "\r\n";
    // Without this header the close after the reply is what tells the client that the body is
    // complete.
    if (reply_.sendContentLength) text += "Content-Length: " + std::to_string(reply_.body.size()) + "\r\n";
    return text + "\r\n" + reply_.body;
  }

  static void SendAll(int connection, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      // send may take only part of the text, so the loop goes on from what was sent. MSG_NOSIGNAL
      // turns a closed connection into an error result in place of a signal that would end the
      // test program.
      const ssize_t n = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client gave up (a size cap), which is fine
      sent += static_cast<std::size_t>(n);
    }
  }

  Reply reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::atomic<bool> released_{false};
  std::thread thread_;
};

}  // namespace test_support
