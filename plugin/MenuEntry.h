#pragma once

#include <string_view>

#include "platform/Win32.h"
#include "plugin/host/HostApi.h"
#include "plugin/host/Records.h"

// An entry for the host's plug-ins menu that posts `message` to the calling thread.
inline MenuButtonRecord MakeMenuEntry(std::string_view caption, UINT message, HICON icon) {
  MenuButtonRecord entry{};
  entry.Message = message;
  entry.ThreadId = GetCurrentThreadId();
  entry.Icon = reinterpret_cast<uintptr_t>(icon);
  SetText(entry.Caption, caption);
  entry.AlwaysOne = 1;
  return entry;
}
