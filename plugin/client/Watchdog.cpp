#include "plugin/client/Watchdog.h"

namespace {

void SyncWatchdog(const WatchdogRecord& record) {
  record.Done.Wait(record.Timeout);
  record.Socket.Abort();
}

}  // namespace

Watchdog::Watchdog(SocketStream& socket, uint32_t timeoutMilliseconds)
    : record_{socket, timeoutMilliseconds}, thread_([this] { SyncWatchdog(record_); }) {
  // With no time at all the exchange fails, also where it would outrun the thread's start.
  if (timeoutMilliseconds == 0) thread_.Join();
}

Watchdog::~Watchdog() { record_.Done.Set(); }
