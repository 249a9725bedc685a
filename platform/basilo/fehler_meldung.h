// The library's numbered messages to the user. Each number has its text and its buttons; up to two texts of the
// caller (a path, a vehicle number) are put into the text where it shows "%s", in order. The message is asked as a
// message box (answered from the desktop's answer queue when there is no screen) and logged.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

// The file named in the text could not be written (a folder that does not exist, no right to write there).
inline constexpr int kMeldungDateiNichtGeschrieben = 1004;
// The vehicle named in the text has no empty mass.
inline constexpr int kMeldungKeineLeermasse = 1873;

// Returns the answer: IDYES 6, IDNO 7, IDCANCEL 2 (IDOK 1 for messages with an OK button only).
int FehlerMeldung(HWND hWnd, int number, const char* text1 = nullptr, const char* text2 = nullptr);
// For the framework's windows (any class with GetSafeHwnd).
template <class W> int FehlerMeldung(W* pWnd, int number, const char* text1 = nullptr, const char* text2 = nullptr)
{
    return FehlerMeldung(pWnd ? pWnd->GetSafeHwnd() : HWND(nullptr), number, text1, text2);
}

// The text of message `number` with the caller's texts in place ("Meldung <number>" for an unknown number).
CString FehlerMeldungText(int number, const char* text1 = nullptr, const char* text2 = nullptr);
// The message box type (buttons and icon) of message `number`.
UINT FehlerMeldungTyp(int number);
