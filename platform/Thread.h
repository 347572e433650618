// Threads, and what they wait on.
#pragma once

#include <atomic>
#include <functional>

#include "platform/Handle.h"

// Letting go of a Thread waits for its end. The host may unload the module as soon as
// the plug-in returns, so no thread is ever left to run on by itself.
class Thread {
 public:
  Thread() = default;
  // Throws when the thread cannot be started. An exception in `body` ends only this thread.
  explicit Thread(std::function<void()> body);

  bool Started() const { return static_cast<bool>(handle_); }
  void Join() { handle_ = {}; }

 private:
  static void WaitAndClose(HANDLE thread);

  Owned<HANDLE, WaitAndClose> handle_;
};

// A flag that is raised once, and that threads can poll or wait for.
class Signal {
 public:
  Signal();

  void Set();
  bool IsSet() const { return set_; }
  // True when the flag was raised within that time.
  bool Wait(DWORD milliseconds) const;
  HANDLE Event() const { return event_.Get(); }

 private:
  std::atomic<bool> set_ = false;
  KernelHandle event_;
};

// For std::lock_guard.
class CriticalSection {
 public:
  CriticalSection() { InitializeCriticalSection(&section_); }
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;
  ~CriticalSection() { DeleteCriticalSection(&section_); }

  void lock() { EnterCriticalSection(&section_); }
  void unlock() { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_{};
};
