// Replacing the map lines and areas of the synchronised sublists by a server's.
#pragma once

#include <string_view>

#include "plugin/client/Sublists.h"

// Leaves the kept local lines first, in reverse order, then the server's in the order of the reply.
// Throws, and changes nothing, when the local lines change while they are read.
void ApplyLines(const Host& host, const SyncedSublists& synced, std::string_view body);

// Adds the server's areas before the old ones go.
void ApplyAreas(const Host& host, const SyncedSublists& synced, std::string_view body);
