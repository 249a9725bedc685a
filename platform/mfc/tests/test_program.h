// A small document/view program used by the tests: an MDI application with one template, a document
// that stores a text and a number, a view that draws, a dialog with data exchange and a property sheet.
#pragma once

#include "platform/mfc/afx.h"
#include "platform/win32/win_timer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Commands; each is handled by the listed targets and by every target after them in the routing order.
enum : UINT
{
    ID_TO_VIEW = 3001,  // view, document, child frame, main frame, application
    ID_TO_DOC = 3002,   // document, child frame, main frame, application
    ID_TO_CHILD = 3003, // child frame, main frame, application
    ID_TO_MAIN = 3004,  // main frame, application
    ID_TO_APP = 3005,   // application
    ID_UNHANDLED = 3006,
    ID_CHECKED = 3007, // handled by the document, which disables and checks it
    IDR_TEST = 200,
    IDD_TEST = 100,
    IDC_NUMBER = 1001,
    IDC_FLAG = 1002,
    IDC_RADIO1 = 1003,
    IDC_RADIO2 = 1004,
    IDC_CHOICE = 1005,
    IDC_NAME = 1006,
    IDD_PAGE1 = 110,
    IDD_PAGE2 = 111,
    ID_PANE_INFO = 700,
    IDW_TOOLS = 2400,
};

// What handled what, in order.
std::vector<std::string>& Trace();

class CTestDoc : public CDocument
{
    DECLARE_DYNCREATE(CTestDoc)
public:
    void Serialize(CArchive& ar) override;
    CString mText;
    LONG mValue = 0;
    bool mFailWhileStoring = false;
    void OnToView() { Trace().push_back("doc"); }
    void OnToDoc() { Trace().push_back("doc"); }
    void OnChecked() { Trace().push_back("doc"); }
    void OnUpdateChecked(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CView
{
    DECLARE_DYNCREATE(CTestView)
public:
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnToView() { Trace().push_back("view"); }
    int mInitialUpdates = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

class CTestChild : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CTestChild)
public:
    void OnToView() { Trace().push_back("child"); }
    void OnToDoc() { Trace().push_back("child"); }
    void OnToChild() { Trace().push_back("child"); }

protected:
    DECLARE_MESSAGE_MAP()
};

class CTestMain : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CTestMain)
public:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnTimer(UINT_PTR nIDEvent);
    void OnToAny() { Trace().push_back("main"); }
    void OnUpdatePane(CCmdUI* pCmdUI);
    CToolBar mToolBar;
    CStatusBar mStatusBar;
    std::vector<UINT_PTR> mTimerTicks;

protected:
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp
{
public:
    CTestApp() : CWinApp("TestApp") {}
    BOOL InitInstance() override;
    void OnToAny() { Trace().push_back("app"); }

protected:
    DECLARE_MESSAGE_MAP()
};

class CTestDialog : public CDialog
{
public:
    explicit CTestDialog(CWnd* pParent = nullptr) : CDialog(IDD_TEST, pParent) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnNameChanged() { ++mNameChanges; }

    int mNumber = 7;
    int mFlag = 0;
    int mRadio = 0;
    int mChoice = 0;
    CString mName = "start";
    int mNameChanges = 0;
    bool mPostOkOnInit = false;
    CComboBox mCombo;

protected:
    DECLARE_MESSAGE_MAP()
};

class CTestPage : public CPropertyPage
{
public:
    explicit CTestPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;
    CString mName;
    int mApplied = 0;
};

// Registers the string, dialog and tool bar resources of the program.
void RegisterTestResources();

// A path for a file of this test process under the test's temporary folder.
std::string TempPath(const std::string& name);

// The program running on a virtual clock, with its main frame (tool bar, status bar) shown.
class DocViewProgram : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A new document in a new child frame, the active one.
    CTestDoc* NewDocument();

    KesWin32::VirtualClock mClock{1000};
    std::unique_ptr<CTestApp> mApp;
    CTestMain* mMain = nullptr;
};
