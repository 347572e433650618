// The conversation with one server, on a connection that is already made.
#pragma once

#include <span>

#include "platform/Stream.h"
#include "plugin/client/ServerEntry.h"
#include "plugin/client/SyncOptions.h"
#include "plugin/host/Host.h"
#include "plugin/images/ImageSync.h"

// Where a synchronisation puts what it receives, and under which settings.
struct SyncTarget {
  const Host& Hostlist;
  ImageSink& Images;
  const SyncOptions& Options;
};

// True when the server's hosts arrived. Running out of memory ends the exchange, and no more.
bool RunExchange(const SyncTarget& target, const ServerEntry& server, std::span<char> receiveBuffer, Stream& peer);
