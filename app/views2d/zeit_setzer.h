// The time-jump dialog ("Springe zu:"): one field in which the user types a movie time; while typing, the movie
// frame's slider and the movie view follow the typed time, held within the vehicles' data. It changes only the
// movie's current time, never the document. At most one exists; the movie frame destroys it when it goes.
#pragma once

#include "platform/basilo/mdi_dialog.h"

class CMovieFrame;
class CMovieView;

class CZeitSetzer : public CMDIDialog
{
public:
    // Shows the one dialog with the time text of the frame's time field, creating it modeless under the main
    // window first.
    static CZeitSetzer* Open(CKesData* pData, const char* text, CMovieView* pView, CMovieFrame* pFrame);
    static CZeitSetzer* GetInstance();
    // Destroys the open dialog's window when it belongs to `pFrame`.
    static void CloseFor(const CMovieFrame* pFrame);

    CZeitSetzer(CKesData* pData, CMovieView* pView, CMovieFrame* pFrame);
    ~CZeitSetzer() override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SetupWindow() override;
    void IncValue(int id) override;
    void BuildObjects() override;
    // Moves the movie to the value when it changed since the last jump and no jump is held back.
    void JumpTo();

    double GetValue() const { return mValue; }
    double GetLastValue() const { return mLastValue; }
    BYTE GetSuppress() const { return mSuppress; }

private:
    // Holds the value between the smallest and the largest time of the vehicles' data (each with 0 included);
    // true when it had to be moved.
    bool Clamp();

    CString mInitialText;
    CString mText;
    double mValue = 0.0;
    double mLastValue = 0.0;
    BYTE mSuppress = 1;
    CMovieView* mView;
    CMovieFrame* mFrame;
};

void RegisterZeitSetzerTemplate();
