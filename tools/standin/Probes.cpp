/*
 * Redirects a loaded module's calls by overwriting a slot of its import table, and counts the
 * threads and open handles of this process. FindImport walks the module's headers in memory to
 * find the slot.
 */
#include "tools/standin/Probes.h"

#include <cstring>
#include <stdexcept>

#include "platform/Handle.h"

// After windows.h, which it needs.
#include <tlhelp32.h>

namespace {

// Offsets in a loaded image count from its base address, which is what an HMODULE is.
template <class Record>
Record* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<Record*>(reinterpret_cast<char*>(module) + offset);
}

void** FindImport(HMODULE module, const char* name) {
  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, table); library->Name; ++library) {
    void** slot = At<void*>(module, library->FirstThunk);
    // Two arrays run in parallel: the loader has replaced the entries of FirstThunk by addresses,
    // while OriginalFirstThunk still leads to the names. Each name follows a two-byte hint, and a
    // zero entry ends the array.
    for (const auto* entry = At<DWORD>(module, library->OriginalFirstThunk); *entry; ++entry, ++slot)
      if (!IMAGE_SNAP_BY_ORDINAL(*entry) && std::strcmp(At<char>(module, *entry + sizeof(WORD)), name) == 0)
        return slot;
  }
  throw std::runtime_error(std::string("The module does not import ") + name);
}

}  // namespace

// Affects only calls that this module makes through its table, not other modules or addresses from
// GetProcAddress.
void RedirectImport(HMODULE module, const char* name, void* replacement) {
  void** slot = FindImport(module, name);
  DWORD protection = 0;
  // The page may be read-only, so it is opened for the write and its former protection restored.
  VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection);
  *slot = replacement;
  VirtualProtect(slot, sizeof(void*), protection, &protection);
}

size_t CountThreads() {
  // This kind of snapshot covers the threads of the whole system, hence the check of the owner
  // below.
  const KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 thread{};
  // Thread32First fails unless the size is set.
  thread.dwSize = sizeof thread;
  size_t count = 0;
  for (BOOL more = Thread32First(snapshot.Get(), &thread); more; more = Thread32Next(snapshot.Get(), &thread))
    if (thread.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  return count;
}

// Wine's GetProcessHandleCount always says 0. Handles are multiples of 4, handed out from the bottom,
// so they can be tried in turn; ten times as far as the benchmark's busiest moment reaches.
size_t CountHandles() {
  size_t count = 0;
  DWORD flags = 0;
  // Tries 4, 8 and so on up to 49996, 12499 values in all; the call succeeds only for an open
  // handle.
  for (uintptr_t value = 4; value < 50'000; value += 4)
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  return count;
}
