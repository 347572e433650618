// A list of one column whose items each carry a number.
#pragma once

#include <optional>
#include <string>

#include "forms/Control.h"

class TListView : public TWinControl {
 public:
  TListView(TWinControl& owner, int id, std::string columnCaption);

  void Clear();
  void Add(std::string caption, uint32_t number);

  int Count() const { return Send(LVM_GETITEMCOUNT); }
  uint32_t NumberOf(int item) const;
  std::optional<int> Selected() const;
  void Select(int item);

  // The item whose state changed. Changes of text or image raise nothing.
  TEvent<int> OnChange;

 protected:
  void Notify(const NMHDR& notification) override;

 private:
  void FitColumn();
};
