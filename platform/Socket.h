// TCP over Windows Sockets. Only calls of version 1.1 are used: the host starts the
// library, and may have asked for no more.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Handle.h"
#include "platform/Stream.h"

// Addresses are IPv4, in network byte order.
sockaddr_in Endpoint(uint32_t address, uint16_t port);

// The name's first address. The empty name stands for this machine.
std::optional<uint32_t> ResolveHost(const std::string& name);

// No handle when the connection fails.
SocketHandle Connect(uint32_t address, uint16_t port);

void EnableKeepAlive(SOCKET socket);

// Sends and receives block, yet another thread can end them with Abort.
//
// On Windows only closing a socket wakes a call that is blocked on it, and a closed handle may
// at once be reused elsewhere in the host. So the socket is non-blocking underneath, and the
// waiting is done here, in short spells between looks at a flag.
class SocketStream final : public Stream {
 public:
  explicit SocketStream(SocketHandle socket);

  bool Send(std::string_view bytes) override;
  size_t Receive(std::span<char> buffer) override;

  // Ends the connection, from any thread. The handle stays valid for as long as this object.
  void Abort();

  SOCKET Handle() const { return socket_.Get(); }

 private:
  enum class Direction { Read, Write };
  bool WaitToRetry(Direction direction) const;

  SocketHandle socket_;
  std::atomic<bool> aborted_ = false;
};
