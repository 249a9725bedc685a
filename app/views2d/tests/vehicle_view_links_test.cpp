// The vehicle dialogs' link to the movie view of the active document: the vehicles it hands out, mirroring, the
// removal of a vehicle's trailers; without a 3D view nothing reaches the 3D scene.
#include "movie_fixture.h"

#include "app/views2d/vehicle_view_links.h"
#include "app/views2d/view3d_services.h"
#include "platform/kesmv/mv_trailer.h"

namespace MovieTest
{
namespace
{
class Recorder : public View3D::IObserver
{
public:
    void Called(const View3D::Call& call) override { mCalls.push_back(call); }
    std::vector<View3D::Call> mCalls;
};
} // namespace

TEST_F(MovieProgram, VehicleLinksReachTheActiveMovieView)
{
    Open([](CKesData&) {});
    CMovieVehicleViews links;
    EXPECT_TRUE(links.HasMovieView());
    EXPECT_FALSE(links.Has3DView());
    CMvFzg* fzg = links.GetMovieFzg(2);
    ASSERT_NE(fzg, nullptr);
    EXPECT_EQ(fzg, mView->GetFzg(2));

    // The movie view mirrors a vehicle in its data: the outline's reference point and contour.
    Data().KfzDat(2).mUmrissUrsprungY = 0.3;
    links.MirrorMovieObject(fzg, 0.0, -1.0);
    EXPECT_EQ(Data().KfzDat(2).mUmrissUrsprungY, -0.3);
    EXPECT_EQ(Data().KfzDat(2).mUmrissUrsprungX, 0.0);

    auto* trailer = new CMvTrailer(&Data(), 2, "Anhänger", true);
    ASSERT_TRUE(mView->GetMvList()->Add(trailer));
    ASSERT_TRUE(trailer->SetParent(fzg));
    const int children = fzg->GetChildCount();
    links.RemoveMovieTrailers(2);
    EXPECT_EQ(fzg->GetChildCount(), children - 1);
    EXPECT_FALSE(mView->GetMvList()->Contains(trailer));

    Recorder recorder;
    View3D::SetObserver(&recorder);
    links.Update3DTwoWheeler(2);
    View3D::SetObserver(nullptr);
    EXPECT_TRUE(recorder.mCalls.empty()) << "no 3D view is open";
}
} // namespace MovieTest
