#include "tests/support/Driving.h"

#include "platform/Files.h"
#include "tools/standin/Probes.h"
#include "tools/standin/Require.h"

namespace {

uintptr_t StartNoThread() { return 0; }

int WINAPI ShutNothingDown(SOCKET, int) { return 0; }

GUITHREADINFO ThreadState(Station& station) {
  GUITHREADINFO state{};
  state.cbSize = sizeof state;
  GetGUIThreadInfo(station.Plugin().ThreadId(), &state);
  return state;
}

}  // namespace

void OpenSettings(Station& station) {
  Require(station.Plugin().ChooseMenuEntry("Client-Server settings"), "no menu entry");
  Require(WaitUntil([&] { return IsWindowVisible(station.Window()) && GetForegroundWindow() == station.Window(); }),
          "the window does not come to the front");
}

void ShowPage(const Station& station, int page) {
  SendMessageA(station.Control(IDC_PAGECONTROL1), TCM_SETCURFOCUS, page, 0);
}

std::string TextOf(const Station& station, int id) { return TextOfWindow(station.Control(id)); }

void SetText(const Station& station, int id, const std::string& text) {
  SetWindowTextA(station.Control(id), text.c_str());
}

bool IsChecked(const Station& station, int id) { return SendMessageA(station.Control(id), BM_GETCHECK, 0, 0) != 0; }

void Focus(Station& station, int id) {
  SendMessageA(station.Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(station.Control(id)), TRUE);
}

int FocusedId(Station& station) { return GetDlgCtrlID(ThreadState(station).hwndFocus); }

bool IsInMode(Station& station, DWORD modes) { return (ThreadState(station).flags & modes) != 0; }

void Press(char key, bool shift) {
  if (shift) keybd_event(VK_SHIFT, 0, 0, 0);
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
  if (shift) keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
}

HWND AwaitErrorBox(Station& station) {
  HWND settings = station.Window();
  HWND box = nullptr;
  const auto appeared = [&] {
    for (HWND window : WindowsOfThread(station.Plugin().ThreadId(), TextOfWindow(settings)))
      if (window != settings && IsWindowVisible(window)) box = window;
    return box != nullptr;
  };
  Require(WaitUntil(appeared), "no error is shown");
  return box;
}

std::string MessageIn(HWND box) {
  std::string message;
  for (HWND label = nullptr; (label = FindWindowExA(box, label, "Static", nullptr));) message += TextOfWindow(label);
  return message;
}

KernelHandle LockSettings(const Station& station) { return OpenForReading(station.Directory + "lmclsrv.ini"); }

KernelHandle SeizeSettings(const Station& station) {
  const std::string path = station.Directory + "lmclsrv.ini";
  KernelHandle file(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  Require(static_cast<bool>(file), "the settings file is in use");
  return file;
}

void DenyThreads(Station& station) { RedirectImport(station.Plugin().Module(), "_beginthreadex", StartNoThread); }

void IgnoreSocketShutdown(Station& station) { RedirectImport(station.Plugin().Module(), "shutdown", ShutNothingDown); }
