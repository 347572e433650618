// Text fields of one line and of many.
#pragma once

#include <string>
#include <vector>

#include "forms/Control.h"

class TCustomEdit : public TWinControl {
 public:
  using TWinControl::TWinControl;

  // Replaces the text only when it differs.
  void SetText(const std::string& text);
  // Bounds what the user can enter. A paste that does not fit is refused whole, never cut.
  void SetMaxLength(size_t length) { Send(EM_LIMITTEXT, length); }

  // In a field of one line, raised also when the text is set from code.
  TEvent<> OnChange;

 protected:
  void WndProc(TMessage& message) override;
  void Command(WORD code) override;

 private:
  bool ClipboardFits() const;
};

class TEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;

 protected:
  void KeyPress(char& key) override;
};

class TMemo : public TEdit {
 public:
  using TEdit::TEdit;

  // Each lone CR or LF becomes CR LF.
  void SetText(const std::string& text);
  std::vector<std::string> Lines() const;
};
