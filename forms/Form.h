// Windows that are made from a dialog template: a form, and the panels and pages within it.
//
// The templates' coordinates are pixels, not dialog units, so a form has its exact size whatever
// the system's font settings. All are of Windows' own dialog class: no class is registered.
#pragma once

#include <vector>

#include "forms/Control.h"
#include "platform/Handle.h"

class TContainer : public TWinControl {
 public:
  ~TContainer() override { DestroyHandle(); }

 protected:
  TContainer(HWND parent, int templateId);
  // Destroys the window and all within it. No event is raised afterwards.
  void DestroyHandle();

 private:
  FontHandle font_;
};

// Its window's id is that of its template.
class TPanel : public TContainer {
 public:
  TPanel(TWinControl& owner, int templateId);
};

enum class TCloseAction { None, Hide };
class TTimer;

class TForm : public TContainer {
 public:
  TForm(int templateId, int iconId, SIZE clientSize);

  HICON Icon() const { return icon_.Get(); }
  // The form stays a window of its own, in front of its parent. Null means none.
  void SetParentWindow(HWND parent);
  // Shows the form and brings it to the front.
  void Show();
  // What Tab and Shift+Tab do.
  void MoveFocus(bool backwards);

  TEvent<> OnShow;
  TEvent<TCloseAction&> OnClose;

 protected:
  void WndProc(TMessage& message) override;

 private:
  friend class TTimer;

  IconHandle icon_;
  std::vector<TTimer*> timers_;  // a timer's id is its position plus 1
};

// A member of its form. It starts disabled, and ends with the form's window.
class TTimer {
 public:
  explicit TTimer(TForm& owner);
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  void SetEnabled(bool enabled);
  // With an interval of 0 the timer never ticks.
  void SetInterval(uint32_t milliseconds);

  TEvent<> OnTimer;

 private:
  friend class TForm;
  void Restart();

  TForm& owner_;
  UINT_PTR id_;
  uint32_t interval_ = 1000;
  bool enabled_ = false;
};
