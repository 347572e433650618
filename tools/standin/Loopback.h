// Plain blocking sockets on this machine, to talk to the plug-in as any other program would.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Handle.h"

// A receive gives up after a minute.
class Peer {
 public:
  explicit Peer(SocketHandle socket);
  // Connects from the loopback address 127.0.0.`from`. Throws when nothing listens.
  explicit Peer(uint16_t port, uint8_t from = 1);

  bool Send(std::string_view bytes) const;
  // With its CR LF. Without one, what came before the connection ended.
  std::string ReadLine();
  std::string Ask(std::string_view request);
  // True when the other side ends the connection without sending more.
  bool IsClosed();

  SOCKET Socket() const { return socket_.Get(); }

 private:
  SocketHandle socket_;
  std::string unread_;
};

// Listens on a free port.
class Listener {
 public:
  explicit Listener(uint32_t address = INADDR_LOOPBACK);

  uint16_t Port() const;
  bool HasCaller(long patienceSeconds = 0) const;
  // Throws when nobody connects within a minute.
  Peer Accept() const;
  SOCKET Socket() const { return socket_.Get(); }

 private:
  SocketHandle socket_;
};
