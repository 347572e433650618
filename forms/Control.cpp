#include "forms/Control.h"

#include <stdexcept>

#include "forms/Application.h"

TWinControl::TWinControl(HWND handle) : WindowProc([this](TMessage& message) { WndProc(message); }), handle_(handle) {
  if (!handle_) throw std::runtime_error("A window could not be created");
  SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  systemProc_ =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch)));
}

void TWinControl::Detach() {
  if (!handle_) return;
  SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
  SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  handle_ = nullptr;
}

TWinControl* TWinControl::Of(HWND window) {
  return reinterpret_cast<TWinControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK TWinControl::Dispatch(HWND window, UINT number, WPARAM wparam, LPARAM lparam) noexcept {
  TWinControl* control = Of(window);
  TMessage message{number, wparam, lparam};
  RunHandler(window, [&] { control->WindowProc(message); });
  if (number == WM_NCDESTROY) control->Detach();
  return message.Result;
}

void TWinControl::WndProc(TMessage& message) {
  Reflect(message);
  if (!ConsumesKey(message))
    message.Result = CallWindowProcA(systemProc_, handle_, message.Msg, message.WParam, message.LParam);
}

void TWinControl::Reflect(const TMessage& message) {
  const auto attached = [](HWND child) {
    const bool ours = GetWindowLongPtrA(child, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(Dispatch);
    return ours ? Of(child) : nullptr;
  };
  if (message.Msg == WM_COMMAND) {
    if (TWinControl* child = attached(reinterpret_cast<HWND>(message.LParam))) child->Command(HIWORD(message.WParam));
  } else if (message.Msg == WM_NOTIFY) {
    const auto& notification = *reinterpret_cast<const NMHDR*>(message.LParam);
    if (TWinControl* child = attached(notification.hwndFrom)) child->Notify(notification);
  }
}

bool TWinControl::ConsumesKey(const TMessage& message) {
  if (message.Msg == WM_CHAR) {
    auto character = static_cast<char>(message.WParam);
    KeyPress(character);
    return character == 0;
  }
  if (message.Msg != WM_KEYDOWN && message.Msg != WM_KEYUP) return false;
  auto key = static_cast<uint16_t>(message.WParam);
  message.Msg == WM_KEYDOWN ? KeyDown(key) : KeyUp(key);
  return key == 0;
}

std::string TWinControl::Text() const {
  // Seen from another thread, the text can grow between the two messages.
  for (;;) {
    const auto length = static_cast<size_t>(Send(WM_GETTEXTLENGTH));
    std::string text(length + 3, '\0');
    text.resize(static_cast<size_t>(SendWith(WM_GETTEXT, text.size(), text.data())));
    if (text.size() <= length) return text;
  }
}
