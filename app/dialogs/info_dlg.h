// The welcome dialog shown after start (unless the person turned it off): a greeting, "do not show again", and a
// button that starts the assistant for the active document.
#pragma once

#include "app/ids/kes_ids.h"
#include "platform/basilo/mdi_dialog.h"

class CInfoDlg : public CMDIDialog
{
public:
    static constexpr UINT kIdTemplate = IDD_WELCOME;
    static constexpr UINT kIdText = IDC_WELCOME_TEXT;
    static constexpr UINT kIdDontShow = IDC_DONT_SHOW_AGAIN;
    static constexpr UINT kIdStartAssistant = IDC_START_ASSISTANT;
    static constexpr UINT kIdWelcomeText = IDS_WELCOME;

    CInfoDlg();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnStartAssistant();

    // The assistant this dialog started (not owned: it deletes itself when closed).
    CWnd* mAssistant = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void RememberChoice();
};
