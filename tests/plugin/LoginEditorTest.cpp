#include <gmock/gmock.h>

#include <cstring>

#include "plugin/accounts/EncipheredValues.h"
#include "plugin/accounts/LoginStore.h"
#include "plugin/accounts/SettingsKey.h"
#include "tests/support/Driving.h"
#include "tools/standin/Loopback.h"

namespace {

using Texts = std::vector<std::string>;

void PutOnClipboard(const std::string& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

struct LoginEditor : testing::Test {
  LoginEditor() { Host.Serve(kFullAccess); }

  void Open() {
    Host.Start();
    OpenSettings(Host);
  }

  Texts Listed() const {
    Texts names;
    HWND list = Host.Control(IDC_LISTVIEW1);
    for (int i = 0; i < ListView_GetItemCount(list); ++i) {
      char name[64] = "";
      ListView_GetItemText(list, i, 0, name, sizeof name);
      names.emplace_back(name);
    }
    return names;
  }

  void Select(int item, UINT state = LVIS_SELECTED) const {
    ListView_SetItemState(Host.Control(IDC_LISTVIEW1), item, state, LVIS_SELECTED);
  }

  bool Admits(const std::string& loginLine) const {
    return !Peer(Host.Port()).Ask(loginLine + "\r\nlistenum#\r\n").empty();
  }

  // The click does not return before the box is closed, so it is posted.
  HWND ClickIntoError(int button) {
    PostMessageA(Host.Control(button), BM_CLICK, 0, 0);
    return AwaitErrorBox(Host);
  }

  Station Host;
};

TEST_F(LoginEditor, AddsAppliesAndDeletesAndTheServerFollows) {
  Open();
  Host.Click(IDC_BUTTON1);
  EXPECT_EQ(Listed(), (Texts{"me", "Login_1"}));
  const std::string generated = TextOf(Host, IDC_EDIT2);
  EXPECT_EQ(generated.size(), 10U);
  EXPECT_EQ(generated.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  EXPECT_TRUE(Admits("Login_1#" + generated));

  SetText(Host, IDC_EDIT1, "Anna");
  SetText(Host, IDC_EDIT2, "s3cret");
  SetText(Host, IDC_MEMO1, "127.0.0.1");
  SetText(Host, IDC_MEMO2, "Office LAN\r\nCAF\xC9");
  SetText(Host, IDC_MEMO3, "Map");
  for (const int id : {IDC_CHECKBOX3, IDC_RADIOBUTTON2, IDC_RADIOBUTTON3, IDC_RADIOBUTTON5, IDC_BUTTON3})
    Host.Click(id);
  EXPECT_THAT(ReadLogin(Host.Settings, "1"),
              testing::FieldsAre("Anna", "s3cret", 0x1E, "127.0.0.1", "office lan\r\ncaf\xE9", "Map"));
  EXPECT_THAT(FileContents(Host.Directory + "lmclsrv.ini"), testing::Not(testing::HasSubstr("s3cret")));
  EXPECT_FALSE(Admits("Login_1#" + generated));
  EXPECT_TRUE(Admits("Anna#s3cret"));

  Host.Stop();
  Open();
  Host.Click(IDC_BUTTON2);  // nothing is selected
  EXPECT_EQ(Listed(), (Texts{"me", "Anna"}));
  Select(0);
  EXPECT_TRUE(IsChecked(Host, IDC_CHECKBOX2) && IsChecked(Host, IDC_CHECKBOX4) && IsChecked(Host, IDC_RADIOBUTTON1));
  Select(0, 0);
  EXPECT_FALSE(IsWindowVisible(Host.Control(IDD_PANEL1)));
  Select(1);
  EXPECT_TRUE(IsWindowVisible(Host.Control(IDD_PANEL1)));
  EXPECT_EQ(TextOf(Host, IDC_MEMO2), "office lan\r\ncaf\xE9");
  for (const int id : {IDC_CHECKBOX3, IDC_RADIOBUTTON2, IDC_RADIOBUTTON3, IDC_RADIOBUTTON5})
    EXPECT_TRUE(IsChecked(Host, id)) << id;
  for (const int id : {IDC_CHECKBOX2, IDC_CHECKBOX4, IDC_RADIOBUTTON1, IDC_RADIOBUTTON4, IDC_RADIOBUTTON6})
    EXPECT_FALSE(IsChecked(Host, id)) << id;

  Host.Click(IDC_BUTTON2);
  EXPECT_EQ(Listed(), Texts{"me"});
  EXPECT_EQ(Host.Settings.ReadString("Server", "LoginList"), "0|");
  EXPECT_FALSE(Host.Settings.SectionExists("1"));
  EXPECT_FALSE(Admits("Anna#s3cret"));
}

TEST_F(LoginEditor, ReadsAFileThatAnotherBuildWrote) {
  if (kSettingsKey != "pemrathocqzun") GTEST_SKIP() << "built with a cipher key of its own";
  Host.Settings.WriteString("0", "login", "cdnkhaofdmopmohapc");
  Host.Settings.WriteString("0", "password", "cdjg");
  Host.Settings.WriteString("0", "flags", "0x41");
  Open();
  EXPECT_TRUE(Admits("Login_0#"));
  Select(0);
  Host.Click(IDC_BUTTON3);
  EXPECT_EQ(Host.Settings.ReadString("0", "flags"), "1");
}

TEST_F(LoginEditor, ApplyStillWorksAfterTheWindowIsOpenedAgain) {
  Open();
  Select(0);
  SendMessageA(Host.Window(), WM_CLOSE, 0, 0);
  AWAIT(!IsWindowVisible(Host.Window()));
  OpenSettings(Host);
  SetText(Host, IDC_EDIT2, "changed");
  Host.Click(IDC_BUTTON3);
  EXPECT_TRUE(Admits("me#changed"));
}

TEST_F(LoginEditor, AnEntryWithoutASectionAdmitsNobody) {
  Host.Settings.WriteString("Server", "LoginList", "0|5||tail");
  Open();
  EXPECT_EQ(Listed(), (Texts{"me", "", ""}));
  EXPECT_FALSE(Admits("#"));

  Host.Click(IDC_BUTTON1);
  EXPECT_EQ(Host.Settings.ReadString("Server", "LoginList"), "0|5||1|");
  SetText(Host, IDC_EDIT1, "");
  SetText(Host, IDC_EDIT2, "");
  Host.Click(IDC_BUTTON3);
  EXPECT_TRUE(Admits("#"));
}

TEST_F(LoginEditor, ALongListIsNeverCut) {
  Open();
  Select(0);
  const std::string list = std::string(16000 - 11, 'x') + "\r\n127.0.0.1";
  PutOnClipboard(list);
  for (int paste = 0; paste < 2; ++paste) SendMessageA(Host.Control(IDC_MEMO1), WM_PASTE, 0, 0);
  Host.Click(IDC_BUTTON3);
  EXPECT_TRUE(TextOf(Host, IDC_MEMO1) == list);
  EXPECT_FALSE(Admits("me#pw"));

  SetText(Host, IDC_MEMO1, list + list);
  SendMessageA(ClickIntoError(IDC_BUTTON3), WM_CLOSE, 0, 0);
  EXPECT_TRUE(ReadLogin(Host.Settings, "0").IpList == list);
}

TEST_F(LoginEditor, AnUnreadableFileStopsEachOperationAndWidensNoRights) {
  WriteLogin(Host.Settings, 1, {"far", "pw", 0, "127.0.0.1", "", ""});
  Host.Settings.WriteString("Server", "LoginList", "0|1|");
  const std::string stored = FileContents(Host.Directory + "lmclsrv.ini");
  const auto expectError = [&](HWND box) {
    EXPECT_EQ(MessageIn(box), "Unable to read " + Host.Directory + "lmclsrv.ini");
    SendMessageA(box, WM_CLOSE, 0, 0);
    AWAIT(!IsWindow(box));
  };
  Open();
  Select(0);
  {
    const KernelHandle lock = SeizeSettings(Host);
    EXPECT_THROW(ReadLoginRecords(Host.Settings), std::runtime_error);
    for (const int button : {IDC_BUTTON1, IDC_BUTTON2}) expectError(ClickIntoError(button));
    const Thread selecting([&] { Select(1); });
    expectError(AwaitErrorBox(Host));
  }
  Host.Click(IDC_BUTTON3);  // the editor still holds the other login
  EXPECT_EQ(FileContents(Host.Directory + "lmclsrv.ini"), stored);
  EXPECT_TRUE(Admits("me#pw"));
  EXPECT_FALSE(Admits("far#pw"));
}

TEST_F(LoginEditor, AnUnwritableFileIsShownAndThePluginGoesOn) {
  Open();
  KernelHandle lock = LockSettings(Host);
  HWND box = ClickIntoError(IDC_BUTTON1);
  EXPECT_EQ(MessageIn(box), "Unable to write to " + Host.Directory + "lmclsrv.ini");
  EXPECT_TRUE(Admits("me#pw"));
  SendMessageA(box, WM_CLOSE, 0, 0);
  AWAIT(!IsWindow(box));
  lock = {};
  Host.Click(IDC_BUTTON1);
  EXPECT_EQ(Listed(), (Texts{"me", "Login_1"}));

  // An open box does not hold up the host's shutdown.
  lock = LockSettings(Host);
  ClickIntoError(IDC_BUTTON2);
  EXPECT_EQ(Host.Stop(), 0);
}

}  // namespace
