#include "platform/Socket.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr long kAbortPollMicroseconds = 100'000;
// Windows copies a non-blocking send whole into kernel memory, and fails one that is too large.
constexpr size_t kLargestSend = 1 << 20;

void SwitchOn(SOCKET socket, int level, int option) {
  const BOOL on = TRUE;
  setsockopt(socket, level, option, reinterpret_cast<const char*>(&on), sizeof on);
}

}  // namespace

sockaddr_in Endpoint(uint32_t address, uint16_t port) {
  sockaddr_in endpoint{};
  endpoint.sin_family = AF_INET;
  endpoint.sin_addr.s_addr = address;
  endpoint.sin_port = htons(port);
  return endpoint;
}

std::optional<uint32_t> ResolveHost(const std::string& name) {
  const hostent* entry = gethostbyname(name.c_str());
  if (!entry || entry->h_addrtype != AF_INET || !entry->h_addr_list[0]) return std::nullopt;
  uint32_t address = 0;
  std::memcpy(&address, entry->h_addr_list[0], sizeof address);
  return address;
}

SocketHandle Connect(uint32_t address, uint16_t port) {
  SocketHandle connection(socket(AF_INET, SOCK_STREAM, 0));
  if (!connection) return {};
  EnableKeepAlive(connection.Get());
  const sockaddr_in endpoint = Endpoint(address, port);
  if (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) != 0) return {};
  return connection;
}

void EnableKeepAlive(SOCKET socket) { SwitchOn(socket, SOL_SOCKET, SO_KEEPALIVE); }

SocketStream::SocketStream(SocketHandle socket) : socket_(std::move(socket)) {
  u_long nonBlocking = 1;
  if (ioctlsocket(Handle(), static_cast<long>(FIONBIO), &nonBlocking) != 0) Abort();
  // A reply is several small sends; the last must not wait for the peer's delayed acknowledgement.
  SwitchOn(Handle(), IPPROTO_TCP, TCP_NODELAY);
}

bool SocketStream::Send(std::string_view bytes) {
  while (!aborted_ && !bytes.empty()) {
    const int sent = send(Handle(), bytes.data(), static_cast<int>(std::min(bytes.size(), kLargestSend)), 0);
    if (sent > 0)
      bytes.remove_prefix(static_cast<size_t>(sent));
    else if (!WaitToRetry(Direction::Write))
      Abort();
  }
  return bytes.empty();
}

size_t SocketStream::Receive(std::span<char> buffer) {
  while (!aborted_) {
    const int received = recv(Handle(), buffer.data(), static_cast<int>(buffer.size()), 0);
    if (received >= 0) return static_cast<size_t>(received);
    if (!WaitToRetry(Direction::Read)) break;
  }
  return 0;
}

void SocketStream::Abort() {
  aborted_ = true;
  shutdown(Handle(), SD_BOTH);
}

// After a failed call: true when it only had to wait, and the socket is ready now.
bool SocketStream::WaitToRetry(Direction direction) const {
  if (WSAGetLastError() != WSAEWOULDBLOCK) return false;
  while (!aborted_) {
    fd_set sockets{1, {Handle()}};
    timeval spell{0, kAbortPollMicroseconds};
    const int ready = direction == Direction::Read ? select(0, &sockets, nullptr, nullptr, &spell)
                                                   : select(0, nullptr, &sockets, nullptr, &spell);
    if (ready != 0) return ready > 0;
  }
  return false;
}
