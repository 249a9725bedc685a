// The big movie clock ("Zeit (Movie)"): a freely resizable window that repeats the movie frame's time text in a
// font that grows with the window. The movie frame remembers every new time text here and has the open clock show
// it; the clock remembers its size until the program ends (not across runs). At most one clock exists.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/mfc/gdi_object.h"

class CUhrGross : public CMDIDialog
{
public:
    // Creates the clock modeless under the main window, or resizes the open one from the remembered size; shows
    // the latest time text. Returns the clock.
    static CUhrGross* Open(CWnd* pOwner);
    static CUhrGross* GetInstance();
    // Remembers the latest movie time text (program-wide).
    static void RememberTimeText(const char* text);
    static const CString& GetRememberedTimeText();
    // Shows the text when the clock is open: 1, else 0.
    static int SetTimeText(const char* text);
    // The remembered window size (0 until a clock has closed).
    static CSize GetRememberedSize();
    // Forgets the remembered size and text (a new program run).
    static void ResetRemembered();

    explicit CUhrGross(CWnd* pOwner);
    ~CUhrGross() override;

    void SetupWindow() override;
    void ShutDownWindow() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Places the time control over the window and gives it a font of 0.6 of the window's height.
    void Layout();
    void OnSizing();
    const CFont& GetTimeFont() const { return mFont; }
    CWnd* GetOwnerWnd() const { return mOwner; }

private:
    void DrawTimeText(const char* text);

    CWnd* mOwner;
    CFont mFont;
};

void RegisterUhrGrossTemplate();
