#include "app/dialogs/logic_dlg.h"

#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/afx.h"
#include "platform/plog/log.h"
#include "platform/win32/win_clipboard.h"
#include "platform/win32/win_process.h"

#include <cstring>

using namespace KesAssist;

BEGIN_MESSAGE_MAP(CLogicDlg, CMDIDialog)
ON_BN_CLICKED(CLogicDlg::kIdForward, &CLogicDlg::OnForward)
ON_BN_CLICKED(CLogicDlg::kIdBackward, &CLogicDlg::OnBackward)
ON_COMMAND_RANGE(IDC_ASSIST_ANSWER_1, IDC_ASSIST_ANSWER_3, &CLogicDlg::OnAnswer)
ON_COMMAND_RANGE(IDC_ASSIST_ANSWER_4, IDC_ASSIST_ANSWER_5, &CLogicDlg::OnAnswer)
ON_BN_CLICKED(CLogicDlg::kIdVideo, &CLogicDlg::ClickLinkVideo)
ON_BN_CLICKED(CLogicDlg::kIdCopyLink, &CLogicDlg::ClickLinkCopy)
ON_MESSAGE(UM_ASSISTANT_PROGRESSED, &CLogicDlg::Logic_Page_Progressed_External)
END_MESSAGE_MAP()

CLogicDlg::CLogicDlg(CWnd* pParent, CKesData* pData) : CMDIDialog(kIdTemplate, pParent), mData(pData)
{
    SetKesData(pData);
}

void CLogicDlg::BuildObjects()
{
    new CFzgCombo(this, kIdVehicle, 5, &mFzgChoice, 0, nullptr, nullptr);
}

BOOL CLogicDlg::OnInitDialog()
{
    CMDIDialog::OnInitDialog();
    // The vehicle choice lists the sixteen vehicles by the texts its bound value reads.
    if (CWnd* vehicles = GetDlgItem(kIdVehicle))
    {
        vehicles->SendMessage(CB_RESETCONTENT);
        for (int n = 0; n < CKesData::kFahrzeuge; ++n)
        {
            const CString text = CFzgCombo::Text(n);
            vehicles->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
        }
    }
    for (int i = 0; i < kCheckBoxes; ++i)
    {
        mControlIds[i] = kIdFirstCheckBox + static_cast<UINT>(i);
    }
    for (int i = 0; i < kAnswerButtons; ++i)
    {
        mControlIds[kCheckBoxes + i] = kIdAnswers[i];
    }
    if (mData)
    {
        CAssistantStatus& status = mData->mAssistent;
        if (status.IsRunning())
        {
            mStep = status.GetCurrentStep();
            status.SetHighLightingToCurrentStep();
        }
        else
        {
            mStep = status.StartNewTutorial(StepStart);
            status.SetHighLightingToCurrentStep();
        }
    }
    ShowPage();
    if (mData)
    {
        mData->RegisterBroadcastWnd(this);
        mData->mAssistentDlgOffen = 1;
    }
    if (mStep)
    {
        PLOG_VERBOSE_("CLogicDlg::OnInitDialog") << "User started Tutorial! Starting Page ID is: " << mStep->mPageId;
    }
    return TRUE;
}

