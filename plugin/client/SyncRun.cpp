#include "plugin/client/SyncRun.h"

#include <algorithm>
#include <cstdio>

#include "platform/Duration.h"
#include "platform/Guard.h"
#include "plugin/Messages.h"
#include "plugin/client/Watchdog.h"

namespace {

constexpr DWORD kBusyPollMilliseconds = 1000;

void WaitForIdleHost(const SyncRun& run) {
  while (run.Target.Hostlist.IsBusy())
    if (run.StopFlag.Wait(kBusyPollMilliseconds)) return;
}

bool SyncWithServer(const SyncRun& run, const ServerEntry& server, std::span<char> receiveBuffer) {
  const std::optional<uint32_t> address = ResolveHost(server.Server);
  if (!address) return false;
  SocketHandle socket = Connect(*address, server.Port);
  if (!socket) return false;
  SocketStream peer(std::move(socket));
  const Watchdog watchdog(peer, SecondsToMilliseconds(RequestService(run.SettingsWindow, SVC_GET_SYNC_TIMEOUT)));
  return RunExchange(run.Target, server, receiveBuffer, peer);
}

void SyncWithListedServers(const SyncRun& run, bool& succeeded) {
  const SyncOptions& options = run.Target.Options;
  std::vector<char> receiveBuffer(kReceiveBufferSize);
  for (size_t index = 0;; ++index) {
    const std::vector<std::string> lines = options.ServerList();
    if (index >= lines.size() || (succeeded && !options.ForceAllServers()) || run.StopFlag.IsSet()) return;
    Guarded([&] { succeeded |= SyncWithServer(run, ParseServerEntry(lines[index]), receiveBuffer); });
  }
}

std::string LocalTimeText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[32];
  std::snprintf(text, sizeof text, "%04i/%02i/%02i %02i:%02i", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
  return text;
}

void BookSuccess(const SyncRun& run) {
  run.History.LastOkText = LocalTimeText();
  run.Target.Hostlist.RefreshAll();
  run.History.LastFails = 0;
}

void BookFailure(const SyncRun& run) {
  ++run.History.LastFails;
  ++run.History.TotalFails;
  if (!run.Target.Options.RecheckIfSyncFailed()) return;
  const LRESULT every = std::max<LRESULT>(1, RequestService(run.SettingsWindow, SVC_GET_RECHECK_COUNT));
  if (run.History.LastFails % every == 0) run.Target.Hostlist.Recheck();
}

}  // namespace

void SyncThread(const SyncRun& run) {
  bool succeeded = false;
  Guarded([&] {
    WaitForIdleHost(run);
    SyncWithListedServers(run, succeeded);
  });
  FinishRun(run, succeeded);
}

void FinishRun(const SyncRun& run, bool succeeded) {
  Guarded([&] { succeeded ? BookSuccess(run) : BookFailure(run); });
  RequestService(run.SettingsWindow, SVC_SYNC_FINISHED);
}
