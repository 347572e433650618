#include "forms/Buttons.h"

void TButtonControl::Command(WORD code) {
  if (code == BN_CLICKED) OnClick();
}

void TButton::KeyDown(uint16_t& key) {
  TButtonControl::KeyDown(key);
  if (key == VK_RETURN && Enabled()) Click();
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == Checked()) return;
  Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
  OnClick();
}

void TRadioButton::Check() {
  const auto startsGroup = [](HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_GROUP) != 0; };
  // GetNextDlgGroupItem would pass over the buttons of a hidden panel.
  HWND button = Handle();
  while (!startsGroup(button) && GetWindow(button, GW_HWNDPREV)) button = GetWindow(button, GW_HWNDPREV);
  do {
    SendMessageA(button, BM_SETCHECK, button == Handle() ? BST_CHECKED : BST_UNCHECKED, 0);
    button = GetWindow(button, GW_HWNDNEXT);
  } while (button && !startsGroup(button));
}

void TRadioButton::KeyDown(uint16_t& key) {
  TButtonControl::KeyDown(key);
  if (key < VK_LEFT || key > VK_DOWN) return;
  HWND next = GetNextDlgGroupItem(GetParent(Handle()), Handle(), key == VK_LEFT || key == VK_UP);
  SetFocus(next);
  SendMessageA(next, BM_CLICK, 0, 0);
}
