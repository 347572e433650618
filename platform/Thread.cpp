#include "platform/Thread.h"

#include <process.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "platform/Guard.h"

namespace {

unsigned __stdcall RunBody(void* argument) {
  const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(argument));
  Guarded(*body);
  return 0;
}

}  // namespace

Thread::Thread(std::function<void()> body) {
  auto owned = std::make_unique<std::function<void()>>(std::move(body));
  const uintptr_t started = _beginthreadex(nullptr, 0, RunBody, owned.get(), 0, nullptr);
  if (started == 0) throw std::system_error(errno, std::generic_category());
  [[maybe_unused]] const auto* nowTheThreads = owned.release();
  handle_ = decltype(handle_)(reinterpret_cast<HANDLE>(started));
}

void Thread::WaitAndClose(HANDLE thread) {
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

Signal::Signal() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  if (!event_) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

void Signal::Set() {
  set_ = true;
  SetEvent(event_.Get());
}

bool Signal::Wait(DWORD milliseconds) const { return WaitForSingleObject(event_.Get(), milliseconds) == WAIT_OBJECT_0; }
