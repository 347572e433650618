// A field that holds an integer, with up and down buttons.
#pragma once

#include "forms/Edits.h"

class TCSpinEdit : public TCustomEdit {
 public:
  TCSpinEdit(TWinControl& owner, int id);

  // A text that is no integer gives MinValue, and is rewritten as that.
  int32_t Value();
  // Clamps the value to the limits.
  void SetValue(int32_t value);

  // Equal limits mean none.
  int32_t MinValue = 0;
  int32_t MaxValue = 0;
  int32_t Increment = 1;

 protected:
  void WndProc(TMessage& message) override;
  void KeyDown(uint16_t& key) override;
  void KeyPress(char& key) override;

 private:
  int32_t Clamp(int64_t value) const;
  void Step(int direction);
};
