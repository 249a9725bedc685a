#include "platform/kesmv/mv_dxf.h"
#include "testing/whole_file.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
TEST(MvDxf, ReadsTheFixtureMadeByAnotherTool)
{
    // The fixture: a closed 200 x 200 square from the origin, a circle of radius 50 in its middle, a
    // diagonal, a half-circle bulge over the top edge reaching y = 300 and a quarter arc of radius 100
    // around (200, 0) reaching x = 300.
    CMvDxf dxf(nullptr, "Zeichnung", SceneFixture::DrawingFile());
    ASSERT_TRUE(dxf.IsValid());
    const MvRect r = dxf.GetMaxRect();
    EXPECT_NEAR(r.left, 0.0, 1e-9);
    EXPECT_NEAR(r.bottom, 0.0, 1e-9);
    EXPECT_NEAR(r.right, 300.0, 1e-9);
    EXPECT_NEAR(r.top, 300.0, 1e-9);
    // Straight parts: square 800, diagonal 200 sqrt 2; arcs a little shorter than their true length as
    // chords: circle 100 pi, half circle 100 pi, quarter arc 50 pi.
    const double straight = 800.0 + 200.0 * std::sqrt(2.0);
    const double arcs = 250.0 * 3.14159265358979323846;
    EXPECT_LT(dxf.GetPath().GetLength(), straight + arcs);
    EXPECT_GT(dxf.GetPath().GetLength(), straight + arcs * 0.99);
    // The square is closed: along +x from its centre the outline is crossed by the right edge and
    // the circle; the farthest crossing along 45 degrees is the square's corner (200, 200).
    EXPECT_NEAR(dxf.GetPath().GetMaxDistance(3.14159265358979323846 / 4), 200.0 * std::sqrt(2.0), 1e-6);
}

TEST(MvDxf, ExtentInsideARectangle)
{
    CMvDxf dxf(nullptr, "", SceneFixture::DrawingFile());
    ASSERT_TRUE(dxf.IsValid());
    const struct
    {
        MvRect strip;
        double bottom;
        double top;
    } cases[] = {
        // A thin vertical strip at x = 20 meets the square's bottom and top edges, the diagonal at
        // y = 20 and the bulge at y = 200 + sqrt(100^2 - 80^2) = 260.
        {MvRect::Make(19.99, 1000, 20.01, -1000), 0.0, 260.0},
        // Right of the square only the quarter arc crosses, once: at x = 250 it is at sqrt(100^2 - 50^2).
        {MvRect::Make(249.99, 1000, 250.01, -1000), std::sqrt(7500.0), std::sqrt(7500.0)},
    };
    for (const auto& c : cases)
    {
        const MvRect r = dxf.GetMaxRectInRect(c.strip);
        EXPECT_NEAR(r.bottom, c.bottom, 1.5);
        EXPECT_NEAR(r.top, c.top, 1.5); // arcs are drawn as chords
    }
    EXPECT_TRUE(dxf.GetMaxRectInRect(MvRect::Make(1000, 2000, 2000, 1000)).IsEmpty());
}

TEST(MvDxf, BadInputGivesAnEmptyInvalidDrawing)
{
    CMvDxf missing(nullptr, "", "data/no-such-file.dxf");
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetPath().GetNodeCount(), 0);

    const std::string cases[] = {
        "",
        "garbage",
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnan\n20\n1e400\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n",
        "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n0\n20\n0\n40\n-5\n0\nENDSEC\n0\nEOF\n",
        "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n999999999\n70\n1\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n",
    };
    for (const std::string& c : cases)
    {
        CMvDxf dxf;
        dxf.ReadFromMemory(c.data(), c.size());
        // Whatever the reader made of it, nothing is drawn from values that are not numbers.
        for (const CPath::Node& n : dxf.GetPath().GetNodes())
        {
            EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y));
        }
    }
    // A good drawing read from memory gives the same path as from the file.
    const std::string bytes = TestSupport::ReadWholeFile(SceneFixture::DrawingFile());
    CMvDxf fromMemory;
    ASSERT_TRUE(fromMemory.ReadFromMemory(bytes.data(), bytes.size()));
    EXPECT_TRUE(fromMemory.GetPath() == CMvDxf(nullptr, "", SceneFixture::DrawingFile()).GetPath());
}
// Stray segments ahead of the first closed figure go; the figure, everything after it and marks stay.
TEST(MvDxf, DeleteLeadingLinesStartsAtTheFirstClosedFigure)
{
    auto square = [](CPath& p, double x0)
    {
        p.MoveTo(x0, 0), p.LineTo(x0 + 1, 0), p.LineTo(x0 + 1, 1), p.LineTo(x0, 1);
        p.CloseFigure();
    };
    CPath stray;
    stray.MoveTo(-5, 0), stray.LineTo(-4, 0);
    stray.AddNode(CPath::Node{0, 0, CPath::PHASE_MARK}); // a mark's kind has the closing bit: not a figure
    stray.MoveTo(-3, 0), stray.LineTo(-3, 2);
    square(stray, 0.0);
    stray.MoveTo(9, 9), stray.LineTo(10, 9);
    CPath expected;
    expected.AddNode(CPath::Node{0, 0, CPath::PHASE_MARK});
    square(expected, 0.0);
    expected.MoveTo(9, 9), expected.LineTo(10, 9);
    stray.DeleteLeadingLines();
    EXPECT_TRUE(stray == expected);

    CPath open;
    open.MoveTo(0, 0), open.LineTo(1, 0), open.LineTo(1, 1);
    const CPath before = open;
    open.DeleteLeadingLines();
    EXPECT_TRUE(open == before) << "without a closed figure every segment stays";

    // A closed polyline read from a file after a lone line.
    const std::string bytes = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n-9\n20\n0\n11\n-8\n21\n0\n"
                              "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n0\n20\n0\n10\n2\n20\n0\n10\n2\n20\n1\n"
                              "0\nENDSEC\n0\nEOF\n";
    CMvDxf dxf;
    ASSERT_TRUE(dxf.ReadFromMemory(bytes.data(), bytes.size()));
    EXPECT_NEAR(dxf.GetMaxRect().left, -9.0, 1e-12);
    dxf.GetPath().DeleteLeadingLines();
    EXPECT_NEAR(dxf.GetMaxRect().left, 0.0, 1e-12);
    EXPECT_NEAR(dxf.GetMaxRect().Width(), 2.0, 1e-12);
}
} // namespace
