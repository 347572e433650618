// Loads the plug-in and runs it on a thread of its own, as Lumarek does.
#pragma once

#include <functional>
#include <string>

#include "platform/Thread.h"
#include "tools/standin/Hostlist.h"

// Starts Windows Sockets 1.1, once: a plug-in leaves that to its host.
void StartSockets();

// The directory of this program, where the build also puts lmclsrv.dll.
std::string ProgramDirectory();

// Polls `condition`, handling this thread's messages meanwhile. False when a minute has passed.
bool WaitUntil(const std::function<bool()>& condition);

class PluginRunner {
 public:
  // Loads the module. Throws when it is no plug-in.
  PluginRunner(const std::string& modulePath, Hostlist& hostlist);
  ~PluginRunner() { Stop(); }

  HMODULE Module() const { return module_.Get(); }
  int32_t GetInfo(PluginInfoRecord& info) const { return getInfo_(&info); }

  // Returns once the plug-in has put its settings entry in the menu.
  void Start(const std::string& baseDirectory, HWND parent);
  // False when the menu has no such entry.
  bool ChooseMenuEntry(std::string_view caption) const;

  void PostQuit() const { PostThreadMessageA(threadId_, WM_QUIT, 0, 0); }
  // Waits, without handling messages, for the plug-in to return, and gives its result.
  // The module is unloaded the moment it has.
  int32_t Stop();

  DWORD ThreadId() const { return threadId_; }

 private:
  Hostlist& hostlist_;
  Owned<HMODULE, FreeLibrary> module_;
  decltype(&LMPluginGetInfo) getInfo_;
  decltype(&LMPluginGo) go_;
  std::atomic<DWORD> threadId_ = 0;
  int32_t result_ = -1;
  Thread thread_;
};
