#include "kolli_fixture.h"

#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"

#include "testing/desktop/view_program.h"

namespace KolliTest
{
namespace
{
constexpr UINT kTurnMs = 40;
} // namespace

using TestSupport::CCaseDoc;
IMPLEMENT_DYNCREATE(CKolliDoc, CCaseDoc)

BOOL CKolliApp::InitInstance()
{
    return TestSupport::StartViewProgram(*this, IDR_KOLLISION, RUNTIME_CLASS(CKolliDoc), CKolliFrame::GetThisClass(),
                                         CKolliView::GetThisClass(), new TestSupport::CCaseMain);
}

void GiveSideImpact(CKesData& data)
{
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        data.UPa(n).mEin = 0;
    }
    // The front of vehicle 1 (2.1 m ahead of its centre of gravity) reaches 0.1 m into the left side of vehicle 2
    // (0.9 m beside its centre line).
    GiveVehicle(data, 0, -2.9, 0.0, 0.0, 15.0);
    GiveVehicle(data, 1, 0.0, -0.2, 90.0, 5.0);
    data.m_dKolliEndZeit = 5.0;
    data.m_dKolliAnzeigeZeit = 5.0;
    data.m_dKolliStroboDeltaT = 0.2;
    data.m_dKolliDeltaT = 0.001;
}

void KolliProgram::SetUp()
{
    TestSupport::UseProgramSettings(IDR_KOLLISION,
                                    "Kollision-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten");
    TestSupport::TurnClockWhileBusy(&mClock, kTurnMs);
    mApp = std::make_unique<CKolliApp>();
    ASSERT_TRUE(mApp->InitInstance());
}

void KolliProgram::Open(std::function<void(CKesData&)> setup)
{
    mFrame = DYNAMIC_DOWNCAST(CKolliFrame, TestSupport::OpenNewCase(*mApp, setup));
    ASSERT_NE(mFrame, nullptr);
    mView = mFrame->GetKolliView();
    ASSERT_NE(mView, nullptr);
    mDoc = static_cast<CKolliDoc*>(mView->GetDocument());
}

void KolliProgram::TearDown()
{
    TestSupport::EndProgram(mApp, mDoc);
    View3D::SetObserver(nullptr);
}
} // namespace KolliTest
