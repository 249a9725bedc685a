#include "test_program.h"

#include "testing/desktop/view_program.h"
#include "testing/temporary_folder.h"
#include <cerrno>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
ON_COMMAND(ID_TO_VIEW, &CTestDoc::OnToView)
ON_COMMAND(ID_TO_DOC, &CTestDoc::OnToDoc)
ON_COMMAND(ID_CHECKED, &CTestDoc::OnChecked)
ON_UPDATE_COMMAND_UI(ID_CHECKED, &CTestDoc::OnUpdateChecked)
END_MESSAGE_MAP()

void CTestDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write("TEST", 4);
        ar << mValue << mText;
        if (mFailWhileStoring)
        {
            AfxThrowFileException(CFileException::diskFull, ENOSPC, ar.m_strFileName);
        }
    }
    else
    {
        char magic[4];
        if (ar.Read(magic, 4) != 4 || std::string(magic, 4) != "TEST")
        {
            AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
        }
        ar >> mValue >> mText;
    }
}

void CTestDoc::OnUpdateChecked(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(1);
}

IMPLEMENT_DYNCREATE(CTestView, CView)

BEGIN_MESSAGE_MAP(CTestView, CView)
ON_COMMAND(ID_TO_VIEW, &CTestView::OnToView)
END_MESSAGE_MAP()

void CTestView::OnInitialUpdate()
{
    ++mInitialUpdates;
    CView::OnInitialUpdate();
}

void CTestView::OnDraw(CDC* pDC)
{
    CRect square(10, 10, 50, 50);
    pDC->FillSolidRect(&square, RGB(255, 0, 0));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* old = pDC->SelectObject(&pen);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(60, 10, 100, 50);
    pDC->MoveTo(0, 70);
    pDC->LineTo(100, 70);
    pDC->SelectObject(old);
}

IMPLEMENT_DYNCREATE(CTestChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTestChild, CMDIChildWnd)
ON_COMMAND(ID_TO_VIEW, &CTestChild::OnToView)
ON_COMMAND(ID_TO_DOC, &CTestChild::OnToDoc)
ON_COMMAND(ID_TO_CHILD, &CTestChild::OnToChild)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(CTestMain, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CTestMain, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_COMMAND(ID_TO_VIEW, &CTestMain::OnToAny)
ON_COMMAND(ID_TO_DOC, &CTestMain::OnToAny)
ON_COMMAND(ID_TO_CHILD, &CTestMain::OnToAny)
ON_COMMAND(ID_TO_MAIN, &CTestMain::OnToAny)
ON_UPDATE_COMMAND_UI(ID_PANE_INFO, &CTestMain::OnUpdatePane)
END_MESSAGE_MAP()

int CTestMain::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMDIFrameWnd::OnCreate(lpcs) == -1)
    {
        return -1;
    }
    if (!mToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, CRect(0, 0, 0, 0),
                           IDW_TOOLS) ||
        !mToolBar.LoadToolBar(IDW_TOOLS))
    {
        return -1;
    }
    static const UINT indicators[] = {ID_SEPARATOR, ID_PANE_INFO, ID_INDICATOR_CAPS};
    if (!mStatusBar.Create(this) || !mStatusBar.SetIndicators(indicators, 3))
    {
        return -1;
    }
    EnableDocking(CBRS_ALIGN_ANY);
    mToolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&mToolBar);
    return 0;
}

void CTestMain::OnTimer(UINT_PTR nIDEvent)
{
    mTimerTicks.push_back(nIDEvent);
}

void CTestMain::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->SetText("ready");
}

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_TO_VIEW, &CTestApp::OnToAny)
ON_COMMAND(ID_TO_DOC, &CTestApp::OnToAny)
ON_COMMAND(ID_TO_CHILD, &CTestApp::OnToAny)
ON_COMMAND(ID_TO_MAIN, &CTestApp::OnToAny)
ON_COMMAND(ID_TO_APP, &CTestApp::OnToAny)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
END_MESSAGE_MAP()

BOOL CTestApp::InitInstance()
{
    return TestSupport::StartViewProgram(*this, IDR_TEST, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChild),
                                         RUNTIME_CLASS(CTestView), new CTestMain);
}

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
ON_EN_CHANGE(IDC_NAME, &CTestDialog::OnNameChanged)
END_MESSAGE_MAP()

void CTestDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NUMBER, mNumber);
    DDV_MinMaxInt(pDX, mNumber, 0, 100);
    DDX_Check(pDX, IDC_FLAG, mFlag);
    DDX_Radio(pDX, IDC_RADIO1, mRadio);
    DDX_Control(pDX, IDC_CHOICE, mCombo);
    DDX_CBIndex(pDX, IDC_CHOICE, mChoice);
    DDX_Text(pDX, IDC_NAME, mName);
    DDV_MaxChars(pDX, mName, 8);
}

BOOL CTestDialog::OnInitDialog()
{
    mCombo.SubclassDlgItem(IDC_CHOICE, this);
    mCombo.AddString("first");
    mCombo.AddString("second");
    CDialog::OnInitDialog();
    if (mPostOkOnInit)
    {
        PostMessage(WM_COMMAND, IDOK, 0);
    }
    return TRUE;
}

void CTestPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NAME, mName);
}

BOOL CTestPage::OnApply()
{
    ++mApplied;
    return CPropertyPage::OnApply();
}

void RegisterTestResources()
{
    static const std::map<UINT, const char*> strings = {
        {IDR_TEST, "Test\nTestDoc\nTest\nTest Files (*.tst)\n.tst\nTest.Document\nTest Document"},
        {ID_PANE_INFO, "      "},
        {ID_INDICATOR_CAPS, "CAP"},
        {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    };
    AfxSetStringLoader(
        [](UINT id, CString& text) -> BOOL
        {
            auto it = strings.find(id);
            if (it == strings.end())
            {
                return FALSE;
            }
            text = it->second;
            return TRUE;
        });
    CToolBar::SetResource(IDW_TOOLS, CSize(16, 15), {ID_TO_VIEW, ID_SEPARATOR, ID_UNHANDLED, ID_CHECKED});

    AfxDlgTemplate dialog;
    dialog.strCaption = "Test";
    dialog.rect = CRect(0, 0, 200, 150);
    dialog.items = {
        {IDC_NUMBER, WC_EDIT, WS_TABSTOP, "", CRect(10, 10, 60, 30)},
        {IDC_FLAG, WC_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP, "Flag", CRect(10, 40, 60, 60)},
        {IDC_RADIO1, WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, "One", CRect(10, 70, 60, 90)},
        {IDC_RADIO2, WC_BUTTON, BS_AUTORADIOBUTTON, "Two", CRect(70, 70, 120, 90)},
        {IDC_CHOICE, WC_COMBOBOX, CBS_DROPDOWNLIST | WS_GROUP, "", CRect(10, 100, 90, 120)},
        {IDC_NAME, WC_EDIT, 0, "", CRect(100, 10, 190, 30)},
        {IDOK, WC_BUTTON, BS_DEFPUSHBUTTON, "OK", CRect(100, 120, 140, 140)},
        {IDCANCEL, WC_BUTTON, BS_PUSHBUTTON, "Cancel", CRect(150, 120, 190, 140)},
    };
    AfxSetDialogTemplate(IDD_TEST, dialog);
    AfxDlgTemplate page;
    page.dwStyle = WS_CHILD;
    page.items = {{IDC_NAME, WC_EDIT, 0, "", CRect(10, 10, 100, 30)}};
    AfxSetDialogTemplate(IDD_PAGE1, page);
    AfxSetDialogTemplate(IDD_PAGE2, page);
}

std::string TempPath(const std::string& name)
{
    return testing::TempDir() + "mfc_docview_" + std::to_string(::getpid()) + "_" + name;
}

void DocViewProgram::SetUp()
{
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    KesWin32::SetClock(&mClock);
    RegisterTestResources();
    CAfxQuestions::Get().Clear();
    Trace().clear();
    mApp = std::make_unique<CTestApp>();
    ASSERT_TRUE(mApp->InitInstance());
    mMain = static_cast<CTestMain*>(mApp->m_pMainWnd);
}

void DocViewProgram::TearDown()
{
    if (mApp->m_pMainWnd)
    {
        // Closing asks nothing when no document is modified.
        mApp->m_pMainWnd->SendMessage(WM_CLOSE);
    }
    mApp->PumpMessages();
    EXPECT_EQ(mApp->m_pMainWnd, nullptr);
    mApp.reset();
    KesWin32::SetClock(nullptr);
    CAfxQuestions::Get().Clear();
}

CTestDoc* DocViewProgram::NewDocument()
{
    mApp->OnFileNew();
    CMDIChildWnd* child = mMain->MDIGetActive();
    return child ? static_cast<CTestDoc*>(child->GetActiveDocument()) : nullptr;
}
