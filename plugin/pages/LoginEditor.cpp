// The list of logins and their editor. Both are filled from the settings file, never from memory.
#include "platform/CodePage.h"
#include "platform/Guard.h"
#include "plugin/Unit2.h"
#include "plugin/accounts/EncipheredValues.h"
#include "plugin/accounts/LoginStore.h"

namespace {
// Stands for "select nothing" where FillLoginList takes a login's number.
constexpr int32_t kNoLogin = -1;
}

void TForm2::SetUpLoginEditor() {
  for (TEdit* field : std::initializer_list<TEdit*>{&Edit1, &Edit2, &Memo1, &Memo2, &Memo3})
    field->SetMaxLength(kMaxEncipheredTextLength);
  ShowAccount({});
  OnShow.Bind([this] { Guarded([this] { FormShow(); }); });  // ShowSettings reports a failure
  ListView1.OnChange.Bind([this](int item) { ListView1Change(item); });
  Button1.OnClick.Bind([this] { Button1Click(); });
  Button2.OnClick.Bind([this] { Button2Click(); });
  Button3.OnClick.Bind([this] { Button3Click(); });
}

void TForm2::LoadLoginRecords() { Logins = ReadLoginRecords(IniFile); }

void TForm2::FreeLoginRecords() { Logins.clear(); }

// Rebuilds the list from the file. Each item carries the number at the start of its section name,
// and that number, not the position in the list, identifies the login elsewhere on this page. If
// no item has the wanted number, nothing is selected.
void TForm2::FillLoginList(int32_t number) {
  ListView1.Clear();
  for (const std::string& section : ReadLoginList(IniFile))
    ListView1.Add(ReadLoginName(IniFile, section), LeadingNumber(section));
  if (number == kNoLogin) return;
  for (int item = ListView1.Count() - 1; item >= 0; --item) {
    if (ListView1.NumberOf(item) != static_cast<uint32_t>(number)) continue;
    ListView1.Select(item);
    return;
  }
}

void TForm2::LoginsChanged(int32_t numberToSelect) {
  FillLoginList(numberToSelect);
  // The old records go first, so if reading the new ones throws, Logins is left empty and not out
  // of date.
  FreeLoginRecords();
  LoadLoginRecords();
}

// The inverse of EditedAccount. A set flag checks RadioButton2, 3 or 5, and a clear one checks
// RadioButton1, 4 or 6.
void TForm2::ShowAccount(const LoginAccount& account) {
  Edit1.SetText(account.Login);
  Edit2.SetText(account.Password);
  Memo1.SetText(account.IpList);
  Memo2.SetText(account.ListsList);
  Memo3.SetText(account.ReadVarList);
  CheckBox2.SetChecked(account.Flags & ShareLines);
  CheckBox3.SetChecked(account.Flags & ShareAreas);
  CheckBox4.SetChecked(account.Flags & ShareImages);
  (account.Flags & IpAllowOnly ? RadioButton2 : RadioButton1).Check();
  (account.Flags & ListsAllowOnly ? RadioButton3 : RadioButton4).Check();
  (account.Flags & VarsAllowOnly ? RadioButton5 : RadioButton6).Check();
}

// Reads only the radio button of each pair that stands for a set flag. CheckBox2 and RadioButton2
// alone give ShareLines | IpAllowOnly. A flag that is missing here would be lost at the next
// Apply, even if ShowAccount displayed it.
LoginAccount TForm2::EditedAccount() const {
  const auto bit = [](const auto& button, LoginFlag flag) { return button.Checked() ? uint32_t{flag} : 0; };
  return {.Login = Edit1.Text(),
          .Password = Edit2.Text(),
          .Flags = bit(CheckBox2, ShareLines) | bit(CheckBox3, ShareAreas) | bit(CheckBox4, ShareImages) |
                   bit(RadioButton2, IpAllowOnly) | bit(RadioButton3, ListsAllowOnly) |
                   bit(RadioButton5, VarsAllowOnly),
          .IpList = Memo1.Text(),
          .ListsList = Memo2.Text(),
          .ReadVarList = Memo3.Text()};
}

// A login that was selected when the window was closed is still in the editor. Unless it is selected
// again, Apply would seem to save it and do nothing.
void TForm2::FormShow() {
  // The number is read first, because FillLoginList clears the list and the selection with it.
  const std::optional<int> item = ListView1.Selected();
  FillLoginList(item ? static_cast<int32_t>(ListView1.NumberOf(*item)) : kNoLogin);
}

// Select
void TForm2::ListView1Change(int item) {
  // Hidden until the login has been read: if ReadLogin throws, the panel stays hidden, and
  // Button3Click then refuses to save.
  Panel1.SetVisible(false);
  // A change that leaves this item unselected ends here, with the editor hidden.
  if (ListView1.Selected() != item) return;
  ShowAccount(ReadLogin(IniFile, std::to_string(ListView1.NumberOf(item))));
  Panel1.SetVisible(true);
}

// Add
void TForm2::Button1Click() { LoginsChanged(static_cast<int32_t>(AddLogin(IniFile))); }

// Apply
void TForm2::Button3Click() {
  const std::optional<int> item = ListView1.Selected();
  // The editor stays hidden when the login could not be read, and still holds another.
  if (!item || !Panel1.Visible()) return;
  const uint32_t number = ListView1.NumberOf(*item);
  // The text is changed in the control itself, before EditedAccount reads it, so the file and the
  // editor both get the lower-case form.
  Memo2.SetText(LowerCase(Memo2.Text()));
  WriteLogin(IniFile, number, EditedAccount());
  LoginsChanged(static_cast<int32_t>(number));
}

// Delete
void TForm2::Button2Click() {
  const std::optional<int> item = ListView1.Selected();
  if (!item) return;
  DeleteLogin(IniFile, ListView1.NumberOf(*item));
  LoginsChanged(kNoLogin);
}
