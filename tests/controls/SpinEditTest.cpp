#include <gtest/gtest.h>

#include "controls/CSafeSpinEdit.h"
#include "forms/Application.h"
#include "forms/Components.h"
#include "platform/Handle.h"
#include "tools/standin/Probes.h"

namespace {

int beeps = 0;

BOOL WINAPI CountBeep(UINT) { return ++beeps; }

class Frame : public TWinControl {
 public:
  explicit Frame(HWND window) : TWinControl(window) {
    CreateWindowA("Edit", "", WS_CHILD, 0, 0, 80, 22, window, reinterpret_cast<HMENU>(1), nullptr, nullptr);
  }
};

struct SpinEdit : testing::Test {
  SpinEdit() {
    beeps = 0;
    RedirectImport(ThisModule(), "MessageBeep", CountBeep);
    Field.OnChange.Bind([this] { ++Changes; });
  }
  void Tell(UINT message, WPARAM key = 0) const { SendMessageA(Field.Handle(), message, key, 0); }

  Owned<HWND, DestroyWindow> Window{CreateWindowA("Static", "", 0, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr)};
  Frame Owner{Window.Get()};
  TCSafeSpinEdit Field{Owner, 1};
  int Changes = 0;
};

TEST_F(SpinEdit, EnterAndTabDoNothingWhileOtherKeysAreFiltered) {
  std::vector<uint16_t> seen;
  Field.OnKeyDown.Bind([&](uint16_t& key) { seen.push_back(key); });
  for (const WPARAM key : {VK_RETURN, VK_TAB}) {
    Tell(WM_KEYDOWN, key);
    Tell(WM_CHAR, key);
  }
  EXPECT_EQ(seen, (std::vector<uint16_t>{VK_RETURN, VK_TAB}));
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(beeps, 0);
  for (const char typed : {'-', 'x', '4', '5', '\b'}) Tell(WM_CHAR, typed);
  EXPECT_EQ(Field.Text(), "-40");
  EXPECT_EQ(beeps, 1);
}

TEST_F(SpinEdit, LimitsApplyToWritingSteppingAndLeaving) {
  Field.MinValue = 10;
  Field.MaxValue = 20;
  Field.SetValue(5);
  Tell(WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(Field.Text(), "10");
  EXPECT_EQ(Changes, 1);
  Field.SetText("99");
  EXPECT_EQ(Field.Value(), 99);
  Tell(WM_KILLFOCUS);
  EXPECT_EQ(Field.Text(), "20");
  Field.SetText("abc");
  EXPECT_EQ(Field.Value(), 10);
  EXPECT_EQ(Field.Text(), "10");
  EXPECT_EQ(Changes, 5);

  Field.MaxValue = Field.MinValue;
  Field.SetValue(INT32_MAX);
  Tell(WM_KEYDOWN, VK_UP);
  EXPECT_EQ(Field.Value(), INT32_MAX);
}

TEST_F(SpinEdit, ItsButtonsStepUnlessItIsReadOnly) {
  const auto click = [&](int y) {
    HWND buttons = GetWindow(Field.Handle(), GW_CHILD);
    SendMessageA(buttons, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, y));
    SendMessageA(buttons, WM_LBUTTONUP, 0, MAKELPARAM(8, y));
  };
  for (const int y : {3, 3, 3, 19}) click(y);
  EXPECT_EQ(Field.Value(), 2);
  Tell(EM_SETREADONLY, TRUE);
  click(3);
  EXPECT_EQ(Field.Value(), 2);
  EXPECT_EQ(beeps, 1);
}

TEST_F(SpinEdit, RegistersUnderSamples) {
  CreateWindowA("Edit", "", WS_CHILD, 0, 0, 80, 22, Window.Get(), reinterpret_cast<HMENU>(2), nullptr, nullptr);
  Register();
  const auto made = ComponentPalette().at("Samples").at("TCSafeSpinEdit")(Owner, 2);
  EXPECT_NE(dynamic_cast<TCSafeSpinEdit*>(made.get()), nullptr);
}

}  // namespace
