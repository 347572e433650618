#include "forms/Edits.h"

#include <cstring>

#include "platform/Text.h"

namespace {

size_t ClipboardTextLength(HWND reader) {
  if (!OpenClipboard(reader)) return 0;
  size_t length = 0;
  HANDLE data = GetClipboardData(CF_TEXT);
  if (const void* text = data ? GlobalLock(data) : nullptr) {
    length = strnlen(static_cast<const char*>(text), GlobalSize(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return length;
}

}  // namespace

void TCustomEdit::SetText(const std::string& text) {
  if (text != Text()) SendWith(WM_SETTEXT, 0, text.c_str());
}

void TCustomEdit::WndProc(TMessage& message) {
  if (message.Msg == WM_PASTE && !ClipboardFits())
    MessageBeep(MB_OK);
  else
    TWinControl::WndProc(message);
}

void TCustomEdit::Command(WORD code) {
  if (code == EN_CHANGE) OnChange();
}

bool TCustomEdit::ClipboardFits() const {
  DWORD start = 0;
  DWORD end = 0;
  SendWith(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
  const size_t staying = static_cast<size_t>(Send(WM_GETTEXTLENGTH)) - (end - start);
  return staying + ClipboardTextLength(Handle()) <= static_cast<size_t>(Send(EM_GETLIMITTEXT));
}

void TEdit::KeyPress(char& key) {
  // Tab moves the focus. Its character would otherwise end up, unseen, in an entry of a list.
  if (key == '\t')
    key = 0;
  else
    TCustomEdit::KeyPress(key);
}

void TMemo::SetText(const std::string& text) { TEdit::SetText(WithCrLf(text)); }

std::vector<std::string> TMemo::Lines() const { return SplitLines(Text()); }
