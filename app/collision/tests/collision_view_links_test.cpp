// The scene dialogs' link to the collision view: new start values of a vehicle place its body at once.
#include "kolli_fixture.h"

#include "app/collision/collision_view_links.h"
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
} // namespace KolliTest
