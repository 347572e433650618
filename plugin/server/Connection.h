// The thread of one accepted connection.
#pragma once

#include <memory>

#include "platform/Socket.h"
#include "platform/Thread.h"
#include "plugin/server/Replies.h"

// The admitted connections of one peer address.
struct HostCounter {
  int32_t Active = 0;
  CriticalSection Lock;
};

// What all connection threads share.
struct ServerContext {
  SharedData Data;
  HWND SettingsWindow;
  const Signal& StopFlag;
  CriticalSection CountersLock{};
  int32_t TotalRequests = 0;     // connections that have ended
  int32_t RejectedRequests = 0;  // those turned away, or refused at their login
};

struct ConnectionStart {
  // Shared with the server's list, so that the socket is closed only when neither can use it.
  std::shared_ptr<SocketStream> Socket;
  uint32_t PeerAddress;
  ServerContext& Context;
  HostCounter& Counter;
};

// Its last act, whatever happens, is SVC_CONNECTION_ENDED.
void ServeConnection(const ConnectionStart& start);
