/*
 * Wraps blocking TCP connections for the tools. A connecting Peer and a Listener both start from
 * BoundSocket, and Accept turns a caller into a Peer as well. Peer reads by lines and keeps
 * surplus bytes for the next call. Check turns a failed step into an exception with the socket
 * error.
 */
#include "tools/standin/Loopback.h"

#include <stdexcept>

#include "platform/Socket.h"
#include "platform/Text.h"
#include "tools/standin/PluginRunner.h"

namespace {

constexpr int kPatienceSeconds = 60;

void Check(bool succeeded, const std::string& step) {
  if (!succeeded) throw std::runtime_error(step + " failed with error " + std::to_string(WSAGetLastError()));
}

SocketHandle BoundSocket(uint32_t address) {
  StartSockets();
  SocketHandle bound(socket(AF_INET, SOCK_STREAM, 0));
  // Port 0 lets Windows choose a free port, which Listener::Port reads back.
  const sockaddr_in endpoint = Endpoint(htonl(address), 0);
  Check(bind(bound.Get(), reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) == 0, "bind");
  return bound;
}

}  // namespace

Peer::Peer(SocketHandle socket) : socket_(std::move(socket)) {
  const int patience = kPatienceSeconds * 1000;
  const int on = 1;
  // Windows takes this timeout in milliseconds, as an integer: 60 * 1000 = 60000.
  setsockopt(Socket(), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&patience), sizeof patience);
  // Small requests go out at once instead of waiting to be merged with later ones.
  setsockopt(Socket(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

Peer::Peer(uint16_t port, uint8_t from) : Peer(BoundSocket(INADDR_LOOPBACK - 1 + from)) {
  const sockaddr_in endpoint = Endpoint(htonl(INADDR_LOOPBACK), port);
  Check(connect(Socket(), reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) == 0, "connect");
}

bool Peer::Send(std::string_view bytes) const {
  const auto size = static_cast<int>(bytes.size());
  return send(Socket(), bytes.data(), size, 0) == size;
}

// One receive may bring part of a line or several: after "a\r\nb" the call returns "a\r\n" and
// keeps "b".
std::string Peer::ReadLine() {
  size_t end = 0;
  for (char buffer[16384]; (end = unread_.find(kCrLf)) == std::string::npos;) {
    const int count = recv(Socket(), buffer, sizeof buffer, 0);
    // Only a timeout throws. An orderly end and any other error both count as the end of the
    // connection.
    Check(count >= 0 || WSAGetLastError() != WSAETIMEDOUT, "recv");
    if (count <= 0) return std::exchange(unread_, {});
    unread_.append(buffer, static_cast<size_t>(count));
  }
  std::string line = unread_.substr(0, end + kCrLf.size());
  unread_.erase(0, line.size());
  return line;
}

std::string Peer::Ask(std::string_view request) {
  Send(request);
  return ReadLine();
}

bool Peer::IsClosed() { return ReadLine().empty(); }

Listener::Listener(uint32_t address) : socket_(BoundSocket(address)) { Check(listen(socket_.Get(), 5) == 0, "listen"); }

uint16_t Listener::Port() const {
  sockaddr_in endpoint{};
  int size = sizeof endpoint;
  getsockname(socket_.Get(), reinterpret_cast<sockaddr*>(&endpoint), &size);
  return ntohs(endpoint.sin_port);
}

bool Listener::HasCaller(long patienceSeconds) const {
  fd_set sockets{1, {socket_.Get()}};
  timeval patience{patienceSeconds, 0};
  return select(0, &sockets, nullptr, nullptr, &patience) > 0;
}

Peer Listener::Accept() const {
  // accept has no time limit of its own, so the wait happens here.
  Check(HasCaller(kPatienceSeconds), "accept");
  return Peer(SocketHandle(accept(socket_.Get(), nullptr, nullptr)));
}