void CLogicDlg::ShowPage()
{
    if (!mStep || !mData)
    {
        return;
    }
    SetDlgItemText(kIdPageText, mStep->mTextId < 0 ? CString() : LoadStringA(static_cast<UINT>(mStep->mTextId)));
    for (UINT id : mControlIds)
    {
        if (CWnd* control = GetDlgItem(id))
        {
            control->ShowWindow(SW_HIDE);
        }
    }
    for (UINT id : {kIdVideo, kIdCopyLink})
    {
        if (CWnd* control = GetDlgItem(id))
        {
            control->ShowWindow(SW_HIDE);
        }
    }
    mData->mAssistent.LoadCheckBoxStringsForCurrentStep(mCheckTexts);
    mData->mAssistent.LoadMultiBButtonStringsForCurrentStep(mButtonTexts);
    // The boxes and buttons are shown in order while the page has them: a gap ends the row.
    for (int i = 0; i < kCheckBoxes && mStep->mCheckPresent[i]; ++i)
    {
        CWnd* box = GetDlgItem(mControlIds[i]);
        if (!box)
        {
            break;
        }
        box->SetWindowText(mCheckTexts[i]);
        CheckDlgButton(mControlIds[i], mStep->mChecked[i] ? BST_CHECKED : BST_UNCHECKED);
        box->ShowWindow(SW_SHOW);
    }
    for (int i = 0; i < kAnswerButtons && mStep->mButtonPresent[i]; ++i)
    {
        CWnd* button = GetDlgItem(mControlIds[kCheckBoxes + i]);
        if (!button)
        {
            break;
        }
        button->SetWindowText(mButtonTexts[i]);
        button->ShowWindow(SW_SHOW);
    }
    const std::pair<UINT, bool> shown[] = {{kIdForward, mStep->mWeiterVisible},
                                           {kIdBackward, mStep->mPageId != StepStart},
                                           {kIdVehicle, mStep->mFzgChoiceVisible}};
    for (auto [id, show] : shown)
    {
        if (CWnd* control = GetDlgItem(id))
        {
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
        }
    }
    if (!CAssistantStatus::GetYoutubeLinkForStep(mStep->mPageId).IsEmpty())
    {
        for (UINT id : {kIdVideo, kIdCopyLink})
        {
            if (CWnd* control = GetDlgItem(id))
            {
                control->ShowWindow(SW_SHOW);
            }
        }
    }
}

void CLogicDlg::OnForward()
{
    Forward(false);
}

void CLogicDlg::Forward(bool answerChanged)
{
    if (!mStep || !mData)
    {
        return;
    }
    if (mStep->mPageId == StepVehicle)
    {
        ReadData();
        mStep->mAnswer = static_cast<int>(mFzgChoice);
        if (mFzgChoice < 0 || mFzgChoice >= CKesData::kFahrzeuge)
        {
            return;
        }
    }
    PLOG_VERBOSE_("CLogicDlg::OnForward") << "Tutorial: User pressed continue button on Page " << mStep->mPageId;
    for (int i = 0; i < kCheckBoxes; ++i)
    {
        if (GetDlgItem(mControlIds[i]))
        {
            mStep->mChecked[i] = mStep->mCheckPresent[i] && IsDlgButtonChecked(mControlIds[i]) == BST_CHECKED;
        }
    }
    CAssistantStatus& status = mData->mAssistent;
    // The way through the tutorial follows the answers: after a new answer the pages reached before are not it.
    if (status.FinalStep() || answerChanged)
    {
        if (SAssistantStep* next = status.CreateAndActivateNextStep(false))
        {
            mStep = next;
            PLOG_VERBOSE_("CLogicDlg::OnForward") << "Tutorial: Next page loading is " << mStep->mPageId;
        }
    }
    else
    {
        // After going back, forward follows the pages already reached.
        mStep = status.NextStep();
    }
    ShowPage();
}

void CLogicDlg::OnBackward()
{
    if (!mData)
    {
        return;
    }
    mStep = mData->mAssistent.PrevStep();
    if (!mStep)
    {
        return;
    }
    if (mStep->mPageId == StepVehicle)
    {
        mFzgChoice = mStep->mAnswer;
        UpdateDialog();
    }
    PLOG_VERBOSE_("CLogicDlg::OnBackward") << "Tutorial: User went back to Page " << mStep->mPageId;
    ShowPage();
}

