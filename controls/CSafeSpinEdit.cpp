#include "controls/CSafeSpinEdit.h"

#include "forms/Components.h"

void TCSafeSpinEdit::KeyDown(uint16_t& key) {
  if (key == VK_RETURN || key == VK_TAB)
    OnKeyDown(key);
  else
    TCSpinEdit::KeyDown(key);
}

void TCSafeSpinEdit::KeyPress(char& key) {
  if (key == '\r' || key == '\t')
    key = 0;
  else
    TCSpinEdit::KeyPress(key);
}

void Register() { RegisterComponent<TCSafeSpinEdit>("Samples", "TCSafeSpinEdit"); }
