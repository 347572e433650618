#include "plugin/server/SharingServer.h"

#include <mutex>

#include "platform/Guard.h"
#include "plugin/Messages.h"

namespace {
constexpr int kBacklog = 5;
}

int SharingServer::StartListening(uint16_t port) {
  const sockaddr_in endpoint = Endpoint(INADDR_ANY, port);
  SocketHandle listener(socket(AF_INET, SOCK_STREAM, 0));
  if (!listener || bind(listener.Get(), reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) != 0 ||
      listen(listener.Get(), kBacklog) != 0 ||
      WSAAsyncSelect(listener.Get(), context_.SettingsWindow, WM_PLUGIN_SOCKET, FD_ACCEPT) != 0)
    return WSAGetLastError();
  ListenSocket = std::move(listener);
  return 0;
}

void SharingServer::Accept(SOCKET listener) {
  // A notification can outlive its socket, whose handle may be the host's by now.
  if (!IsListening() || listener != ListenSocket.Get()) return;
  sockaddr_in peer{};
  int size = sizeof peer;
  SocketHandle accepted(accept(listener, reinterpret_cast<sockaddr*>(&peer), &size));
  if (!accepted) return;
  const SOCKET socket = accepted.Get();
  WSAAsyncSelect(socket, context_.SettingsWindow, 0, 0);  // it inherits the listener's notifications
  if (Guarded([&] { StartConnection(std::move(accepted), peer.sin_addr.s_addr); })) return;
  threads_.erase(socket);
  ClientSockets.erase(socket);
}

void SharingServer::StartConnection(SocketHandle socket, uint32_t peerAddress) {
  HostCounter* counter = FindHostCounter(peerAddress);
  if (!counter) counter = InsertHostCounter(peerAddress);
  const ConnectionStart start{std::make_shared<SocketStream>(std::move(socket)), peerAddress, context_, *counter};
  ClientSockets[start.Socket->Handle()] = start.Socket;
  // The place comes first: nothing may fail once the thread runs.
  Thread& thread = threads_[start.Socket->Handle()];
  thread = Thread([start] { ServeConnection(start); });
}

bool SharingServer::ConnectionEnded(SOCKET socket) {
  if (auto ended = threads_.extract(socket)) lastEnded_ = std::move(ended.mapped());
  return ClientSockets.erase(socket) > 0;
}

void SharingServer::AbortConnections() {
  for (const auto& [handle, socket] : ClientSockets) socket->Abort();
  ClientSockets.clear();
}

SharingServer::Counters SharingServer::ReadCounters() {
  const std::lock_guard lock(context_.CountersLock);
  return {context_.TotalRequests, context_.RejectedRequests};
}

HostCounter* SharingServer::FindHostCounter(uint32_t address) {
  const auto found = HostCounters.find(address);
  return found == HostCounters.end() ? nullptr : &found->second;
}

HostCounter* SharingServer::InsertHostCounter(uint32_t address) { return &HostCounters[address]; }
