#include "plugin/Messages.h"
#include "tests/support/Driving.h"

namespace {

struct Keyboard : testing::Test {
  Keyboard() {
    Host.Start();
    OpenSettings(Host);
  }

  void ExpectTabOrder(std::initializer_list<int> ids) {
    Focus(Host, IDC_PAGECONTROL1);
    for (const int id : ids) {
      Press(VK_TAB);
      AWAIT(FocusedId(Host) == id) << ' ' << id << ", but " << FocusedId(Host);
    }
  }

  Station Host;
};

TEST_F(Keyboard, TabWalksEachPageAndLeavesNoCharacter) {
  ExpectTabOrder({IDC_CHECKBOX1, IDC_CSPINEDIT1, IDC_CSPINEDIT3, IDC_LISTVIEW1, IDC_BUTTON1, IDC_EDIT1, IDC_EDIT2,
                  IDC_CHECKBOX2, IDC_CHECKBOX3, IDC_CHECKBOX4, IDC_RADIOBUTTON1, IDC_MEMO1, IDC_RADIOBUTTON4, IDC_MEMO2,
                  IDC_RADIOBUTTON6, IDC_MEMO3, IDC_BUTTON3, IDC_BUTTON2, IDC_PAGECONTROL1});
  Press(VK_RIGHT);
  AWAIT(IsWindowVisible(Host.Control(IDC_MEMO6)));
  ExpectTabOrder({IDC_MEMO6, IDC_CHECKBOX5, IDC_CSPINEDIT2, IDC_CHECKBOX6, IDC_CHECKBOX7, IDC_MEMO5, IDC_CHECKBOX8,
                  IDC_CHECKBOX9, IDC_CHECKBOX10, IDC_CHECKBOX13, IDC_CHECKBOX14, IDC_BUTTON4, IDC_CHECKBOX11,
                  IDC_CHECKBOX12, IDC_CSPINEDIT4, IDC_CSPINEDIT5, IDC_PAGECONTROL1});
  Press(VK_TAB, true);
  AWAIT(FocusedId(Host) == IDC_CSPINEDIT5);
  EXPECT_EQ(TextOf(Host, IDC_MEMO1), "");
  EXPECT_EQ(TextOf(Host, IDC_MEMO5), "map");
  EXPECT_EQ(TextOf(Host, IDC_CSPINEDIT1), "1215");
}

TEST_F(Keyboard, ArrowsAndEnterWorkTheControls) {
  Focus(Host, IDC_CSPINEDIT3);
  for (const char key : std::string{VK_RETURN, VK_UP, VK_UP, VK_UP, VK_DOWN, VK_TAB}) Press(key);
  AWAIT(FocusedId(Host) == IDC_LISTVIEW1);
  EXPECT_EQ(TextOf(Host, IDC_CSPINEDIT3), "18");

  Focus(Host, IDC_BUTTON1);
  Press(VK_RETURN);
  AWAIT(TextOf(Host, IDC_EDIT1) == "Login_0");

  Focus(Host, IDC_RADIOBUTTON4);
  Press(VK_DOWN);
  AWAIT(IsChecked(Host, IDC_RADIOBUTTON3) && !IsChecked(Host, IDC_RADIOBUTTON4));
  EXPECT_TRUE(IsChecked(Host, IDC_RADIOBUTTON1) && IsChecked(Host, IDC_RADIOBUTTON6));

  Focus(Host, IDC_MEMO1);
  for (const char key : std::string{'A', VK_ESCAPE, VK_RETURN, 'B'}) Press(key);
  AWAIT(TextOf(Host, IDC_MEMO1) == "a\r\nb");
}

TEST_F(Keyboard, RetypingANumberGivesThatNumber) {
  const auto erase = [&](int id, int digits) {
    Focus(Host, id);
    Press(VK_END);
    while (digits-- > 0) Press(VK_BACK);
  };
  const auto typeSixty = [&](int id) {
    for (const char key : std::string{'6', '0', VK_TAB}) Press(key);
    AWAIT(FocusedId(Host) != id);
    EXPECT_EQ(TextOf(Host, id), "60");
  };
  erase(IDC_CSPINEDIT3, 2);
  AWAIT(TextOf(Host, IDC_CSPINEDIT3).empty());
  RequestService(Host.Window(), SVC_GET_HOST_LIMIT);  // as when a client connects
  typeSixty(IDC_CSPINEDIT3);
  ShowPage(Host, 1);
  erase(IDC_CSPINEDIT2, 4);
  typeSixty(IDC_CSPINEDIT2);
}

}  // namespace
