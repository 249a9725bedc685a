// An edit control or combo box of a dialog turned into a field with suggestions: while the person types, a list
// under the field shows the suggestions that begin with the text; the navigation keys and the mouse take one. The
// owner fills the suggestions (AddString, RemoveAll); the field tells its dialog about every text change and every
// suggestion taken with UM_AC_UPDATE (wParam kAcTextChanged or kAcSuggestionTaken, lParam the field's id).
#pragma once

#include "app/dialogs/ac_list_wnd.h"

// Completes the whole text of the field (the only mode the program uses).
inline constexpr int AC_MODE_WHOLE_TEXT = 1;

class CACEdit : public CWnd
{
public:
    enum Kind
    {
        KindUnknown = -1,
        KindEdit = 1,
        KindComboBox = 2,
    };

    CACEdit() = default;
    ~CACEdit() override;

    // Creates the list and finds out what the field is; the field must already be attached to its dialog control.
    void Init();
    void SetMode(int mode);
    void AddString(const char* text);
    void RemoveAll();
    // Handles a navigation key while the list is shown; TRUE when the key was used up. With take, the selected
    // suggestion is written into the field.
    BOOL HandleKey(UINT key, bool take);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnChange();

    CACListWnd& GetList() { return mList; }
    int GetKind() const { return mKind; }
    const CString& GetText() const { return mText; }

protected:
    DECLARE_MESSAGE_MAP()
    void OnKillFocusReflect();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnSuggestionTaken(WPARAM wParam, LPARAM lParam);

private:
    void TellParent(WPARAM what);

    CACListWnd mList;
    CString mText;
    CString mSeparators;
    CString mLastFolder;
    int mMode = AC_MODE_WHOLE_TEXT;
    int mBusy = 0;
    int mKind = KindUnknown;
    CWnd* mInnerEdit = nullptr;
};
