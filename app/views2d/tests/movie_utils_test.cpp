// Small operations of the movie view that other windows call on it: mirroring a vehicle's outline, the visibility
// of hidden line objects, the background raster and the wheel places handed to the 3D view.
#include "movie_fixture.h"

#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_wheel.h"

namespace
{
using namespace MovieTest;

class MovieUtils : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
    }
};

// Mirroring a vehicle scales the outline points and the outline's reference point of its vehicle data, each axis
// only for a factor that is not 0; an outline of its own (a fitted contour, here no shape of the default body)
// keeps its shape.
TEST_F(MovieUtils, MirroringAVehicleScalesTheOutlineInItsData)
{
    CKfzDaten& kfz = Data().KfzDat(0);
    for (int k = 0; k < CKfzDaten::kKonturPunkte; ++k)
    {
        kfz.mKontur[k][0] = 100.0 + k;
        kfz.mKontur[k][1] = 40.0 - 2.0 * k;
    }
    kfz.mUmrissUrsprungX = 12.0;
    kfz.mUmrissUrsprungY = 7.0;
    const struct
    {
        const char* what;
        double fx;
        double fy;
    } rows[] = {
        {"across the length axis only", -1.0, 1.0},
        {"a factor of 0 leaves its axis alone", 0.0, -1.0},
        {"both factors 0: nothing", 0.0, 0.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const CKfzDaten before = Data().KfzDat(0);
        mView->MirrorObject(mView->GetFzg(0), row.fx, row.fy);
        const CKfzDaten& after = Data().KfzDat(0);
        const double sx = row.fx != 0.0 ? row.fx : 1.0;
        const double sy = row.fy != 0.0 ? row.fy : 1.0;
        EXPECT_EQ(after.mUmrissUrsprungX, before.mUmrissUrsprungX * sx);
        EXPECT_EQ(after.mUmrissUrsprungY, before.mUmrissUrsprungY * sy);
        for (int k : {0, 17, 95})
        {
            EXPECT_EQ(after.mKontur[k][0], before.mKontur[k][0] * sx) << k;
            EXPECT_EQ(after.mKontur[k][1], before.mKontur[k][1] * sy) << k;
        }
    }
}

// The raster comes back with the style it had; the first switch-on without a remembered style takes the configured
// pattern + 1.
TEST_F(MovieUtils, RasterSwitchesOffAndBackToItsStyle)
{
    CMvGrid* grid = mView->GetGrid();
    ASSERT_NE(grid, nullptr);
    grid->SetGridStyle(CMvGrid::StyleNone);
    mView->ShowRaster(1);
    EXPECT_EQ(grid->GetGridStyle(), KesCfg.mMuster + 1);
    grid->SetGridStyle(3);
    mView->ShowRaster(0);
    EXPECT_EQ(grid->GetGridStyle(), CMvGrid::StyleNone);
    mView->ShowRaster(1);
    EXPECT_EQ(grid->GetGridStyle(), 3);
}

// The 3D wheel slots take the view's wheels in the order 3, 0, 2, 1, 5, 4, 7, 6, 9, 8, on the ground; the body's
// reference lies the loaded centre of gravity's height below its middle.
TEST_F(MovieUtils, WheelSlotsFor3DTakeTheWheelsInTheirOrder)
{
    for (int w = 0; w < CMovieView::kWheels; ++w)
    {
        ASSERT_NE(mView->GetReifen(0, w), nullptr) << w;
        mView->GetReifen(0, w)->SetOrigin(MvPoint{10.0 * w, 1.0 * w});
    }
    mView->CalcWheelPosition3D(0);
    static constexpr int kOrder[CMovieView::kWheels] = {3, 0, 2, 1, 5, 4, 7, 6, 9, 8};
    for (int i = 0; i < CMovieView::kWheels; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(mView->GetRadPos3D(0, i).x, 10.0 * kOrder[i]);
        EXPECT_EQ(mView->GetRadPos3D(0, i).y, 1.0 * kOrder[i]);
        EXPECT_EQ(mView->GetRadPos3D(0, i).z, 0.0);
    }
    EXPECT_DOUBLE_EQ(mView->GetFzgBezug3D(0).z, -100.0 * Data().KfzDat(0).mSchwerpunktBeladen[2]);
}

// A hidden line inside a vehicle stays hidden while the vehicle is switched off and shows again once the vehicle is
// on and its layer is shown; a line on a hidden layer stays hidden.
TEST_F(MovieUtils, HiddenLinesShowAgainOnlyUnderAShownVehicleOnAShownLayer)
{
    CMvFzg* fzg = mView->GetFzg(0);
    auto* line = new CMvPoly(&Data(), "Linie");
    line->SetParent(fzg);
    mView->Add(line, fzg);
    const struct
    {
        const char* what;
        int ein;
        int layer;
        int layerShown;
        bool visible;
    } rows[] = {
        {"vehicle switched off", 0, 2, 1, false},
        {"vehicle on, layer shown", 1, 2, 1, true},
        {"vehicle on, layer hidden", 1, 2, 0, false},
        {"no layer", 1, -1, 0, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Data().UPa(0).mEin = row.ein;
        Data().UPa(0).mSichtbar = row.ein;
        Data().mLayerSichtbar[2] = row.layerShown;
        fzg->SetVisible(1);
        line->SetLinienLayer(row.layer);
        line->SetVisible(0);
        mView->LinienObj_Visibility_Korrigieren();
        EXPECT_EQ(line->IsVisible() != 0, row.visible);
    }
}
} // namespace
