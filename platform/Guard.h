#pragma once

// Runs `action` and returns false if it threw. An exception that left an export, a window
// procedure or a thread function would end the host's process, so each of them runs in here.
template <class Action>
bool Guarded(Action&& action) noexcept {
  try {
    action();
    return true;
  } catch (...) {
    return false;
  }
}
