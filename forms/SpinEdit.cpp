#include "forms/SpinEdit.h"

#include <algorithm>

#include "forms/Application.h"
#include "platform/Text.h"

namespace {

constexpr int kButtonsWidth = 16;

bool IsAccepted(char key) {
  char decimalSeparator[4] = ".";
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimalSeparator, sizeof decimalSeparator);
  const bool editingKey = key > 0 && key < ' ' && key != '\r';  // Backspace, Ctrl+V and the like
  return editingKey || (key >= '0' && key <= '9') || key == '+' || key == '-' || key == decimalSeparator[0];
}

}  // namespace

TCSpinEdit::TCSpinEdit(TWinControl& owner, int id) : TCustomEdit(owner, id) {
  RECT inside;
  GetClientRect(Handle(), &inside);
  SetWindowLongA(Handle(), GWL_STYLE, GetWindowLongA(Handle(), GWL_STYLE) | WS_CLIPCHILDREN);
  HWND buttons = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE, inside.right - kButtonsWidth, 0,
                                 kButtonsWidth, inside.bottom, Handle(), nullptr, ThisModule(), nullptr);
  // The buttons only report clicks. They stay in the middle of a range that grows upwards.
  SendMessageA(buttons, UDM_SETRANGE32, 0, 100);
  SendMessageA(buttons, UDM_SETPOS32, 0, 50);
  Send(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, kButtonsWidth + 1));
  SetText("0");
}

int32_t TCSpinEdit::Value() {
  if (const std::optional<int32_t> value = ParseInteger(Text())) return *value;
  SetText(std::to_string(MinValue));
  if (GetFocus() == Handle()) Send(EM_SETSEL, 0, -1);  // the user is retyping: the next key replaces it
  return MinValue;
}

void TCSpinEdit::SetValue(int32_t value) { SetText(std::to_string(Clamp(value))); }

int32_t TCSpinEdit::Clamp(int64_t value) const {
  const bool limited = MinValue != MaxValue;
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, limited ? MinValue : INT32_MIN, limited ? MaxValue : INT32_MAX));
}

void TCSpinEdit::Step(int direction) {
  if (GetWindowLongA(Handle(), GWL_STYLE) & ES_READONLY)
    MessageBeep(MB_OK);
  else
    SetValue(Clamp(Value() + int64_t{Increment} * direction));
}

void TCSpinEdit::WndProc(TMessage& message) {
  const auto* click = reinterpret_cast<const NMUPDOWN*>(message.LParam);
  if (message.Msg == WM_NOTIFY && click->hdr.code == UDN_DELTAPOS) {
    message.Result = TRUE;
    Step(click->iDelta > 0 ? 1 : -1);
    return;
  }
  TCustomEdit::WndProc(message);
  if (message.Msg != WM_KILLFOCUS) return;
  if (const int32_t value = Value(); Clamp(value) != value) SetValue(value);
}

void TCSpinEdit::KeyDown(uint16_t& key) {
  if (key == VK_UP || key == VK_DOWN) Step(key == VK_UP ? 1 : -1);
  TCustomEdit::KeyDown(key);
}

void TCSpinEdit::KeyPress(char& key) {
  if (IsAccepted(key)) {
    TCustomEdit::KeyPress(key);
  } else {
    key = 0;
    MessageBeep(MB_OK);
  }
}
