#include "forms/Application.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker's name for the start of the module
extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

void HandleMessage() {
  MSG message;
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    WaitMessage();
  } else if (message.message != WM_QUIT) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void ShowError(HWND window, const char* message) noexcept {
  HWND form = GetAncestor(window, GA_ROOT);
  char title[128] = "";
  GetWindowTextA(form, title, sizeof title);
  MessageBoxA(form, message, title, MB_OK | MB_ICONERROR);
}
