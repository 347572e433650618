// The base of every window of the layer. A form resource makes the windows; the objects attach to them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Win32.h"

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result = 0;
};

// A handler that may be left unset.
template <class... Arguments>
class TEvent {
 public:
  void Bind(std::function<void(Arguments...)> handler) { handler_ = std::move(handler); }
  void operator()(Arguments... arguments) const {
    if (handler_) handler_(arguments...);
  }

 private:
  std::function<void(Arguments...)> handler_;
};

class TWinControl {
 public:
  // Attaches to the owner's child window of that id.
  TWinControl(TWinControl& owner, int id) : TWinControl(GetDlgItem(owner.Handle(), id)) {}
  TWinControl(const TWinControl&) = delete;
  TWinControl& operator=(const TWinControl&) = delete;
  virtual ~TWinControl() { Detach(); }

  HWND Handle() const { return handle_; }

  // Can be read from another thread, as long as the control's own is handling messages.
  std::string Text() const;

  bool Enabled() const { return IsWindowEnabled(handle_); }
  virtual void SetEnabled(bool enabled) { EnableWindow(handle_, enabled); }
  bool Visible() const { return (GetWindowLongA(handle_, GWL_STYLE) & WS_VISIBLE) != 0; }
  void SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE); }

  // Receives every message. It starts as WndProc, and can be exchanged.
  std::function<void(TMessage&)> WindowProc;

  // A handler that sets the key to 0 consumes it.
  TEvent<uint16_t&> OnKeyDown;
  TEvent<uint16_t&> OnKeyUp;
  TEvent<char&> OnKeyPress;

 protected:
  explicit TWinControl(HWND handle);

  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const {
    return SendMessageA(handle_, message, wparam, lparam);
  }
  LRESULT SendWith(UINT message, WPARAM wparam, const void* record) const {
    return Send(message, wparam, reinterpret_cast<LPARAM>(record));
  }

  virtual void WndProc(TMessage& message);

  // What the control told its parent, handed back to it.
  virtual void Command(WORD /*code*/) {}
  virtual void Notify(const NMHDR& /*notification*/) {}

  virtual void KeyDown(uint16_t& key) { OnKeyDown(key); }
  virtual void KeyUp(uint16_t& key) { OnKeyUp(key); }
  virtual void KeyPress(char& key) { OnKeyPress(key); }

 private:
  static LRESULT CALLBACK Dispatch(HWND window, UINT number, WPARAM wparam, LPARAM lparam) noexcept;
  static TWinControl* Of(HWND window);
  static void Reflect(const TMessage& message);
  bool ConsumesKey(const TMessage& message);
  void Detach();

  HWND handle_;
  WNDPROC systemProc_ = nullptr;
};
