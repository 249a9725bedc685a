// The keyboard of a dialog as a person uses it: Tab and Shift+Tab move the focus over the tab stops in the dialog's
// order, the arrows move it inside a group (checking an automatic radio button they reach), Enter presses the focused
// push button or else the default button, Escape presses Cancel, and Alt with a letter (or the letter alone where the
// focused control takes no characters) goes to the control whose text marks that letter with '&'. Controls keep the
// keys they ask for with WM_GETDLGCODE. Dialogs nested in a dialog or property sheet (its pages) are part of it.
#pragma once

#include "platform/win32/windows.h"

// Handles a keyboard message for the dialog hDlg if it belongs to it: TRUE when it did (or, with bAllKeys, when it
// translated and dispatched any other key message of the dialog itself, so that nothing outside sees it).
// nDefID is the default button's id.
BOOL AfxDialogKey(HWND hDlg, MSG* pMsg, UINT nDefID, BOOL bAllKeys);

// The first tab stop of the dialog (null: none).
HWND AfxFirstDlgTabItem(HWND hDlg);
// The tab stop after (or before) hCtl, wrapping round; the first (or last) when hCtl is not in the dialog.
HWND AfxNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// The control after (or before) hCtl in its group, wrapping round inside the group.
HWND AfxNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// Gives hCtl the focus as the keyboard does: an edit field's text gets selected whole.
void AfxFocusDlgItem(HWND hCtl);
