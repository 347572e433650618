// Applying a server's hosts and their metavariables.
#pragma once

#include <string_view>

#include "plugin/client/Sublists.h"

// Then, if the options say so, deletes the local hosts of synchronised sublists that were not sent.
void ApplyHosts(const Host& host, const SyncOptions& options, const SyncedSublists& synced, std::string_view body);
