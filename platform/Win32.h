// The one place that includes Windows' headers, which depend on their order.
#pragma once

#define WIN32_LEAN_AND_MEAN
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <wincrypt.h>
// clang-format on
