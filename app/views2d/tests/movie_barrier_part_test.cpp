// The barrier method's objects on their own: a plain scene view over a list with a grid, no document, no movie.
#include "app/views2d/movie_barrier.h"

#include "barrier_rows.h"

#include "platform/basilo/directories.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

class BarrierObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The installation's drawings: a box-shaped person off its drawing's origin and a bicycle around it.
        mRoot = std::filesystem::path(testing::TempDir()) / ("barrier_part_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mRoot / "Res" / "Grafikobjekte");
        std::ofstream(mRoot / "Res" / "Grafikobjekte" / "Person.dxf") << Box(10, 5, 70, 185);
        std::ofstream(mRoot / "Res" / "Grafikobjekte" / "Fahrrad.dxf") << Box(-90, 0, 90, 100);
        SetProgramFolder(CString(mRoot.string().c_str()));
        mView.SetMvList(&mList);
        mView.InitialUpdate();
        mGrid = new CMvGrid(nullptr, "Hintergrund");
        mGrid->SetParent(mList.GetRoot());
        mList.Add(mGrid);
    }
    void TearDown() override
    {
        SetProgramFolder(CString());
        std::filesystem::remove_all(mRoot);
    }

    // A DXF drawing of the rectangle's four edges.
    static std::string Box(double x0, double y0, double x1, double y1)
    {
        const double p[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        std::string dxf = "0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < 4; ++i)
        {
            dxf += "0\nLINE\n8\n0\n10\n" + std::to_string(p[i][0]) + "\n20\n" + std::to_string(p[i][1]) + "\n11\n" +
                   std::to_string(p[i + 1][0]) + "\n21\n" + std::to_string(p[i + 1][1]) + "\n";
        }
        return dxf + "0\nENDSEC\n0\nEOF\n";
    }

    void Show(int type, MvPoint pos, double rot, MvPoint size, bool neu)
    {
        switch (type)
        {
        case CMovieBarrier::Fzg:
            mBarrier.ShowFzgPos(1, pos, rot, neu);
            break;
        case CMovieBarrier::Kol:
            mBarrier.ShowKolPos(pos, rot, size.x, size.y, neu);
            break;
        case CMovieBarrier::Person:
            mBarrier.ShowPersonenPos(pos, rot, size.x, size.y, 2, neu);
            break;
        case CMovieBarrier::Fahrrad:
            mBarrier.ShowFahrradPos(pos, rot, size.x, size.y, 3, neu);
            break;
        case CMovieBarrier::GesSplitter:
            mBarrier.ShowGesSplitterPos(pos, rot, size.x, size.y, neu);
            break;
        default:
            mBarrier.ShowHauptSplitterPos(pos, rot, size.x, size.y, neu);
            break;
        }
    }

    using Placed = BarrierTest::Placed;
    const std::vector<Placed> mRows = BarrierTest::Rows();

    std::filesystem::path mRoot;
    CMvList mList{1};
    CMvView mView;
    CMvGrid* mGrid = nullptr;
    CMovieBarrier mBarrier{mView};
};

TEST_F(BarrierObjects, EachObjectHangsUnderTheGridSelectedAndReadsBackItsCornerTurnAndSize)
{
    for (const Placed& r : mRows)
    {
        SCOPED_TRACE(r.what);
        Show(r.type, r.pos, r.rot, r.size, true);
        CMvObject* shown = mBarrier.Object(r.type);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetParent(), mGrid);
        EXPECT_EQ(mView.GetSingleSelection(), shown);
        EXPECT_EQ(mView.GetRotationHandleObj(), shown);
        const CMvTransf before = shown->GetTransf();
        MvPoint pos, size{-1, -1};
        double rot = 0;
        ASSERT_TRUE(mBarrier.GetDaten(r.type, pos, rot, size));
        EXPECT_NEAR(pos.x, r.pos.x, 1e-9);
        EXPECT_NEAR(pos.y, r.pos.y, 1e-9);
        EXPECT_NEAR(rot, r.rot, 1e-12);
        EXPECT_TRUE(shown->GetTransf() == before) << "reading leaves the object as it was";
        if (r.type == CMovieBarrier::Fzg)
        {
            EXPECT_EQ(size.x, -1.0) << "the vehicle has no size";
            continue;
        }
        EXPECT_NEAR(size.x, r.size.x, 1e-9);
        EXPECT_NEAR(size.y, r.size.y, 1e-9);
    }
    EXPECT_LT(mBarrier.Object(CMovieBarrier::Fahrrad)->GetScale().x, 0.0);
}

TEST_F(BarrierObjects, ANewObjectReplacesTheOldAndHideTakesItWithItsChildren)
{
    for (const Placed& r : mRows)
    {
        SCOPED_TRACE(r.what);
        const int before = mList.GetCount();
        Show(r.type, r.pos, r.rot, r.size, true);
        const int shown = mList.GetCount();
        ASSERT_GT(shown, before);
        CMvObject* first = mBarrier.Object(r.type);
        // Hidden by the dialog and shown again without `neu`: the same object, visible, where it was.
        first->SetWorkMode(0x3F);
        first->SetVisible(FALSE);
        Show(r.type, MvPoint{0, 0}, 0.0, r.size, false);
        EXPECT_EQ(mBarrier.Object(r.type), first);
        EXPECT_TRUE(first->IsVisible());
        EXPECT_EQ(mList.GetCount(), shown);
        // A new one takes the old one's place in the list.
        Show(r.type, MvPoint{10, 10}, 0.0, r.size, true);
        EXPECT_EQ(mList.GetCount(), shown);
        mBarrier.Hide(r.type);
        EXPECT_EQ(mBarrier.Object(r.type), nullptr);
        EXPECT_EQ(mList.GetCount(), before);
        MvPoint pos, size;
        double rot = 0;
        EXPECT_FALSE(mBarrier.GetDaten(r.type, pos, rot, size));
    }
    for (int unknown : {-1, 6})
    {
        EXPECT_EQ(mBarrier.Object(unknown), nullptr);
        mBarrier.Hide(unknown);
    }
}

TEST(MirrorPlacement, ADrawingStaysWhereItStoodAndOtherObjectsTurnAboutTheirOrigin)
{
    CMvRectangle rect(nullptr, "Rechteck");
    rect.SetShape(CMvRectangle::ShapeBox, 1.0, 1.0);
    rect.SetOrigin(MvPoint{100, 50});
    MirrorPlacement(&rect, -1.0, 0.0);
    EXPECT_EQ(rect.GetScale().x, -1.0);
    EXPECT_EQ(rect.GetScale().y, 1.0);
    EXPECT_TRUE(rect.GetOrigin() == (MvPoint{100, 50}));

    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "mirror_drawing.dxf";
    std::ofstream(file)
        << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n100\n20\n0\n11\n300\n21\n40\n0\nENDSEC\n0\nEOF\n";
    CBaum drawing(CBaum::KindPerson, nullptr, "Zeichnung", file.string().c_str());
    const MvRect box = drawing.GetMaxRect();
    ASSERT_FALSE(box.IsEmpty());
    const MvPoint middle{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
    const MvPoint before = drawing.GetTransf().DirectTransf(middle);
    MirrorPlacement(&drawing, 0.0, -1.0);
    EXPECT_EQ(drawing.GetScale().y, -1.0);
    const MvPoint after = drawing.GetTransf().DirectTransf(middle);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    std::filesystem::remove(file);

    MirrorPlacement(nullptr, -1.0, -1.0);
}

} // namespace
