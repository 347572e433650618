#include "forms/Pages.h"

#include <numeric>

void TPageControl::AddPage(TWinControl& page) {
  std::string caption = page.Text();
  TCITEMA tab{};
  tab.mask = TCIF_TEXT;
  tab.pszText = caption.data();
  SendWith(TCM_INSERTITEMA, pages_.size(), &tab);
  pages_.push_back(&page);

  RECT area;
  GetClientRect(Handle(), &area);
  SendWith(TCM_ADJUSTRECT, FALSE, &area);
  MapWindowPoints(Handle(), GetParent(Handle()), reinterpret_cast<POINT*>(&area), 2);
  SetWindowPos(page.Handle(), HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_NOACTIVATE);
  ShowSelectedPage();
}

void TPageControl::SetEnabled(bool enabled) {
  // A control keeps the keyboard when only its parent is disabled.
  if (!enabled && IsChild(GetParent(Handle()), GetFocus())) SetFocus(nullptr);
  TWinControl::SetEnabled(enabled);
  for (TWinControl* page : pages_) page->SetEnabled(enabled);
}

void TPageControl::Notify(const NMHDR& notification) {
  if (notification.code == TCN_SELCHANGE) ShowSelectedPage();
}

void TPageControl::ShowSelectedPage() {
  const auto selected = static_cast<size_t>(Send(TCM_GETCURSEL));
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (i != selected && IsChild(pages_[i]->Handle(), GetFocus())) SetFocus(Handle());
    pages_[i]->SetVisible(i == selected);
  }
}

TStatusBar::TStatusBar(TWinControl& owner, int id, std::initializer_list<int> panelWidths) : TWinControl(owner, id) {
  std::vector<int> rightEdges(panelWidths.size());
  std::partial_sum(panelWidths.begin(), panelWidths.end(), rightEdges.begin());
  rightEdges.back() = -1;
  Send(WM_SIZE);  // makes it move to the foot of its parent
  SendWith(SB_SETPARTS, rightEdges.size(), rightEdges.data());
}
