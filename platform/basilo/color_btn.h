// A push button that shows a colour instead of a text: the palette buttons of the settings and the colour wells that
// show a chosen colour. It takes over an existing button of a dialog template, paints itself (owner-drawn) and still
// reports clicks to its dialog like any button.
#pragma once

#include "platform/mfc/controls.h"

class CColorBtn : public CButton
{
    DECLARE_DYNAMIC(CColorBtn)
public:
    // The colour value that shows no colour (an empty well).
    static constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

    // Takes over button `nID` of `pParent` and shows `color` (kNoColor: none). FALSE when the dialog has no such
    // control or it is already taken over.
    BOOL Create(CWnd* pParent, UINT nID, COLORREF color);

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return mColor; }
    // Shows entry `index` of the configured palette; an index outside the palette leaves the colour as it was.
    void SetIndex(int index);
    // The palette entry last taken with SetIndex, or -1.
    int GetIndex() const { return mIndex; }

protected:
    void OnPaint();
    // Enabling or disabling shows or greys the colour.
    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF mColor = kNoColor;
    int mIndex = -1;
};
