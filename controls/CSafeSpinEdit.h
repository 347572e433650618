// A spin edit in which Enter and Tab step nothing, insert nothing and make no beep.
#pragma once

#include "forms/SpinEdit.h"

class TCSafeSpinEdit : public TCSpinEdit {
 public:
  using TCSpinEdit::TCSpinEdit;

 protected:
  void KeyDown(uint16_t& key) override;
  void KeyPress(char& key) override;
};

// Enters the control in the table of components. Only a form designer would call this.
void Register();
