// What the window layer does for its thread as a whole.
#pragma once

#include <exception>

#include "platform/Win32.h"

// The module that holds this code and its resources, which is not the process's own.
HINSTANCE ThisModule();

// Handles one message, or waits until one is pending. WM_QUIT is passed over.
void HandleMessage();

void ShowError(HWND window, const char* message) noexcept;

// Runs an event handler. An error is shown in a message box, and the caller goes on.
template <class Handler>
void RunHandler(HWND window, Handler&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(window, error.what());
  } catch (...) {
    ShowError(window, "Unknown error");
  }
}
