// Applying a server's sublists.
#pragma once

#include <string_view>

#include "platform/SortedList.h"
#include "plugin/client/SyncOptions.h"
#include "plugin/host/Host.h"

// The sublists that the server of this exchange shares. Only what belongs to one is ever deleted.
class SyncedSublists {
 public:
  void Add(std::string_view name) { names_.AddUnique(LowerCase(name)); }
  bool Contains(std::string_view name) const { return names_.Contains(LowerCase(name)); }

 private:
  SortedList names_;
};

SyncedSublists ApplySublists(const Host& host, const SyncOptions& options, std::string_view body);
