// The simulation diagrams of the collision run: the command opens the diagram view of the document beside the
// collision view and fills its curves by a silent recorded run; the picture shows each vehicle's curves in its
// colour inside the diagrams' limits (checked at known pixels and against a small reference beside this file;
// KES_UPDATE_PICTURES=1 rewrites it, look at it before committing); the run's time moves the diagrams' time mark.
#include "kolli_fixture.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/simu_dia_frame.h"
#include "platform/kesxtra/simul_kurven.h"
#include "platform/kesxtra/simul_view.h"
#include "testing/desktop/png_pixels.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace KolliTest;
using TestSupport::PngPixels;

// Takes down the vehicle times announced to the document's windows (the run's own time goes to every vehicle, -1).
class ZeitZeuge : public CWnd
{
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == UM_KOLLI_TIME_CHANGED && static_cast<int>(wParam) >= 0)
        {
            mFzg.emplace_back(static_cast<int>(wParam), static_cast<uint32_t>(lParam));
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    std::vector<std::pair<int, uint32_t>> mFzg;
};

class KolliSimulDia : public KolliProgram
{
protected:
    void SetUp() override
    {
        KolliProgram::SetUp();
        Open(GiveSideImpact);
        // Added after the collision document is open, so that File New still finds one template.
        mApp->AddDocTemplate(new CMultiDocTemplate(IDR_SIMULATIONSDIAGRAMME, RUNTIME_CLASS(CKolliDoc),
                                                   RUNTIME_CLASS(CSimuDiaFrame), RUNTIME_CLASS(CSimulView)));
    }

    void TearDown() override
    {
        KolliProgram::TearDown();
        SimulKurven.SetDatenQuelle(nullptr);
    }

    // Runs the command and answers the diagram view it opened.
    CSimulView* OpenDiagrams()
    {
        mView->SendMessage(WM_COMMAND, ID_KOLLI_SIMULDIA, 0);
        mApp->PumpMessages();
        POSITION pos = mDoc->GetFirstViewPosition();
        while (pos != nullptr)
        {
            if (auto* view = DYNAMIC_DOWNCAST(CSimulView, mDoc->GetNextView(pos)))
            {
                return view;
            }
        }
        return nullptr;
    }

    static int ViewCount(CDocument* doc)
    {
        int n = 0;
        POSITION pos = doc->GetFirstViewPosition();
        while (pos != nullptr)
        {
            n += doc->GetNextView(pos)->IsKindOf(RUNTIME_CLASS(CSimulView)) ? 1 : 0;
        }
        return n;
    }

    TestSupport::TemporaryFolder mFolder;
};

TEST_F(KolliSimulDia, TheCommandOpensTheDiagramsOnTheRecordedRun)
{
    EXPECT_FALSE(SimulKurven.IsOpen());
    CSimulView* view = OpenDiagrams();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(SimulKurven.IsOpen());
    EXPECT_EQ(SimulKurven.GetDatenQuelle(), &Kolli().mSim);
    EXPECT_TRUE(view->ZeigtKurven());
    const struct
    {
        double max;
        double min;
    } limits[] = {{100.0, -100.0}, {180.0, -180.0}, {180.0, -180.0}, {10000.0, 0.0}, {10000.0, 0.0}, {10000.0, 0.0}};
    for (int k = 0; k < CSimulKurven::kDiagramme; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(SimulKurven.GetAchse(k).mMax, limits[k].max);
        EXPECT_EQ(SimulKurven.GetAchse(k).mMin, limits[k].min);
    }
    // Both vehicles recorded from the collision until they rest; the other fourteen not at all.
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const auto& kurve = Kolli().mSim.GetAufzeichnung(i);
        ASSERT_GT(kurve.size(), 100u);
        EXPECT_LE(kurve.front().mZeit, 0.002);
        EXPECT_EQ(kurve.back().mV, 0.0);
        EXPECT_NEAR(kurve[1].mV, Kolli().m_Kollisionen.front().mTeil[Kolli().m_Kollisionen.front().GetFzg_i(i)].mVNach,
                    0.05);
    }
    EXPECT_TRUE(Kolli().mSim.GetAufzeichnung(2).empty());
    EXPECT_FALSE(Kolli().m_bAufzeichnung) << "recording only for the command's run";
    // A second command activates the open view instead of opening another.
    EXPECT_EQ(OpenDiagrams(), view);
    EXPECT_EQ(ViewCount(mDoc), 1);
}

