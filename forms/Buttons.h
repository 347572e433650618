// Push buttons, check boxes and radio buttons.
#pragma once

#include "forms/Control.h"

class TButtonControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  TEvent<> OnClick;

 protected:
  void Command(WORD code) override;
};

class TButton : public TButtonControl {
 public:
  using TButtonControl::TButtonControl;
  // Runs the handler, also while the button is disabled.
  void Click() { OnClick(); }

 protected:
  void KeyDown(uint16_t& key) override;
};

class TCheckBox : public TButtonControl {
 public:
  using TButtonControl::TButtonControl;

  // Can be read from another thread, as long as the control's own is handling messages.
  bool Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  // Runs the click handler when, and only when, the state changes.
  void SetChecked(bool checked);
};

class TRadioButton : public TButtonControl {
 public:
  using TButtonControl::TButtonControl;

  bool Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  // Clears the other buttons of its group.
  void Check();

 protected:
  void KeyDown(uint16_t& key) override;
};
