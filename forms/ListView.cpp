#include "forms/ListView.h"

TListView::TListView(TWinControl& owner, int id, std::string columnCaption) : TWinControl(owner, id) {
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT;
  column.pszText = columnCaption.data();
  SendWith(LVM_INSERTCOLUMNA, 0, &column);
  FitColumn();
}

void TListView::Clear() {
  Send(LVM_DELETEALLITEMS);
  FitColumn();
}

void TListView::Add(std::string caption, uint32_t number) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = Count();
  item.pszText = caption.data();
  item.lParam = static_cast<LPARAM>(number);
  SendWith(LVM_INSERTITEMA, 0, &item);
  FitColumn();
}

uint32_t TListView::NumberOf(int item) const {
  LVITEMA query{};
  query.mask = LVIF_PARAM;
  query.iItem = item;
  SendWith(LVM_GETITEMA, 0, &query);
  return static_cast<uint32_t>(query.lParam);
}

std::optional<int> TListView::Selected() const {
  const int item = Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
  return item < 0 ? std::nullopt : std::optional(item);
}

void TListView::Select(int item) {
  LVITEMA change{};
  change.state = change.stateMask = LVIS_SELECTED;
  SendWith(LVM_SETITEMSTATE, static_cast<WPARAM>(item), &change);
  Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item));
}

void TListView::Notify(const NMHDR& notification) {
  if (notification.code != LVN_ITEMCHANGED) return;
  const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
  if (change.iItem >= 0 && (change.uChanged & LVIF_STATE) && change.uNewState != change.uOldState)
    OnChange(change.iItem);
}

// The width that is left depends on whether there is a scroll bar.
void TListView::FitColumn() {
  RECT inside;
  GetClientRect(Handle(), &inside);
  Send(LVM_SETCOLUMNWIDTH, 0, inside.right);
}
