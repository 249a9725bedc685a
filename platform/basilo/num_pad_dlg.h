// The number pad (a modeless tool window, one at a time): its keys type digits, the decimal separator and the minus
// sign into the edit field that has the focus, or had it last, take back the last character, and confirm the field
// as the Enter key does.
#pragma once

#include "platform/mfc/dialog.h"

inline constexpr unsigned IDD_NUMPAD = 5330;
inline constexpr unsigned IDC_NUMPAD_ZIFFER = 5331; // digits 0 to 9: IDC_NUMPAD_ZIFFER + digit
inline constexpr unsigned IDC_NUMPAD_KOMMA = 5341;
inline constexpr unsigned IDC_NUMPAD_MINUS = 5342;
inline constexpr unsigned IDC_NUMPAD_ZURUECK = 5343;
inline constexpr unsigned IDC_NUMPAD_ENTER = 5344;

class CNumPadDlg : public CDialog
{
public:
    // `ziel`: the window that had the focus when the pad was asked for.
    explicit CNumPadDlg(HWND ziel);

    // The open number pad, or null.
    static CNumPadDlg* GetInstance();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override { DestroyWindow(); }

protected:
    void PostNcDestroy() override;

private:
    // The edit field the keys act on: the focus when it is an edit outside the pad, else the one used last.
    HWND Ziel();

    HWND mZiel = nullptr;
};

// Shows the number pad, creating it when it is not open.
void ExecuteNumPadDlg();
