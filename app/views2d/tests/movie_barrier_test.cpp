// The barrier method's objects in the movie view: shown, edited by the user, read back and stored with the
// document's scene.
#include "barrier_rows.h"
#include "movie_fixture.h"

#include "platform/basilo/directories.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_rectangle.h"
#include "testing/desktop/stored_bytes.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
using namespace MovieTest;

// A DXF drawing of lines through the points, closed.
std::string Drawing(std::initializer_list<MvPoint> points)
{
    std::string dxf = "0\nSECTION\n2\nENTITIES\n";
    const std::vector<MvPoint> p(points);
    for (size_t i = 0; i < p.size(); ++i)
    {
        const MvPoint& a = p[i];
        const MvPoint& b = p[(i + 1) % p.size()];
        dxf += "0\nLINE\n8\n0\n10\n" + std::to_string(a.x) + "\n20\n" + std::to_string(a.y) + "\n11\n" +
               std::to_string(b.x) + "\n21\n" + std::to_string(b.y) + "\n";
    }
    return dxf + "0\nENDSEC\n0\nEOF\n";
}

class MovieBarrier : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        // The installation's drawings: a person standing off its drawing's origin, and a bicycle.
        mRoot = std::filesystem::path(testing::TempDir()) / ("barrier_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mRoot / "Res" / "Grafikobjekte");
        std::ofstream(mRoot / "Res" / "Grafikobjekte" / "Person.dxf")
            << Drawing({{10, 5}, {70, 5}, {70, 185}, {40, 200}, {10, 185}});
        std::ofstream(mRoot / "Res" / "Grafikobjekte" / "Fahrrad.dxf")
            << Drawing({{-90, 0}, {90, 0}, {90, 60}, {30, 100}, {-90, 60}});
        SetProgramFolder(CString(mRoot.string().c_str()));
        Open([](CKesData&) {});
    }
    void TearDown() override
    {
        MovieProgram::TearDown();
        SetProgramFolder(CString());
        std::filesystem::remove_all(mRoot);
    }

    using Placed = BarrierTest::Placed;
    void ShowAll(const std::vector<Placed>& rows, bool neu)
    {
        for (const Placed& r : rows)
        {
            switch (r.type)
            {
            case CMovieView::SchrkFzg:
                mView->ShowSchrkFzgPos(1, r.pos, r.rot, neu);
                break;
            case CMovieView::SchrkKol:
                mView->ShowSchrkKolPos(r.pos, r.rot, r.size.x, r.size.y, neu);
                break;
            case CMovieView::SchrkPerson:
                mView->ShowSchrkPersonenPos(r.pos, r.rot, r.size.x, r.size.y, 2, neu);
                break;
            case CMovieView::SchrkFahrrad:
                mView->ShowSchrkFahrradPos(r.pos, r.rot, r.size.x, r.size.y, 3, neu);
                break;
            case CMovieView::SchrkGesSplitter:
                mView->ShowSchrkGesSplitterPos(r.pos, r.rot, r.size.x, r.size.y, neu);
                break;
            default:
                mView->ShowSchrkHauptSplitterPos(r.pos, r.rot, r.size.x, r.size.y, neu);
                break;
            }
        }
    }

    const std::vector<Placed> mRows = BarrierTest::Rows();
    std::filesystem::path mRoot;
};

TEST_F(MovieBarrier, EachObjectReadsBackTheCornerTurnAndSizeItWasShownWith)
{
    ShowAll(mRows, true);
    for (const Placed& r : mRows)
    {
        SCOPED_TRACE(r.what);
        MvPoint pos, size{-1, -1};
        double rot = 0;
        ASSERT_TRUE(mView->GetSchrkObjectDaten(r.type, pos, rot, size));
        EXPECT_NEAR(pos.x, r.pos.x, 1e-9);
        EXPECT_NEAR(pos.y, r.pos.y, 1e-9);
        EXPECT_NEAR(rot, r.rot, 1e-12);
        if (r.type == CMovieView::SchrkFzg)
        {
            EXPECT_EQ(size.x, -1.0) << "the vehicle has no size";
            continue;
        }
        EXPECT_NEAR(size.x, r.size.x, 1e-9);
        EXPECT_NEAR(size.y, r.size.y, 1e-9);
    }
    // The bicycle is drawn mirrored, about the middle of its box; reading it does not change it.
    int at = 0;
    CMvObject* bicycle = nullptr;
    while (CMvObject* o = mView->GetMvList()->GetNextKindOf(at, RUNTIME_CLASS(CBaum)))
    {
        bicycle = static_cast<CBaum*>(o)->GetKind() == CBaum::KindFahrrad ? o : bicycle;
    }
    ASSERT_NE(bicycle, nullptr);
    EXPECT_LT(bicycle->GetScale().x, 0.0);
    const CMvTransf before = bicycle->GetTransf();
    MvPoint pos, size;
    double rot = 0;
    mView->GetSchrkObjectDaten(CMovieView::SchrkFahrrad, pos, rot, size);
    EXPECT_TRUE(bicycle->GetTransf() == before);
}

TEST_F(MovieBarrier, AShownObjectIsSelectedWithItsRotationHandle)
{
    for (const Placed& r : mRows)
    {
        SCOPED_TRACE(r.what);
        ShowAll({r}, true);
        CMvObject* shown = mView->GetSingleSelection();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(mView->GetRotationHandleObj(), shown);
    }
}

