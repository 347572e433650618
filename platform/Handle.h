// Owners of Windows' handles.
#pragma once

#include <utility>

#include "platform/Win32.h"

// Windows reports failure with 0 for some kinds of handle and with -1 for others; both mean "none" here.
template <class Raw, auto Close>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Raw raw) : raw_((INT_PTR)raw == -1 ? Raw() : raw) {}
  Owned(Owned&& other) noexcept : raw_(std::exchange(other.raw_, Raw())) {}
  Owned& operator=(Owned&& other) noexcept {
    const Owned previous(std::exchange(raw_, std::exchange(other.raw_, Raw())));
    return *this;
  }
  ~Owned() {
    if (*this) Close(raw_);
  }

  explicit operator bool() const { return raw_ != Raw(); }
  Raw Get() const { return raw_; }

 private:
  Raw raw_ = Raw();
};

using KernelHandle = Owned<HANDLE, CloseHandle>;
using SearchHandle = Owned<HANDLE, FindClose>;
using NotificationHandle = Owned<HANDLE, FindCloseChangeNotification>;
using ViewHandle = Owned<void*, UnmapViewOfFile>;
using SocketHandle = Owned<SOCKET, closesocket>;
using FontHandle = Owned<HFONT, DeleteObject>;
using IconHandle = Owned<HICON, DestroyIcon>;
using HookHandle = Owned<HHOOK, UnhookWindowsHookEx>;
