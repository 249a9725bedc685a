// The diagram objects of the scene library: axes ranges and steps, and the archive form of axes, curves, labels and
// rulers.
#include "platform/kesmv/mv_axis.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_ruler.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/mem_file.h"
#include "testing/desktop/stored_bytes.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
template <class T> std::unique_ptr<T> RoundTrip(T& object)
{
    auto back = std::make_unique<T>();
    TestSupport::RoundTrip(object, *back);
    return back;
}

TEST(MvAxis, NiceStepsCutARangeIntoFourToTenTicks)
{
    struct Row
    {
        const char* what;
        double span;
        double step;
    };
    const Row rows[] = {
        {"80 in tens", 80.0, 10.0},  {"100 in twenties", 100.0, 20.0},
        {"3.6 in halves", 3.6, 0.5}, {"0.07 in 0.01", 0.07, 0.01},
        {"nothing", 0.0, 1.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_DOUBLE_EQ(CMvAxis::NiceStep(row.span, 8.0), row.step);
    }
}

TEST(MvAxis, RangeIsOrderedWidenedAndMappedOntoTheClipRectangle)
{
    CMvAxis axes(nullptr, "Achsen");
    axes.CalcBestSteps(CDRect{40.0, 10.0, 0.0, 0.0}, 10.0);
    EXPECT_EQ(axes.GetRange(), (CDRect{-4.0, -1.0, 44.0, 11.0})) << "ordered, then 10 % on every side";
    axes.CalcBestSteps(CDRect{5.0, 2.0, 5.0, 2.0}, 0.0);
    EXPECT_EQ(axes.GetRange(), (CDRect{4.5, 1.5, 5.5, 2.5})) << "a point widens to one unit";
    axes.SetClipRect(CDRect{8.0, 22.0, 92.0, 90.0});
    axes.CalcBestSteps(CDRect{0.0, 0.0, 84.0, 6.8}, 0.0);
    const CMvTransf t = axes.RangeToClipTransf();
    const MvPoint lowLeft = t.DirectTransf(MvPoint{0.0, 0.0});
    const MvPoint upRight = t.DirectTransf(MvPoint{84.0, 6.8});
    EXPECT_NEAR(lowLeft.x, 8.0, 1e-12);
    EXPECT_NEAR(lowLeft.y, 22.0, 1e-12);
    EXPECT_NEAR(upRight.x, 92.0, 1e-12);
    EXPECT_NEAR(upRight.y, 90.0, 1e-12);
}

// Axes far out (a range from a document) where one step no longer changes a coordinate: drawing and turning them
// into scene objects end, with a bounded number of ticks.
TEST(MvAxis, TicksFarOutStayBounded)
{
    CMvAxis axes(nullptr, "Achsen");
    axes.CalcBestSteps(CDRect{1e20, 0.0, 1e20 + 40000.0, 10.0}, 0.0);
    CMvList list(1);
    axes.PaintToList(list, nullptr);
    EXPECT_LE(list.GetCount(), 2 * 402 + 6);

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
    cairo_t* cr = cairo_create(image);
    {
        CMvDC dc(cr, 40, 30, 1.0, MvPoint{1e20, 0.0});
        axes.Paint(dc);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(image);
}

TEST(MvDiagramObjects, ArchiveKeepsTheirData)
{
    CMvAxis axes(nullptr, "Achsen");
    axes.SetClipRect(CDRect{8, 22, 92, 90});
    axes.CalcBestSteps(CDRect{0, 0, 50, 5}, 5.0);
    axes.SetLegends(50, -13, "WEG [m]", -3, 56, "ZEIT [s]");
    axes.SetShowGitter(TRUE);
    auto axesBack = RoundTrip(axes);
    EXPECT_EQ(axesBack->GetRange(), axes.GetRange());
    EXPECT_EQ(axesBack->GetStep(), axes.GetStep());
    EXPECT_EQ(axesBack->GetLegendY(), CString("ZEIT [s]"));
    EXPECT_TRUE(axesBack->GetShowGitter());

    CMvCurve curve(nullptr, "");
    curve.SetFzgNr(3);
    CPath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 1);
    curve.SetPath(path);
    curve.AddMark(COrdner{MvPoint{10, 1}, 2});
    curve.CreateMarks();
    auto curveBack = RoundTrip(curve);
    EXPECT_EQ(curveBack->GetFzgNr(), 3);
    EXPECT_EQ(curveBack->GetPath(), path);
    ASSERT_EQ(curveBack->GetMarks().size(), 1u);
    EXPECT_EQ(curveBack->GetMarkGlyphCount(), 1);

    CMvFzgLabel label(nullptr, 9, "Fzg");
    label.SetRect(9, 9, 19, 6);
    auto labelBack = RoundTrip(label);
    EXPECT_EQ(labelBack->GetText(), CString("Fzg 10"));
    EXPECT_EQ(labelBack->GetFzgNr(), 9);
    EXPECT_EQ(labelBack->GetBottom(), 6.0);

    CMvRuler ruler(nullptr, "Lineal");
    ruler.SetVertical(true);
    EXPECT_TRUE(RoundTrip(ruler)->IsVertical());
}

TEST(MvDiagramObjects, ACurveOfAVehicleBeyondSixteenIsRefused)
{
    CMvCurve curve(nullptr, "");
    curve.SetFzgNr(16);
    bool refused = false;
    try
    {
        RoundTrip(curve);
    }
    catch (CException* e)
    {
        refused = dynamic_cast<CArchiveException*>(e) != nullptr;
        e->Delete();
    }
    EXPECT_TRUE(refused);
}

TEST(MvDiagramObjects, ALabelTellsWhenTheUserChangedItsText)
{
    CMvLabel label(nullptr, "Gutachten: ");
    CString seen;
    int calls = 0;
    label.SetTextChangedCallback(
        [&](CMvLabel*, const CString& text)
        {
            seen = text;
            ++calls;
        });
    label.SetText("set by the program");
    label.SetText("typed", true);
    label.SetText("typed", true);
    EXPECT_EQ(seen, CString("typed"));
    EXPECT_EQ(calls, 1) << "only a changed text typed by the user";
}
} // namespace
