// A small program around the collision view: a document with its data, its movie list and its collision list, the
// collision template (collision frame and view), and a main window that answers the document data as the
// application's main frame does. The desktop runs on a virtual clock.
//
// The case: two cars of the default size on locked wheels (mu 0.8). Vehicle 1 drives east at 15 m/s and strikes
// the left side of vehicle 2, which drives north at 5 m/s; the primary collision is at time 0 where they stand.
#pragma once

#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_view.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"
#include "platform/mfc/afx.h"
#include "testing/desktop/case_document.h"
#include "testing/desktop/case_vehicles.h"
#include "testing/desktop/questions.h"
#include "testing/desktop/view_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace KolliTest
{
class CKolliDoc : public TestSupport::CCaseDoc
{
    DECLARE_DYNCREATE(CKolliDoc)
public:
    CKolliDoc() : mKolli(1) { mData.mListen[CKolliView::kKolliListe] = &mKolli; }
    CMvList mKolli;
};

class CKolliApp : public CWinApp
{
public:
    CKolliApp() : CWinApp("KesKolliTest") {}
    BOOL InitInstance() override;
};

using TestSupport::GiveVehicle;
// The case of the header comment.
void GiveSideImpact(CKesData& data);

class KolliProgram : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens a new document whose data `setup` prepares before the view builds its scene.
    void Open(std::function<void(CKesData&)> setup);
    // Closes the document with its frame, as the next row of a table opens another.
    void CloseDocument()
    {
        TestSupport::CloseDocument(*mApp, mDoc, mFrame);
        mDoc = nullptr;
    }
    CKesData& Data() { return mDoc->mData; }
    CKolliDat& Kolli() { return mView->KolliDat(); }

    TestSupport::ScopedDesktopClock mClock{1000};
    std::unique_ptr<CKolliApp> mApp;
    CKolliDoc* mDoc = nullptr;
    CKolliFrame* mFrame = nullptr;
    CKolliView* mView = nullptr;
};
} // namespace KolliTest
