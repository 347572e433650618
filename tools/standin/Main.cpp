// A stand-in for Lumarek: a window that shows a sample hostlist, with a plug-ins menu.
// Usage: standin.exe [directory of the settings file and Themes]
#include <cstdio>

#include "platform/Text.h"
#include "tools/standin/PluginRunner.h"
#include "tools/standin/Sample.h"

namespace {

constexpr char kWindowClass[] = "StandInHost";
constexpr UINT kRepaintMilliseconds = 1000;

// Created on first use and destroyed after main has returned, so it outlives the PluginRunner that
// refers to it.
Hostlist& TheHostlist() {
  static Hostlist hostlist(SampleNetwork());
  return hostlist;
}

void FillMenu(HMENU menu) {
  while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
  // The entry's id becomes the command id, which WM_COMMAND brings back to Choose.
  for (const MenuButtonRecord& entry : TheHostlist().Menu()) AppendMenuA(menu, MF_STRING, entry.Id, entry.Caption);
}

// Posts to the plug-in's thread without waiting for it. An id whose entry has gone meanwhile does
// nothing.
void Choose(UINT id) {
  for (const MenuButtonRecord& entry : TheHostlist().Menu())
    if (entry.Id == id) PostThreadMessageA(entry.ThreadId, entry.Message, 0, 0);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC canvas = BeginPaint(window, &paint);
  RECT area;
  GetClientRect(window, &area);
  InflateRect(&area, -8, -8);
  SelectObject(canvas, GetStockObject(DEFAULT_GUI_FONT));
  // DT_NOPREFIX shows an ampersand in a name as it is, instead of underlining the next letter.
  DrawTextA(canvas, WithCrLf(Describe(TheHostlist().Contents())).c_str(), -1, &area, DT_NOPREFIX);
  EndPaint(window, &paint);
}

// WM_CLOSE only ends the message loop. The window is not destroyed, so the plug-in still has its
// parent window while main stops it.
LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The high word is set for the window's own system menu, which must not be emptied and refilled.
  if (message == WM_INITMENUPOPUP && !HIWORD(lparam))
    FillMenu(reinterpret_cast<HMENU>(wparam));
  else if (message == WM_COMMAND)
    Choose(LOWORD(wparam));
  else if (message == WM_TIMER)
    InvalidateRect(window, nullptr, TRUE);
  else if (message == WM_PAINT)
    Paint(window);
  else if (message == WM_CLOSE)
    PostQuitMessage(0);
  else
    return DefWindowProcA(window, message, wparam, lparam);
  return 0;
}

HWND CreateHostWindow(const std::string& title) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = HostWindowProc;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassA(&windowClass);
  HMENU bar = CreateMenu();
  // The popup starts empty; FillMenu rebuilds it each time it opens, as the plug-in may change its
  // entries at any time.
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&Plug-ins");
  HWND window = CreateWindowExA(0, kWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 520, 320, nullptr, bar,
                                nullptr, nullptr);
  // The hostlist does not announce changes, so the window repaints on a timer.
  SetTimer(window, 1, kRepaintMilliseconds, nullptr);
  return window;
}

}  // namespace

int main(int argc, char** argv) try {
  PluginRunner plugin(ProgramDirectory() + "lmclsrv.dll", TheHostlist());
  PluginInfoRecord info{};
  plugin.GetInfo(info);
  HWND window = CreateHostWindow(std::string("Stand-in host with ") + info.Name);
  // Start appends a file name directly to the directory, hence the backslash after the argument.
  plugin.Start(argc > 1 ? std::string(argv[1]) + '\\' : ProgramDirectory(), window);
  ShowWindow(window, SW_SHOW);
  // GetMessageA returns 0 for WM_QUIT and -1 for an error; both end the loop.
  for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return plugin.Stop();
} catch (const std::exception& error) {
  std::fprintf(stderr, "standin: %s\n", error.what());
  return 1;
}
