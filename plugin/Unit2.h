// The settings window. It owns the server, the client's state and the image cache.
// Its handlers are in pages/. All of it runs on the plug-in thread, but for the SyncOptions.
#pragma once

#include <vector>

#include "controls/CSafeSpinEdit.h"
#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/ListView.h"
#include "forms/Pages.h"
#include "plugin/Resource.h"
#include "plugin/client/SyncRun.h"
#include "plugin/images/ThemesSink.h"
#include "plugin/images/ThemesSource.h"
#include "plugin/server/SharingServer.h"

class TForm2 final : public TForm, private SyncOptions {
 public:
  TForm2(const Host& host, TIniFile& settings, const std::string& themesDirectory);
  ~TForm2() override;

  void LoadServerSettings();
  // Stops every thread, saves the settings and removes the menu entry. A step that fails skips no other.
  void ShutdownPlugin() noexcept;

  // The two entries of the host's menu.
  void ShowSettings();
  void SyncFromMenu();

 private:
  // Unit2.cpp
  void FormWindowProc(TMessage& message);
  LRESULT RunService(WPARAM service, LPARAM argument);
  void FormClose(TCloseAction& action);
  void WaitForWorkers() noexcept;
  // Controls that were never loaded, or are gone, must not replace the user's settings.
  bool HoldsSettings() const { return SettingsLoaded && Handle(); }

  // pages/ServerPage.cpp
  void SetUpServerPage();
  void SaveServerSettings();
  void CheckBox1Click();
  void CSpinEdit1Change();
  void Timer2Timer();

  // pages/LoginEditor.cpp
  void SetUpLoginEditor();
  void LoadLoginRecords();
  void FreeLoginRecords();
  void FillLoginList(int32_t number);
  void LoginsChanged(int32_t numberToSelect);
  void ShowAccount(const LoginAccount& account);
  LoginAccount EditedAccount() const;
  void FormShow();
  void ListView1Change(int item);
  void Button1Click();
  void Button2Click();
  void Button3Click();

  // pages/ClientPage.cpp
  struct ClientNumber;
  struct ClientFlag;
  static const ClientNumber kClientNumbers[];
  static const ClientFlag kClientFlags[];
  void SetUpClientPage();
  void LoadClientSettings();
  void WriteClientSettings();
  void SaveClientSettings();
  void RemoveSyncMenuEntry();
  void SyncFinished();
  void CheckBox5Click();
  void CheckBox6Click();
  void Button4Click();
  void Timer1Timer();

  std::vector<std::string> ServerList() const override { return Memo6.Lines(); }
  std::vector<std::string> RdVarList() const override { return Memo5.Lines(); }
  bool SyncLines() const override { return CheckBox8.Checked(); }
  bool SyncAreas() const override { return CheckBox9.Checked(); }
  bool SyncImages() const override { return CheckBox10.Checked(); }
  bool ForceAllServers() const override { return CheckBox11.Checked(); }
  bool RecheckIfSyncFailed() const override { return CheckBox12.Checked(); }
  bool DeleteHostsIfNotPresent() const override { return CheckBox13.Checked(); }
  bool ApplySublistsSettings() const override { return CheckBox14.Checked(); }

  TPageControl PageControl1{*this, IDC_PAGECONTROL1};

  TTabSheet TabSheet1{*this, PageControl1, IDD_TABSHEET1};
  TCheckBox CheckBox1{TabSheet1, IDC_CHECKBOX1};         // listen
  TCSafeSpinEdit CSpinEdit1{TabSheet1, IDC_CSPINEDIT1};  // port
  TCSafeSpinEdit CSpinEdit3{TabSheet1, IDC_CSPINEDIT3};  // connections for each peer address
  TListView ListView1{TabSheet1, IDC_LISTVIEW1, "Logins list"};
  TButton Button1{TabSheet1, IDC_BUTTON1};  // add a login
  TStatusBar StatusBar1{TabSheet1, IDC_STATUSBAR1, {150, 150, 150, 50}};

