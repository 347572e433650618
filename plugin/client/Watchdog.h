// Bounds the time of one exchange.
#pragma once

#include "platform/Socket.h"
#include "platform/Thread.h"

struct WatchdogRecord {
  SocketStream& Socket;
  uint32_t Timeout;  // milliseconds
  Signal Done{};
};

// Ends the connection at the time-out or when it is destroyed, whichever comes first.
class Watchdog {
 public:
  Watchdog(SocketStream& socket, uint32_t timeoutMilliseconds);
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog();

 private:
  WatchdogRecord record_;
  Thread thread_;  // its end acknowledges that it is done with the socket and the record
};
