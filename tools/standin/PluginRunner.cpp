/*
 * Loads a plug-in, finds its two exported functions and runs LMPluginGo on a thread of its own.
 * Start tells the hostlist the thread's id and waits for the settings entry in the menu;
 * ChooseMenuEntry and Stop then reach the plug-in through messages to that thread. The module is
 * released when LMPluginGo returns, so a runner serves for one run.
 */
#include "tools/standin/PluginRunner.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Files.h"

namespace {

constexpr DWORD kPatienceMilliseconds = 60'000;

template <class Function>
Function Export(HMODULE module, const char* name) {
  const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
  if (!address) throw std::runtime_error(std::string("The module cannot be loaded, or lacks ") + name);
  return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

std::optional<MenuButtonRecord> FindEntry(const Hostlist& hostlist, std::string_view caption) {
  for (const MenuButtonRecord& entry : hostlist.Menu())
    if (TextOf(entry.Caption) == caption) return entry;
  return std::nullopt;
}

}  // namespace

void StartSockets() {
  static WSADATA details;
  // A local static is initialised once, even when several threads call, so later calls do nothing.
  [[maybe_unused]] static const int once = WSAStartup(MAKEWORD(1, 1), &details);
}

std::string ProgramDirectory() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  return ExtractFilePath(path);
}

bool WaitUntil(const std::function<bool()>& condition) {
  for (const DWORD start = GetTickCount(); !condition(); Sleep(2)) {
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (GetTickCount() - start > kPatienceMilliseconds) return false;
    // Without this, a plug-in that sends a message to a window of this thread would wait for as
    // long as this thread waits for the plug-in.
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&message);
  }
  return true;
}

PluginRunner::PluginRunner(const std::string& modulePath, Hostlist& hostlist)
    : hostlist_(hostlist),
      module_(LoadLibraryA(modulePath.c_str())),
      getInfo_(Export<decltype(getInfo_)>(Module(), "LMPluginGetInfo")),
      go_(Export<decltype(go_)>(Module(), "LMPluginGo")) {
  StartSockets();
}

void PluginRunner::Start(const std::string& baseDirectory, HWND parent) {
  thread_ = Thread([this, parent, path = baseDirectory + "standin.exe"] {
    threadId_ = GetCurrentThreadId();
    // Must precede the call of go_, since Callback finds the hostlist by this id.
    hostlist_.ServeThread(threadId_);
    PluginEntryRecord entry{0, parent, "", path.c_str(), Hostlist::Callback};
    result_ = go_(&entry);
    // From here on neither getInfo_ nor go_ may be called.
    module_ = {};
  });
  if (!WaitUntil([this] { return FindEntry(hostlist_, "Client-Server settings").has_value(); }))
    throw std::runtime_error("The plug-in did not start");
}

bool PluginRunner::ChooseMenuEntry(std::string_view caption) const {
  const std::optional<MenuButtonRecord> entry = FindEntry(hostlist_, caption);
  return entry && PostThreadMessageA(entry->ThreadId, entry->Message, 0, 0);
}

int32_t PluginRunner::Stop() {
  // Id 0 means there is no thread to tell, as when the destructor calls this again after an
  // explicit Stop.
  if (threadId_ != 0) PostQuit();
  thread_.Join();
  threadId_ = 0;
  return result_;
}
