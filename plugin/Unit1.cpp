// The module's two exports, and the message loop of the plug-in thread.
#include <algorithm>
#include <memory>

#include "forms/Application.h"
#include "forms/QuitKeeper.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "plugin/MenuEntry.h"
#include "plugin/Messages.h"
#include "plugin/Unit2.h"

namespace {

constexpr char kName[] = "Client-Server";
constexpr char kDescription[] = "Allow distribution of hostlist information from plugin running as server to other";
static_assert(sizeof kDescription == sizeof PluginInfoRecord::Description);

bool HandleHostMessage(UINT number, TForm2& window) {
  if (number == WM_PLUGIN_SHOWSETTINGS)
    RunHandler(window.Handle(), [&] { window.ShowSettings(); });
  else if (number == WM_PLUGIN_SYNCNOW)
    RunHandler(window.Handle(), [&] { window.SyncFromMenu(); });
  else
    return false;
  return true;
}

void RunMessageLoop(TForm2& window) {
  MSG message{};
  while (GetMessageA(&message, nullptr, 0, 0) != 0) {
    if (HandleHostMessage(message.message, window)) continue;
    TranslateMessage(&message);
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB)
      window.MoveFocus(GetKeyState(VK_SHIFT) < 0);
    else
      DispatchMessageA(&message);
  }
}

void RunPlugin(const PluginEntryRecord& entry) {
  const QuitKeeper quitKeeper;
  const std::string baseDirectory = ExtractFilePath(entry.BasePath);
  TIniFile settings(baseDirectory + "lmclsrv.ini");
  const Host host(entry.HostCallback, GetCurrentThreadId());
  const auto window = std::make_unique<TForm2>(host, settings, baseDirectory + "Themes\\");
  window->SetParentWindow(static_cast<HWND>(entry.ParentWindow));
  Guarded([&] { window->LoadServerSettings(); });  // a failure is shown when the window is opened
  // However far the start got, its threads must be stopped.
  Guarded([&] {
    MenuButtonRecord settingsEntry = MakeMenuEntry("Client-Server settings", WM_PLUGIN_SHOWSETTINGS, window->Icon());
    host.AddMenuEntry(settingsEntry);
    RunMessageLoop(*window);
    host.RemoveMenuEntry(settingsEntry.Id);
  });
  window->ShutdownPlugin();
}

}  // namespace

int32_t LM_CALL LMPluginGetInfo(PluginInfoRecord* info) {
  info->PluginBytes[0] = 1;
  info->PluginBytes[1] = 8;
  std::copy_n(kName, sizeof kName, info->Name);
  std::copy_n(kDescription, sizeof kDescription, info->Description);
  return info->HostBytes[0] > 2 || info->HostBytes[1] > 81 ? 1 : 0;
}

int32_t LM_CALL LMPluginGo(PluginEntryRecord* entry) {
  Guarded([&] { RunPlugin(*entry); });
  return 0;
}
