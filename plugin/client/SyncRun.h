// One synchronisation: the run over the server list, and the booking of its outcome.
#pragma once

#include <string>

#include "platform/Thread.h"
#include "plugin/client/Exchange.h"

// Written by a run before its SVC_SYNC_FINISHED, and read by the plug-in thread in that service.
struct SyncHistory {
  std::string LastOkText;
  int32_t LastFails = 0;  // failed runs in a row
  int32_t TotalFails = 0;
};

struct SyncRun {
  SyncTarget Target;
  HWND SettingsWindow;
  const Signal& StopFlag;
  SyncHistory& History;
};

// The body of the synchronisation thread. It always ends with FinishRun.
void SyncThread(const SyncRun& run);

// Books the outcome, tells the host, and sends SVC_SYNC_FINISHED.
void FinishRun(const SyncRun& run, bool succeeded);
