// Ways to look into a loaded module, and into this process, from the outside.
#pragma once

#include <cstddef>

#include "platform/Win32.h"

// Sends the module's calls of one imported function to another, until it is unloaded.
// Returns the function that they went to before.
void* RedirectImport(HMODULE module, const char* name, void* replacement);

template <class Function>
Function* RedirectImport(HMODULE module, const char* name, Function* replacement) {
  return reinterpret_cast<Function*>(RedirectImport(module, name, reinterpret_cast<void*>(replacement)));
}

size_t CountThreads();
size_t CountHandles();
