// The plug-in's own window and thread messages.
#pragma once

#include "platform/Win32.h"

// Posted by the host to the plug-in thread when a menu entry is chosen.
inline constexpr UINT WM_PLUGIN_SHOWSETTINGS = 0x901;
inline constexpr UINT WM_PLUGIN_SYNCNOW = 0x902;

// Sent by worker threads to the settings window.
inline constexpr UINT WM_PLUGIN_SERVICE = WM_USER + 1500;
// Posted by Windows Sockets to the settings window.
inline constexpr UINT WM_PLUGIN_SOCKET = WM_USER + 1501;

// The wparam of WM_PLUGIN_SERVICE.
enum PluginService : WPARAM {
  SVC_LOGIN_CHECK = 0,       // lparam: a LoginRequest. Gives ConnectionRights, the sender's to free, or 0
  SVC_CONNECTION_ENDED = 1,  // lparam: the socket. Gives 1 when it was still listed
  SVC_SYNC_FINISHED = 2,
  SVC_GET_HOST_LIMIT = 3,
  SVC_GET_RECHECK_COUNT = 4,
  SVC_GET_SYNC_TIMEOUT = 5,
};

// Has the plug-in thread run the service, and waits for its result.
inline LRESULT RequestService(HWND settingsWindow, PluginService service, LPARAM argument = 0) {
  return SendMessageA(settingsWindow, WM_PLUGIN_SERVICE, service, argument);
}