TEST_F(KolliSimulDia, PictureShowsEachVehiclesCurvesInItsColour)
{
    CSimulView* view = OpenDiagrams();
    ASSERT_NE(view, nullptr);
    view->GetParentFrame()->MoveWindow(0, 0, 640, 520);
    mApp->PumpMessages();
    const char* keep = std::getenv("KES_SIMULDIA_PNG");
    const std::string file = keep ? std::string(keep) : mFolder.Path("simuldia.png");
    ASSERT_TRUE(view->RenderToPng(file.c_str()));
    const PngPixels png(file);
    ASSERT_TRUE(png.IsValid());
    CRect client;
    view->GetClientRect(&client);
    ASSERT_EQ(png.Width(), client.Width());
    // The frames are black; the zero line of the signed diagrams is grey where no curve crosses it.
    const CRect first = CSimulView::DiagrammRect(0, client);
    EXPECT_EQ(png.At(first.right, first.top + first.Height() / 3), RGB(0, 0, 0));
    EXPECT_EQ(png.At(first.left + first.Width() / 3, first.bottom), RGB(0, 0, 0));
    const int zero = view->Punkt(2, 0.0, 0.0, client).y;
    const CRect third = CSimulView::DiagrammRect(2, client);
    int grey = 0;
    for (int x = third.left + 1; x < third.right; ++x)
    {
        grey += png.At(x, zero) == RGB(210, 210, 210) ? 1 : 0;
    }
    EXPECT_GT(grey, third.Width() / 2);
    // The legend names both vehicles in their colours, in vehicle order.
    for (int i = 0; i < 2; ++i)
    {
        const CPoint p = CSimulView::LegendePunkt(i, client);
        EXPECT_TRUE(png.ShowsNear(p.x, p.y, Data().GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(i)), 0)) << i;
    }
    EXPECT_EQ(png.At(CSimulView::LegendePunkt(2, client).x, CSimulView::LegendePunkt(2, client).y), RGB(255, 255, 255))
        << "no third entry";
    // Every 25th recorded sample of both vehicles lies on its curve in every diagram (vehicle 2 is drawn over
    // vehicle 1: where their curves meet, vehicle 1's is not checked).
    std::vector<CPoint> drawnOver;
    for (int i = 1; i >= 0; --i)
    {
        const COLORREF colour = Data().GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(i));
        const auto& kurve = Kolli().mSim.GetAufzeichnung(i);
        for (int k = 0; k < CSimulKurven::kDiagramme; ++k)
        {
            for (size_t n = 0; n < kurve.size(); ++n)
            {
                const CPoint p = view->Punkt(k, kurve[n].mZeit, CSimulKurven::Wert(k, kurve[n]), client);
                if (i == 1)
                {
                    drawnOver.push_back(p);
                }
                const auto near = [&p](const CPoint& q)
                { return std::abs(q.x - p.x) <= 3 && std::abs(q.y - p.y) <= 3; };
                if (n % 25 == 0 && (i == 1 || std::none_of(drawnOver.begin(), drawnOver.end(), near)))
                {
                    EXPECT_TRUE(png.ShowsNear(p.x, p.y, colour, 1))
                        << "vehicle " << i << ", diagram " << k << ", sample " << n << " at " << p.x << ", " << p.y;
                }
            }
        }
    }
}

TEST_F(KolliSimulDia, PictureMatchesItsReference)
{
    CSimulView* view = OpenDiagrams();
    ASSERT_NE(view, nullptr);
    view->GetParentFrame()->MoveWindow(0, 0, 360, 300);
    mApp->PumpMessages();
    const std::string rendered = mFolder.Path("simuldia_small.png");
    ASSERT_TRUE(view->RenderToPng(rendered.c_str()));
    const std::string reference = std::string(KOLLI_TEST_PICTURES) + "/simul_dia.png";
    if (std::getenv("KES_UPDATE_PICTURES"))
    {
        TestSupport::WriteWholeBytes(reference, TestSupport::ReadWholeBytes(rendered));
    }
    EXPECT_LT(TestSupport::DifferingShare(rendered, reference), 0.01)
        << "compare " << rendered << " with " << reference;
}

TEST_F(KolliSimulDia, EachVehiclesTimeIsAnnouncedWhileTheDiagramsAreOpenAndMarked)
{
    ZeitZeuge zeuge;
    ASSERT_TRUE(zeuge.CreateEx(0, "Static", "", WS_CHILD, CRect(0, 0, 1, 1), mFrame, 4712));
    Data().RegisterBroadcastWnd(&zeuge);
    mView->UpdateVehicleAtTime(0.25, 0);
    mApp->PumpMessages();
    EXPECT_TRUE(zeuge.mFzg.empty()) << "no diagram, no vehicle's time";
    CSimulView* view = OpenDiagrams();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetMarke(), mView->m_tAkt) << "the mark starts where the collision view stands";
    zeuge.mFzg.clear();
    mView->UpdateVehicleAtTime(0.5, 1);
    mApp->PumpMessages();
    EXPECT_EQ(zeuge.mFzg, (std::vector<std::pair<int, uint32_t>>{{1, 500}}));
    EXPECT_DOUBLE_EQ(view->GetMarke(), 0.5);
    Data().UnregisterBroadcastWnd(&zeuge);
    zeuge.DestroyWindow();
    // The mark crosses every diagram at 0.5 s, drawn over the curves.
    const std::string file = mFolder.Path("mark.png");
    ASSERT_TRUE(view->RenderToPng(file.c_str()));
    const PngPixels png(file);
    CRect client;
    view->GetClientRect(&client);
    for (int k = 0; k < CSimulKurven::kDiagramme; ++k)
    {
        SCOPED_TRACE(k);
        const CRect r = CSimulView::DiagrammRect(k, client);
        const int x = view->Punkt(k, 0.5, 0.0, client).x;
        EXPECT_EQ(png.At(x, r.top + r.Height() / 2), CSimulView::kMarkeFarbe);
    }
}

TEST_F(KolliSimulDia, ClosingTheCollisionViewLeavesTheDiagramsEmpty)
{
    CSimulView* view = OpenDiagrams();
    ASSERT_NE(view, nullptr);
    mFrame->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    mView = nullptr;
    EXPECT_EQ(SimulKurven.GetDatenQuelle(), nullptr);
    EXPECT_FALSE(view->ZeigtKurven());
    EXPECT_EQ(view->GetZeitEnde(), 1.0);
    const std::string file = mFolder.Path("empty.png");
    EXPECT_TRUE(view->RenderToPng(file.c_str()));
}
} // namespace