  TPanel Panel1{TabSheet1, IDD_PANEL1};                 // the login editor
  TEdit Edit1{Panel1, IDC_EDIT1};                       // login
  TEdit Edit2{Panel1, IDC_EDIT2};                       // password
  TCheckBox CheckBox2{Panel1, IDC_CHECKBOX2};           // share lines
  TCheckBox CheckBox3{Panel1, IDC_CHECKBOX3};           // share areas
  TCheckBox CheckBox4{Panel1, IDC_CHECKBOX4};           // share images
  TMemo Memo1{Panel1, IDC_MEMO1};                       // addresses
  TRadioButton RadioButton1{Panel1, IDC_RADIOBUTTON1};  //   all except these
  TRadioButton RadioButton2{Panel1, IDC_RADIOBUTTON2};  //   only these
  TMemo Memo2{Panel1, IDC_MEMO2};                       // sublists
  TRadioButton RadioButton3{Panel1, IDC_RADIOBUTTON3};  //   only these
  TRadioButton RadioButton4{Panel1, IDC_RADIOBUTTON4};  //   all except these
  TMemo Memo3{Panel1, IDC_MEMO3};                       // readable metavariables
  TRadioButton RadioButton5{Panel1, IDC_RADIOBUTTON5};  //   only these
  TRadioButton RadioButton6{Panel1, IDC_RADIOBUTTON6};  //   all except these
  TButton Button3{Panel1, IDC_BUTTON3};                 // apply
  TButton Button2{Panel1, IDC_BUTTON2};                 // delete

  TTabSheet TabSheet2{*this, PageControl1, IDD_TABSHEET2};
  TMemo Memo6{TabSheet2, IDC_MEMO6};                     // servers
  TCheckBox CheckBox5{TabSheet2, IDC_CHECKBOX5};         // synchronise on the timer
  TCSafeSpinEdit CSpinEdit2{TabSheet2, IDC_CSPINEDIT2};  //   every so many seconds
  TCheckBox CheckBox6{TabSheet2, IDC_CHECKBOX6};         // an entry in the host's menu
  TCheckBox CheckBox7{TabSheet2, IDC_CHECKBOX7};         // synchronise at start-up
  TMemo Memo5{TabSheet2, IDC_MEMO5};                     // metavariables to fetch
  TCheckBox CheckBox8{TabSheet2, IDC_CHECKBOX8};         // lines
  TCheckBox CheckBox9{TabSheet2, IDC_CHECKBOX9};         // areas
  TCheckBox CheckBox10{TabSheet2, IDC_CHECKBOX10};       // images
  TCheckBox CheckBox13{TabSheet2, IDC_CHECKBOX13};       // delete hosts that the server lacks
  TCheckBox CheckBox14{TabSheet2, IDC_CHECKBOX14};       // apply sublist settings
  TButton Button4{TabSheet2, IDC_BUTTON4};               // synchronise now
  TCheckBox CheckBox11{TabSheet2, IDC_CHECKBOX11};       // go on after a server succeeded
  TCheckBox CheckBox12{TabSheet2, IDC_CHECKBOX12};       // ask for a recheck
  TCSafeSpinEdit CSpinEdit4{TabSheet2, IDC_CSPINEDIT4};  //   after every so many failures
  TCSafeSpinEdit CSpinEdit5{TabSheet2, IDC_CSPINEDIT5};  // seconds for one exchange
  TStatusBar StatusBar2{TabSheet2, IDC_STATUSBAR2, {150, 150, 150, 150}};

  TTimer Timer1{*this};  // starts a synchronisation
  TTimer Timer2{*this};  // refreshes the server's counters

  const Host Hostlist;
  TIniFile& IniFile;
  bool SettingsLoaded = false;
  Signal StopFlag;

  std::vector<LoginRecord> Logins;
  ThemesSource OfferedImages;
  SharingServer Server;

  ThemesSink ReceivedImages;
  SyncHistory History;
  bool SyncActive = false;
  MenuButtonRecord SyncMenuButton{};

  // Last, so that they end before anything they use.
  Thread WatcherThread;
  Thread LatestSyncThread;
};
