// A small program around the movie view: a document with its data and movie list, the movie template (movie
// frame and movie view), and a main window that answers the document data as the application's main frame does.
// The desktop runs on a virtual clock; a turn of the play loop lets kTurnMs pass.
#pragma once

#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/mfc/afx.h"
#include "testing/desktop/case_document.h"
#include "testing/desktop/questions.h"
#include "testing/desktop/view_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace MovieTest
{
inline constexpr UINT kTurnMs = 40;

class CMovieDoc : public TestSupport::CCaseDoc
{
    DECLARE_DYNCREATE(CMovieDoc)
};

class CMovieApp : public CWinApp
{
public:
    CMovieApp() : CWinApp("KesMovieTest") {}
    BOOL InitInstance() override;
};

// Fills vehicle n with one phase of constant speed (km/h) over `duration` seconds from data time 0, shifted on the
// document's time axis by `offset`, and a straight path line along x through the origin, long enough for it.
void GiveStraightRun(CKesData& data, int n, double kmh, double duration, double offset = 0.0);
// A straight run of 36 km/h over 3 s (vehicle 1) and 54 km/h over 2 s shifted 0.5 s below zero (vehicle 2): the
// movie runs from 3 s down to -0.5 s.
void GiveTwoStraightRuns(CKesData& data);

class MovieProgram : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens a new document with the vehicles `setup` prepares before the view builds its scene.
    template <class F> void Open(F setup)
    {
        mSetup = setup;
        OpenDocument();
    }
    void OpenDocument();
    // Opens a document whose vehicle 1 runs along x at 36 km/h for 3 s (30 m, ending at the origin) and vehicle 2
    // along y at 18 km/h for 3 s (15 m, ending 10 m south of the origin), with what `more` adds; with layLines their
    // driving lines are laid along those runs.
    void OpenCrossingRuns(const std::function<void(CKesData&)>& more, bool layLines);
    // Lays vehicle n's driving line straight from `from` to `to` (centimetres).
    void LayPath(int n, MvPoint from, MvPoint to);
    // Closes the document with its frame, as the next row of a table opens another.
    void CloseDocument()
    {
        TestSupport::CloseDocument(*mApp, mDoc, mFrame);
        mDoc = nullptr;
    }
    CKesData& Data() { return mDoc->mData; }

    TestSupport::ScopedDesktopClock mClock{1000};
    std::unique_ptr<CMovieApp> mApp;
    CMovieDoc* mDoc = nullptr;
    CMovieFrame* mFrame = nullptr;
    CMovieView* mView = nullptr;
    std::function<void(CKesData&)> mSetup;
};
} // namespace MovieTest
