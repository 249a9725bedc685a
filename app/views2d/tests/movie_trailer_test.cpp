// Trailers in the movie: the units the vehicle data gives a vehicle, turned by the towing model as it drives round
// a bend (picture looked at, checked where the trailer's rear corners are), and gone when the data has no trailer.
#include "movie_fixture.h"

#include "platform/kesmv/mv_trailer.h"
#include "platform/kesmv/trailer_units.h"
#include "testing/desktop/png_pixels.h"
#include "testing/temporary_folder.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace MovieTest
{
TEST_F(MovieProgram, ASemiTrailerFollowsItsTractorRoundTheBend)
{
    Open(
        [](CKesData& data)
        {
            GiveStraightRun(data, 0, 36.0, 3.0);
            data.KfzDat(0).mSattelFlag = 1;
        });
    // A left bend of radius 20 m: a quarter turn after 15 m of straight road.
    CPath bend;
    bend.MoveTo(-1500.0, -2000.0);
    bend.LineTo(0.0, -2000.0);
    for (int d = 1; d <= 90; ++d)
    {
        const double a = (d - 90) * std::acos(-1.0) / 180.0;
        bend.LineTo(2000.0 * std::cos(a), 2000.0 * std::sin(a));
    }
    CFahrlinie* line = mView->GetFahrlinie(0);
    line->SetPath(bend);
    line->SetWegRelative(mView, line->GetMaxWeg());
    CMvFzg* tractor = mView->GetFzg(0);
    ASSERT_EQ(tractor->GetTrailers().size(), 1u) << "made with the scene";
    const CMvTrailer* semi = tractor->GetTrailers()[0];
    EXPECT_NEAR(semi->GetLength(), Data().KfzDat(0).mSattel[0].mLaenge * 100.0, 1e-9);
    EXPECT_NEAR(semi->GetDrawbar(), Data().KfzDat(0).mSattel[0].mFrontAbstand * 100.0, 1e-9);
    EXPECT_EQ(semi->GetDrawFgColor(), tractor->GetDrawFgColor()) << "in the vehicle's colour";
    const double heading =
        TrailerHeadings(bend, line->GetWegRelative(), TrailerUnits(Data().KfzDat(0), tractor->GetLength()))[0];
    EXPECT_NEAR(semi->GetRotation(), heading - tractor->GetRotation(), 1e-9);
    EXPECT_LT(semi->GetRotation(), -0.2) << "turning left, the trailer lags to the right";

    mView->SetViewScale(0.1);
    mView->SetViewCentre(MvPoint{500.0, -1000.0});
    const char* keep = std::getenv("KES_TRAILER_PNG");
    TestSupport::TemporaryFolder folder;
    const std::string file = keep ? std::string(keep) : folder.Path("trailer.png");
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
    const TestSupport::PngPixels png(file);
    ASSERT_TRUE(png.IsValid());
    const MvPoint corner = mView->ClientToDoc(CPoint(0, 0));
    const double rear = semi->GetDrawbar() - semi->GetLength();
    for (const double side : {-1.0, 1.0})
    {
        SCOPED_TRACE(side);
        const MvPoint p = semi->GetWorldTransf().DirectTransf(MvPoint{rear, side * semi->GetWidth() / 2.0});
        const int x = static_cast<int>(std::lround((p.x - corner.x) * 0.1));
        const int y = static_cast<int>(std::lround((corner.y - p.y) * 0.1));
        EXPECT_TRUE(png.ShowsNear(x, y, tractor->GetDrawFgColor())) << "rear corner at " << x << ", " << y;
    }

    // Without a trailer in the data the next change of the vehicle data takes the unit away.
    Data().KfzDat(0).mSattelFlag = 0;
    mView->OnGlobalGeoDatChanged(0, false);
    EXPECT_TRUE(tractor->GetTrailers().empty());
    EXPECT_FALSE(mView->GetMvList()->Contains(semi));
}
} // namespace MovieTest
