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
    static constexpr UINT kIdPageText = 20358;
    static constexpr UINT kIdFirstCheckBox = 20359;
    static constexpr UINT kIdBackward = 20374;
    static constexpr UINT kIdForward = 20375;
    static constexpr UINT kIdVehicle = 20376;
    static constexpr UINT kIdVideo = 20380;
    static constexpr UINT kIdCopyLink = 20382;
    static constexpr UINT kIdAnswers[KesAssist::kAnswerButtons] = {20371, 20372, 20373, 20377, 20378};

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
    void ShowPage();
    CString CurrentLink() const;
};
