// Colours of the bounded edits: the configuration's record (the same for every control) and the per-dialog map
// that selects a vehicle's colours by colour id (17270 + n) from the document data.
#pragma once

#include "platform/win32/windows.h"

class CKesData;

struct CEditColors
{
    COLORREF mText = 0x00000000;
    COLORREF mHintergrund = 0x00FFFFFF;           // background of an editable control
    COLORREF mHintergrundGeschuetzt = 0x00E0E0E0; // background of a read-only control
};

class CEditMapColors
{
public:
    explicit CEditMapColors(const CKesData* pData = nullptr) : mData(pData) {}

    // Selects the colour ids of the text and background of the edits and of their second state; -1: none.
    void SetColorIds(int text, int background, int text2, int background2);
    // The document's colour of the selected id for `slot` (0 to 3), or `fallback` when none is selected.
    COLORREF GetColor(int slot, COLORREF fallback) const;
    int GetColorId(int slot) const { return slot >= 0 && slot < 4 ? mIds[slot] : -1; }

private:
    const CKesData* mData;
    int mIds[4] = {-1, -1, -1, -1};
};
