#include "forms/QuitKeeper.h"

namespace {

constexpr UINT kRepeatMilliseconds = 100;

UINT_PTR repeatTimer = 0;

// On a timer: repeated at once, the message would never let a loop end that empties the queue.
void CALLBACK RepeatQuit(HWND, UINT, UINT_PTR, DWORD) {
  EndMenu();
  if (HWND tracking = GetCapture()) SendMessageA(tracking, WM_CANCELMODE, 0, 0);
  PostQuitMessage(0);
}

LRESULT CALLBACK WatchForQuit(int code, WPARAM removal, LPARAM message) {
  if (code == HC_ACTION && reinterpret_cast<const MSG*>(message)->message == WM_QUIT && repeatTimer == 0)
    repeatTimer = SetTimer(nullptr, 0, kRepeatMilliseconds, RepeatQuit);
  return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace

QuitKeeper::QuitKeeper() : hook_(SetWindowsHookExA(WH_GETMESSAGE, WatchForQuit, nullptr, GetCurrentThreadId())) {}

QuitKeeper::~QuitKeeper() {
  hook_ = {};
  if (repeatTimer == 0) return;
  KillTimer(nullptr, std::exchange(repeatTimer, 0));
  // The thread goes back to the host, and a last repeat must not go with it.
  MSG repeat;
  PeekMessageA(&repeat, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}
