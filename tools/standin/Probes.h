// Ways to look into a loaded module, and into this process, from the outside.
#pragma once

#include <cstddef>

#include "platform/Win32.h"

// Sends the module's calls of one imported function to another, until it is unloaded.
void RedirectImport(HMODULE module, const char* name, void* replacement);

template <class Function>
void RedirectImport(HMODULE module, const char* name, Function* replacement) {
  RedirectImport(module, name, reinterpret_cast<void*>(replacement));
}

size_t CountThreads();
size_t CountHandles();