TEST_F(MovieBarrier, ObjectsRoundTripThroughTheStoredScene)
{
    ShowAll(mRows, true);
    CMvList loaded(1);
    TestSupport::RoundTrip(*mView->GetMvList(), loaded);
    ASSERT_EQ(loaded.GetCount(), mView->GetMvList()->GetCount());
    int found = 0;
    for (int i = 0; i < loaded.GetCount(); ++i)
    {
        const CMvObject* copy = loaded.GetAt(i);
        const CMvObject* original = mView->GetMvList()->GetAt(i);
        if (std::string(copy->GetName()).find("Schrankenverfahren") == std::string::npos)
        {
            continue;
        }
        ++found;
        SCOPED_TRACE(std::string(copy->GetName()));
        EXPECT_EQ(std::string(copy->GetName()), std::string(original->GetName()));
        EXPECT_TRUE(copy->GetTransf() == original->GetTransf());
        EXPECT_EQ(copy->GetWorkMode(), original->GetWorkMode());
        if (const auto* rect = dynamic_cast<const CMvRectangle*>(copy))
        {
            EXPECT_EQ(rect->GetDrawShape(), CMvRectangle::ShapeBox);
            EXPECT_TRUE(rect->GetShapeSize() == static_cast<const CMvRectangle*>(original)->GetShapeSize());
        }
        if (const auto* drawing = dynamic_cast<const CBaum*>(copy))
        {
            const auto* own = static_cast<const CBaum*>(original);
            EXPECT_EQ(drawing->GetKind(), own->GetKind());
            EXPECT_TRUE(drawing->GetCenterPt() == own->GetCenterPt());
            EXPECT_TRUE(drawing->GetPath() == own->GetPath());
        }
        if (const auto* fzg = dynamic_cast<const CMvDummyFzg*>(copy))
        {
            EXPECT_EQ(fzg->GetFzgNr(), 1);
            EXPECT_TRUE(fzg->GetUmriss() == static_cast<const CMvDummyFzg*>(original)->GetUmriss());
        }
    }
    EXPECT_EQ(found, 6);
}

TEST_F(MovieBarrier, ShowingAgainKeepsTheUsersEditsAndANewOneReplaces)
{
    ShowAll({mRows[1]}, true);
    MvPoint pos, size;
    double rot = 0;
    // The user drags the collision position; the dialog hides it and shows it again.
    ASSERT_TRUE(mView->GetSchrkObjectDaten(CMovieView::SchrkKol, pos, rot, size));
    CMvObject* kol = mView->GetSingleSelection();
    ASSERT_NE(kol, nullptr);
    mView->MoveObject(kol, MvPoint{50, 0});
    kol->SetWorkMode(0x3F);
    kol->SetVisible(FALSE);
    mView->ShowSchrkKolPos(MvPoint{0, 0}, 0.0, 1.0, 1.0, false);
    EXPECT_TRUE(kol->IsVisible());
    ASSERT_TRUE(mView->GetSchrkObjectDaten(CMovieView::SchrkKol, pos, rot, size));
    EXPECT_NEAR(pos.x, 350.0, 1e-9) << "where the user left it";

    const int count = mView->GetMvList()->GetCount();
    mView->ShowSchrkKolPos(MvPoint{0, 0}, 0.0, 1.0, 1.0, true);
    EXPECT_EQ(mView->GetMvList()->GetCount(), count) << "the old one went";
    ASSERT_TRUE(mView->GetSchrkObjectDaten(CMovieView::SchrkKol, pos, rot, size));
    EXPECT_EQ(pos.x, 0.0);

    // Not shown before: showing without `neu` builds it, visible.
    mView->ShowSchrkGesSplitterPos(MvPoint{10, 20}, 0.0, 2.0, 1.0, false);
    EXPECT_TRUE(mView->GetSchrkObjectDaten(CMovieView::SchrkGesSplitter, pos, rot, size));
    EXPECT_TRUE(mView->GetSingleSelection()->IsVisible());

    mView->HideSchrkObjekt(9);
    EXPECT_EQ(mView->GetMvList()->GetCount(), count + 1) << "an unknown type only redraws";
    mView->HideSchrkObjekt(CMovieView::SchrkKol);
    EXPECT_FALSE(mView->GetSchrkObjectDaten(CMovieView::SchrkKol, pos, rot, size));
    EXPECT_FALSE(mView->GetSchrkObjectDaten(-1, pos, rot, size));
}

TEST_F(MovieBarrier, AnObjectTheUserDeletesIsBuiltAnewByTheNextShow)
{
    for (const auto& r : mRows)
    {
        MvPoint pos, size;
        double rot = 0;
        ShowAll({r}, true);
        CMvObject* shown = mView->GetSingleSelection();
        ASSERT_NE(shown, nullptr);
        // The Delete key on the selected object: the object goes, and the method no longer holds it.
        ASSERT_TRUE(mView->DeleteRequest(shown)) << r.type;
        EXPECT_FALSE(mView->GetSchrkObjectDaten(r.type, pos, rot, size)) << r.type;
        ShowAll({r}, false);
        EXPECT_TRUE(mView->GetSchrkObjectDaten(r.type, pos, rot, size)) << r.type;
    }
}

TEST_F(MovieBarrier, ADrawingWithoutHeightKeepsScaleOneAcrossIt)
{
    std::ofstream(mRoot / "Res" / "Grafikobjekte" / "Person.dxf") << Drawing({{0, 50}, {80, 50}});
    mView->ShowSchrkPersonenPos(MvPoint{0, 0}, 0.0, 1.6, 0.5, 0, true);
    CMvObject* person = mView->GetSingleSelection();
    ASSERT_NE(person, nullptr);
    EXPECT_DOUBLE_EQ(person->GetScale().x, 2.0) << "80 cm of drawing to 1.6 m";
    EXPECT_DOUBLE_EQ(person->GetScale().y, 1.0);
}
} // namespace