void CLogicDlg::OnAnswer(UINT nID)
{
    if (!mStep)
    {
        return;
    }
    const int before = mStep->mAnswer;
    for (int i = 0; i < kAnswerButtons; ++i)
    {
        if (kIdAnswers[i] == nID)
        {
            mStep->mAnswer = i;
        }
    }
    if (mStep->mKind == 3)
    {
        Forward(mStep->mAnswer != before);
    }
}

CString CLogicDlg::CurrentLink() const
{
    return mData && mStep ? CAssistantStatus::GetYoutubeLinkForStep(mStep->mPageId) : CString();
}

void CLogicDlg::ClickLinkVideo()
{
    const CString link = CurrentLink();
    // The address goes to the browser as one argument, never through a command processor.
    const auto started = reinterpret_cast<UINT_PTR>(
        link.IsEmpty() ? nullptr : ::ShellExecuteA(nullptr, "open", link, nullptr, nullptr, SW_SHOWNORMAL));
    if (link.IsEmpty() || started == 0)
    {
        PLOG_ERROR_("CLogicDlg::ClickLinkVideo")
            << "Tutorial Link was clicked. Failed to start shell. Link: " << link.GetString();
    }
    else if (started <= 32)
    {
        PLOG_ERROR_("CLogicDlg::ClickLinkVideo")
            << "Command failed with status: " << started << ". Failed to start shell.Link: " << link.GetString();
    }
    else
    {
        PLOG_VERBOSE_("CLogicDlg::ClickLinkVideo")
            << "User opened Tutorial video successfully. Step ID: " << mStep->mPageId << " Link: " << link.GetString();
    }
}

void CLogicDlg::ClickLinkCopy()
{
    const CString link = CurrentLink();
    if (link.IsEmpty())
    {
        if (mStep)
        {
            PLOG_VERBOSE_("CLogicDlg::ClickLinkCopy")
                << "Tutorial: User wanted to copy Tutorial link for page, but link was empty. ID: " << mStep->mPageId;
        }
        return;
    }
    if (!::OpenClipboard(nullptr))
    {
        PLOG_ERROR_("CLogicDlg::ClickLinkCopy") << "Tutorial: Unable to open clipboard!";
        return;
    }
    if (!::EmptyClipboard())
    {
        PLOG_ERROR_("CLogicDlg::ClickLinkCopy") << "Tutorial: Unable to empty clipboard!";
    }
    else if (HGLOBAL memory = ::GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(link.GetLength()) + 1); !memory)
    {
        PLOG_ERROR_("CLogicDlg::ClickLinkCopy") << "Tutorial: Unable to allocate HGLOBAL for clipboard copy";
    }
    else
    {
        std::memcpy(::GlobalLock(memory), link.GetString(), static_cast<size_t>(link.GetLength()) + 1);
        ::GlobalUnlock(memory);
        ::SetClipboardData(CF_TEXT, memory);
    }
    ::CloseClipboard();
}

LRESULT CLogicDlg::Logic_Page_Progressed_External(WPARAM, LPARAM)
{
    if (!mData)
    {
        return 0;
    }
    mStep = mData->mAssistent.GetCurrentStep();
    if (mStep)
    {
        PLOG_VERBOSE_("CLogicDlg::Logic_Page_Progressed_External")
            << "Tutorial: External condition was met to advance to page ID " << mStep->mPageId;
    }
    ShowPage();
    return 0;
}

void CLogicDlg::OnOK()
{
    if (mData)
    {
        mData->mAssistent.RemoveAllHighlighting();
    }
    CMDIDialog::OnOK();
}

void CLogicDlg::ShutDownWindow()
{
    if (mData)
    {
        mData->UnregisterBroadcastWnd(this);
        mData->mAssistent.RemoveAllHighlighting();
        mData->mAssistentDlgOffen = 0;
    }
    if (mStep)
    {
        PLOG_VERBOSE_("CLogicDlg::ShutDownWindow") << "User closed Tutorial! Final page ID is: " << mStep->mPageId;
    }
    CMDIDialog::ShutDownWindow();
}
