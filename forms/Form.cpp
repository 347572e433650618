#include "forms/Form.h"

#include "forms/Application.h"

namespace {

constexpr int kFontHeight = -11;

INT_PTR CALLBACK LeaveToSystem(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

HWND CreateFromTemplate(HWND parent, int templateId) {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
  return CreateDialogParamA(ThisModule(), MAKEINTRESOURCEA(templateId), parent, LeaveToSystem, 0);
}

// Windows has scaled the template's numbers as dialog units of `dialog`; this undoes that.
void PlaceInPixels(HWND window, HWND dialog) {
  RECT unit{0, 0, 4, 8};
  MapDialogRect(dialog, &unit);
  RECT box;
  GetWindowRect(window, &box);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&box), 2);
  MoveWindow(window, MulDiv(box.left, 4, unit.right), MulDiv(box.top, 8, unit.bottom),
             MulDiv(box.right - box.left, 4, unit.right), MulDiv(box.bottom - box.top, 8, unit.bottom), FALSE);
}

void CentreOnScreen(HWND form, SIZE clientSize) {
  RECT frame{0, 0, clientSize.cx, clientSize.cy};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(form, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(form, GWL_EXSTYLE)));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  MoveWindow(form, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width,
             height, FALSE);
}

}  // namespace

TContainer::TContainer(HWND parent, int templateId)
    : TWinControl(CreateFromTemplate(parent, templateId)),
      font_(CreateFontA(kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma")) {
  for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    PlaceInPixels(child, Handle());
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  }
}

void TContainer::DestroyHandle() {
  if (Handle()) DestroyWindow(Handle());
}

TPanel::TPanel(TWinControl& owner, int templateId) : TContainer(owner.Handle(), templateId) {
  SetWindowLongPtrA(Handle(), GWLP_ID, templateId);
  PlaceInPixels(Handle(), Handle());
}

TForm::TForm(int templateId, int iconId, SIZE clientSize)
    : TContainer(nullptr, templateId),
      icon_(static_cast<HICON>(LoadImageA(ThisModule(), MAKEINTRESOURCEA(iconId), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE))) {
  Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon()));
  CentreOnScreen(Handle(), clientSize);
}

void TForm::SetParentWindow(HWND parent) {
  SetWindowLongPtrA(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(GetAncestor(parent, GA_ROOT)));
}

void TForm::Show() {
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void TForm::MoveFocus(bool backwards) {
  // Windows hides focus rectangles until it is told that the keyboard is in use.
  Send(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS));
  PostMessageA(Handle(), WM_NEXTDLGCTL, backwards ? 1 : 0, 0);
}

void TForm::WndProc(TMessage& message) {
  if (message.Msg == WM_CLOSE) {
    TCloseAction action = TCloseAction::Hide;
    OnClose(action);
    if (action == TCloseAction::Hide) SetVisible(false);
  } else if (message.Msg == WM_TIMER && message.WParam - 1 < timers_.size()) {
    const TTimer& timer = *timers_[message.WParam - 1];
    if (timer.enabled_) timer.OnTimer();
  } else {
    // With an lparam, the form only comes back together with its restored parent.
    if (message.Msg == WM_SHOWWINDOW && message.WParam && !message.LParam) OnShow();
    TContainer::WndProc(message);
  }
}

TTimer::TTimer(TForm& owner) : owner_(owner), id_(owner.timers_.size() + 1) { owner.timers_.push_back(this); }

void TTimer::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Restart();
}

void TTimer::SetInterval(uint32_t milliseconds) {
  if (std::exchange(interval_, milliseconds) != milliseconds) Restart();
}

void TTimer::Restart() {
  KillTimer(owner_.Handle(), id_);
  if (enabled_ && interval_ != 0) SetTimer(owner_.Handle(), id_, interval_, nullptr);
}
