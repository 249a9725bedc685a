// The assistant ("Kestro Assistent"): a modeless window that shows the current page of the document's tutorial
// (its text, questions with check boxes, answer buttons and a vehicle choice), moves forward and back through it,
// and offers the video that explains the page. The tutorial itself is the document data's CAssistantStatus; this is
// the window around it.
#pragma once

#include "app/ids/kes_ids.h"
#include "platform/basilo/assistant_status.h"
#include "platform/basilo/mdi_dialog.h"

class CKesData;

class CLogicDlg : public CMDIDialog
{
public:
    static constexpr UINT kIdTemplate = IDD_ASSISTANT;
    static constexpr UINT kIdPageText = IDC_ASSIST_PAGE_TEXT;
    static constexpr UINT kIdFirstCheckBox = IDC_ASSIST_FIRST_CHECK;
    static constexpr UINT kIdBackward = IDC_ASSIST_BACK;
    static constexpr UINT kIdForward = IDC_ASSIST_FORWARD;
    static constexpr UINT kIdVehicle = IDC_ASSIST_VEHICLE;
    static constexpr UINT kIdVideo = IDC_ASSIST_VIDEO;
    static constexpr UINT kIdCopyLink = IDC_ASSIST_COPY_LINK;
    static constexpr UINT kIdAnswers[KesAssist::kAnswerButtons] = {
        IDC_ASSIST_ANSWER_1, IDC_ASSIST_ANSWER_2, IDC_ASSIST_ANSWER_3, IDC_ASSIST_ANSWER_4, IDC_ASSIST_ANSWER_5};

    CLogicDlg(CWnd* pParent, CKesData* pData);

    void BuildObjects() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void ShutDownWindow() override;

    void OnForward();
    void OnBackward();
    void OnAnswer(UINT nID);
    void ClickLinkVideo();
    void ClickLinkCopy();
    LRESULT Logic_Page_Progressed_External(WPARAM wParam, LPARAM lParam);

    SAssistantStep* GetCurrentStep() const { return mStep; }

    CKesData* mData;
    SAssistantStep* mStep = nullptr;
    UINT mControlIds[KesAssist::kCheckBoxes + KesAssist::kAnswerButtons] = {};
    CString mCheckTexts[KesAssist::kCheckBoxes];
    CString mButtonTexts[KesAssist::kAnswerButtons];
    LONGLONG mFzgChoice = -1;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Moves on; with `answerChanged` the pages reached after this one are made anew from its new answer.
    void Forward(bool answerChanged);
    void ShowPage();
    CString CurrentLink() const;
};
