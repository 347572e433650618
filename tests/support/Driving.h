// Working the settings window of a running plug-in, as a user would.
#pragma once

#include <gtest/gtest.h>

#include "plugin/Resource.h"
#include "tools/standin/Station.h"

#define AWAIT(condition) ASSERT_TRUE(WaitUntil([&] { return (condition); })) << "never came true: " #condition

inline const LoginAccount kFullAccess{"me", "pw", ShareLines | ShareAreas | ShareImages, "", "", ""};

// Chooses the settings entry of the host's menu, and waits for the window.
void OpenSettings(Station& station);
void ShowPage(const Station& station, int page);

std::string TextOf(const Station& station, int id);
void SetText(const Station& station, int id, const std::string& text);
bool IsChecked(const Station& station, int id);

void Focus(Station& station, int id);
int FocusedId(Station& station);
// True while the plug-in's thread is in one of these GUI_ modes.
bool IsInMode(Station& station, DWORD modes);
// Presses a key on the keyboard, with Shift if asked for.
void Press(char key, bool shift = false);

// Waits for the plug-in's error box, and gives it.
HWND AwaitErrorBox(Station& station);
std::string MessageIn(HWND box);

// The settings file cannot be written while this handle is open.
KernelHandle LockSettings(const Station& station);
// Nor can it be read while this one is.
KernelHandle SeizeSettings(const Station& station);

// From now on the loaded module cannot start a thread.
void DenyThreads(Station& station);
// From now on its calls of shutdown do nothing. Wine's would wake a blocked call, and Windows' does not.
void IgnoreSocketShutdown(Station& station);
