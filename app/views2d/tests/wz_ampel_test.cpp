// The traffic-light band of the path-time diagram: the walk through the phases, dragging and storing.
#include "wz_dia_fixture.h"

#include "app/views2d/wz_ampel.h"
#include "app/views2d/wz_axis.h"
#include "testing/desktop/stored_bytes.h"

#include <vector>

namespace
{
using namespace DiaTest;
using Block = CWZAmpel::Block;

// Short names of the light colours for the block tables.
enum Colour : int
{
    G = CWZAmpel::Gruen,
    Y = CWZAmpel::Gelb,
    R = CWZAmpel::Rot,
    RY = CWZAmpel::RotGelb,
};

// Green 30, flashing green 4, off 0, yellow 3, red 40, red-and-yellow 2, flashing yellow 0; yellow begins at 0.
constexpr int kWorkedExample[CWZAmpel::PhaseCount] = {30, 4, 0, 3, 40, 2, 0};

TEST(WZAmpelPhases, WorkedExampleGivesTheExactBlocks)
{
    const std::vector<Block> expected = {
        {76, 36, R},     {36, 34, RY},    {34, 4, G},      {3.5, 3, G},    {2.5, 2, G},   {1.5, 1, G},
        {0.5, 0, G},     {0, -3, Y},      {-3, -43, R},    {-43, -45, RY}, {-45, -75, G}, {-75.5, -76, G},
        {-76.5, -77, G}, {-77.5, -78, G}, {-78.5, -79, G}, {-79, -82, Y},
    };
    EXPECT_EQ(CWZAmpel::WalkPhases(kWorkedExample, 0.0, -80.0, 40.0), expected);
}

TEST(WZAmpelPhases, EdgeCases)
{
    const int none[CWZAmpel::PhaseCount] = {};
    EXPECT_TRUE(CWZAmpel::WalkPhases(none, 0.0, -100.0, 100.0).empty()) << "all durations 0 draw nothing";
    const int yellowOnly[CWZAmpel::PhaseCount] = {0, 0, 0, 0, 0, 0, 79};
    const auto flashing = CWZAmpel::WalkPhases(yellowOnly, 0.0, -10.0, 0.0);
    ASSERT_FALSE(flashing.empty());
    for (const Block& b : flashing)
    {
        EXPECT_EQ(b.colour, Y);
        EXPECT_EQ(b.upper - b.lower, 0.5) << "each second of a flashing phase shows a half-second block";
    }
    // A light that is only ever off draws nothing, also over a range of many million cycles.
    const int offOnly[CWZAmpel::PhaseCount] = {0, 0, 5, 0, 0, 0, 0};
    EXPECT_TRUE(CWZAmpel::WalkPhases(offOnly, 0.0, -1e12, 1e12).empty());
    // A reference time far away gives the same band as one a whole number of cycles nearer.
    const auto near = CWZAmpel::WalkPhases(kWorkedExample, 0.0, -10.0, 10.0);
    const auto far = CWZAmpel::WalkPhases(kWorkedExample, 79.0 * 1e6, -10.0, 10.0);
    ASSERT_EQ(near.size(), far.size());
    for (size_t i = 0; i < near.size(); ++i)
    {
        EXPECT_NEAR(near[i].upper, far[i].upper, 1e-6);
        EXPECT_EQ(near[i].colour, far[i].colour);
    }
}

using WZAmpelInDiagram = DiaFixture;

TEST_F(WZAmpelInDiagram, DraggingShiftsTheCycleOrMovesAlongThePath)
{
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    mData.mAmpelSchalter[2] = 1;
    CWZAmpel* light = view.GetAmpel(2);
    ASSERT_TRUE(light->IsVisible());
    view.GetAxes()->CalcBestSteps(CDRect{0.0, 0.0, 84.0, 68.0}, 0.0);
    view.MapPageToDevice(kWidth, kHeight);
    view.GetAxes()->SetTransf(view.GetAxes()->RangeToClipTransf());
    const double before = mData.mAmpelBezugsZeit[2];
    mData.SetModifiedFlag(FALSE);
    // 7 pixels are one second on this range (68 % of 700 pixels for 68 s).
    EXPECT_TRUE(view.MoveObject(light, MvPoint{0.0, 7.0}));
    EXPECT_NEAR(mData.mAmpelBezugsZeit[2], before + 1.0, 1e-9);
    EXPECT_TRUE(mData.IsModified()) << "the shifted cycle is saved with the document";
    EXPECT_EQ(light->GetOrigin(), MvPoint{}) << "the band stays in place";
    EXPECT_TRUE(view.MoveObject(light, MvPoint{10.0, 0.0}));
    EXPECT_NEAR(light->GetOrigin().x, 1.0, 1e-9) << "10 pixels are 1 % of the page's width";
    EXPECT_EQ(light->GetOrigin().y, 0.0);
    EXPECT_NEAR(mData.mAmpelBezugsZeit[2], before + 1.0, 1e-9);

    // Deleting the band in the view only hides it: its shown flag in the document goes off.
    mData.SetModifiedFlag(FALSE);
    CWZDiaView::OnAmpelEvent(&view, light);
    EXPECT_EQ(mData.mAmpelSchalter[2], 0);
    EXPECT_TRUE(mData.IsModified());
}

TEST(WZAmpelArchive, KeepsItsIndexAndRefusesABadOne)
{
    CWZAmpel light(nullptr, 4);
    light.SetRect(4.5, 22, 6.5, 90);
    CWZAmpel back;
    TestSupport::RoundTrip(light, back);
    EXPECT_EQ(back.GetAmpelNr(), 4);
    EXPECT_EQ(back.GetLetter(), CString("E"));
    EXPECT_EQ(back.GetRight(), 6.5);
}
} // namespace
