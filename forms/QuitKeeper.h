// Windows' own loops (a menu, dragging a window) can swallow the thread's WM_QUIT.
#pragma once

#include "platform/Handle.h"

// Once its thread has retrieved a WM_QUIT, wherever that was, it keeps ending such loops and
// repeating the message for as long as it lives. One at a time.
class QuitKeeper {
 public:
  QuitKeeper();
  ~QuitKeeper();

 private:
  HookHandle hook_;
};
