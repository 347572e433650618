// A control of several pages, and the status bar at the foot of one.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "forms/Form.h"

class TPageControl : public TWinControl {
 public:
  using TWinControl::TWinControl;

  // The page is a sibling window, laid over this one. The first page added is the one shown.
  void AddPage(TWinControl& page);
  void SetEnabled(bool enabled) override;

 protected:
  void Notify(const NMHDR& notification) override;

 private:
  void ShowSelectedPage();

  std::vector<TWinControl*> pages_;
};

// Its tab shows the caption of its template.
class TTabSheet : public TPanel {
 public:
  TTabSheet(TForm& form, TPageControl& pages, int templateId) : TPanel(form, templateId) { pages.AddPage(*this); }
};

class TStatusBar : public TWinControl {
 public:
  // The last panel takes whatever width is left besides.
  TStatusBar(TWinControl& owner, int id, std::initializer_list<int> panelWidths);

  void SetPanel(size_t panel, const std::string& text) { SendWith(SB_SETTEXTA, panel, text.c_str()); }
};
