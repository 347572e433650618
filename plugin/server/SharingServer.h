// The listener and the book-keeping of its connections. For the plug-in thread only.
#pragma once

#include <map>
#include <memory>

#include "plugin/server/Connection.h"

class SharingServer {
 public:
  struct Counters {
    int32_t TotalRequests;
    int32_t RejectedRequests;
  };

  SharingServer(const SharedData& data, HWND settingsWindow, const Signal& stopFlag)
      : context_{data, settingsWindow, stopFlag} {}

  bool IsListening() const { return static_cast<bool>(ListenSocket); }
  // Returns the socket error number, or 0. Connections are announced by WM_PLUGIN_SOCKET.
  int StartListening(uint16_t port);
  // Accepted connections go on.
  void StopListening() { ListenSocket = {}; }

  void Accept(SOCKET listener);
  // SVC_CONNECTION_ENDED: true when the socket was still listed.
  bool ConnectionEnded(SOCKET socket);
  // Makes every connection end. Their threads still report it, so messages must be handled
  // until NowServing is 0 before the server is destroyed.
  void AbortConnections();

  size_t NowServing() const { return threads_.size(); }
  Counters ReadCounters();

 private:
  void StartConnection(SocketHandle socket, uint32_t peerAddress);
  HostCounter* FindHostCounter(uint32_t address);
  HostCounter* InsertHostCounter(uint32_t address);

  ServerContext context_;
  SocketHandle ListenSocket;
  std::map<uint32_t, HostCounter> HostCounters;
  std::map<SOCKET, std::shared_ptr<SocketStream>> ClientSockets;
  std::map<SOCKET, Thread> threads_;
  // A thread cannot be waited for while it reports its end. It waits here for the next report.
  Thread lastEnded_;
};
