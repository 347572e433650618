/*
 * Takes an accepted connection from admission to the report of its end. A place in the address's
 * HostCounter is held for as long as the conversation lasts. The host limit and the login check
 * are asked of the settings window through RequestService. The totals are shared by the connection
 * threads and change only under CountersLock.
 */
#include "plugin/server/Connection.h"

#include <mutex>

#include "platform/Guard.h"
#include "plugin/Messages.h"
#include "plugin/server/Conversation.h"
#include "plugin/wire/Protocol.h"

namespace {

void Count(ServerContext& context, int32_t& counter) {
  const std::lock_guard lock(context.CountersLock);
  // Adding as unsigned lets a full counter wrap, where signed overflow would be undefined.
  counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1);
}

// Takes one of the address's places, or gives the line with which the client is turned away.
std::optional<std::string_view> Admit(const ServerContext& context, HostCounter& counter) {
  const std::lock_guard lock(counter.Lock);
  // Tested before the place is taken: with a limit of 16 and 16 active, the next client is
  // refused.
  if (counter.Active >= RequestService(context.SettingsWindow, SVC_GET_HOST_LIMIT)) return kTooManyConnections;
  if (context.Data.Hostlist.IsBusy()) return kServerNotReady;
  ++counter.Active;
  return std::nullopt;
}

void Leave(HostCounter& counter) {
  const std::lock_guard lock(counter.Lock);
  --counter.Active;
}

std::unique_ptr<ConnectionRights> RequestLoginCheck(HWND settingsWindow, const LoginRequest& request) {
  const LRESULT rights = RequestService(settingsWindow, SVC_LOGIN_CHECK, reinterpret_cast<LPARAM>(&request));
  // The reply is a pointer packed into an LRESULT, and this thread takes ownership of it. Null
  // means refused.
  return std::unique_ptr<ConnectionRights>(reinterpret_cast<ConnectionRights*>(rights));
}

void ServeAdmitted(const ConnectionStart& start) {
  ServerContext& context = start.Context;
  EnableKeepAlive(start.Socket->Handle());
  const auto checkLogin = [&](std::string_view login, std::string_view password) {
    return RequestLoginCheck(context.SettingsWindow, {start.PeerAddress, login, password});
  };
  const auto stopping = [&] { return context.StopFlag.IsSet(); };
  if (Converse(context.Data, *start.Socket, checkLogin, stopping) == ConversationEnd::LoginRefused)
    Count(context, context.RejectedRequests);
}

}  // namespace

void ServeConnection(const ConnectionStart& start) {
  ServerContext& context = start.Context;
  Guarded([&] {
    if (const std::optional<std::string_view> refusal = Admit(context, start.Counter)) {
      Count(context, context.RejectedRequests);
      start.Socket->Send(*refusal);
      return;
    }
    // Guarded separately, so that an exception in the conversation cannot skip Leave and cost the
    // address a place for good.
    Guarded([&] { ServeAdmitted(start); });
    Leave(start.Counter);
  });
  Count(context, context.TotalRequests);
  RequestService(context.SettingsWindow, SVC_CONNECTION_ENDED, static_cast<LPARAM>(start.Socket->Handle()));
}
