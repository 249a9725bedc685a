// The scene dialogs' link to the collision view: new start values of a vehicle place its body at once.
#include "kolli_fixture.h"

#include "app/collision/collision_view_links.h"
#include "app/dialogs/simu_bas_dlg.h"
#include "platform/kesmv/mv_dummy_fzg.h"

namespace KolliTest
{
TEST_F(KolliProgram, NewStartValuesPlaceTheVehicleInTheActiveCollisionView)
{
    Open(GiveSideImpact);
    mView->ResetSimulation();
    const MvPoint before = mView->GetFzg(1)->GetOrigin();
    const MvPoint other = mView->GetFzg(0)->GetOrigin();
    Data().mSimuBasis[CKesData::SimuX][1] += 2.0;
    CKolliViewLinks links;
    links.StartValuesChanged(1);
    EXPECT_NEAR(mView->GetFzg(1)->GetOrigin().x, before.x + 200.0, 1e-6) << "2 m east, in centimetres";
    EXPECT_NEAR(mView->GetFzg(1)->GetOrigin().y, before.y, 1e-6);
    EXPECT_EQ(mView->GetFzg(0)->GetOrigin().x, other.x) << "the other vehicle stays";
}

TEST_F(KolliProgram, TheBasicsDialogShowsTheStartValuesTheCollisionViewWrote)
{
    // A drag of a body writes the vehicle's start values and refreshes the open basics dialog: it must take the new
    // values first, or it shows the old ones and a later change in it writes them back over the drag.
    Open(GiveSideImpact);
    CSimuBasDlg* dlg = CSimuBasDlg::CreateOrShow(&Data(), 1);
    ASSERT_NE(dlg, nullptr);
    mApp->PumpMessages();
    ASSERT_TRUE(dlg->IsWindowVisible());
    Data().mSimuBasis[CKesData::SimuX][1] += 2.0;
    Data().mSimuBasis[CKesData::SimuGierWinkel][1] = 75.0;
    mView->UpdateSimBasDlg();
    EXPECT_EQ(dlg->GetWerte()[CKesData::SimuX], Data().mSimuBasis[CKesData::SimuX][1]);
    EXPECT_EQ(dlg->GetWerte()[CKesData::SimuGierWinkel], 75.0);
    dlg->DestroyWindow();
}
} // namespace KolliTest
