#include "app/view3d/model_rows.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ModelRowsTest
{
TEST(ModelRows, LinesAndOutlinesTakeTheirModelsByThreeDType)
{
    struct Case
    {
        const char* what;
        int threeDType;
        const char* file;
        int kind;
    };
    const Case cases[] = {
        {"hedge", 7, "extra.veskres/Hecke.veskpkg", 7},
        {"stone wall", 8, "extra.veskres/Steinmauer.veskpkg", 8},
        {"wooden fence", 9, "extra.veskres/Holzzaun.veskpkg", 9},
        {"guard rail", 10, "extra.veskres/Leitplanke.veskpkg", 10},
        {"blockade", 18, "extra.veskres/Blockade.veskpkg", 18},
        {"a barrier has a kind of its own", 42, "extra.veskres/Absperrung.veskpkg", 61},
        {"a measuring rod is no line row", 39, nullptr, -1},
        {"nor is a tree", 1, nullptr, -1},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 int kind = -1;
                                 const char* file = RowModelFile(c.threeDType, kind);
                                 EXPECT_EQ(file == nullptr, c.file == nullptr);
                                 if (file != nullptr && c.file != nullptr)
                                 {
                                     EXPECT_STREQ(file, c.file);
                                 }
                                 EXPECT_EQ(kind, c.kind);
                             });
}

TEST(ModelRows, AWholeNumberOfPiecesFillsALine)
{
    struct Case
    {
        const char* what;
        double length; // scene units along x
        double nativeSizeX;
        int count;
        double pieceLength;
    };
    const Case cases[] = {
        {"a hedge of 1234 units: 6.17 pieces of 2 m round to 6", 1234, 0.02, 6, 1234.0 / 600},
        {"a tiny model aims at half a metre", 1234, 0.003, 25, 1234.0 / 2500},
        {"a long model aims at 10 metres at most", 1234, 0.5, 1, 12.34},
        {"halves round up: 6.5 pieces give 7", 1300, 0.02, 7, 1300.0 / 700},
        {"a line shorter than half a piece still has the head", 40, 0.02, 1, 0.4},
        {"a line of no length has one piece of no length", 0, 0.02, 1, 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const RowStretch row = LayOutLineRow({100, 50}, {100 + c.length, 50}, c.nativeSizeX);
                                 EXPECT_EQ(row.count, c.count);
                                 EXPECT_NEAR(row.pieceLength, c.pieceLength, 1e-9);
                                 // The pieces fill the line end to end.
                                 EXPECT_NEAR(row.pieceLength * 100 * row.count, c.length, 1e-9);
                             });
    EXPECT_NEAR(RowModuleLength(0.02), 2, 1e-12);
    EXPECT_NEAR(RowModuleLength(0.003), 0.5, 1e-12);
    EXPECT_NEAR(RowModuleLength(0.5), 10, 1e-12);
}

TEST(ModelRows, PiecesStandEndToEndAlongTheLine)
{
    // A 1234-unit hedge at 30 degrees: the head stands half a piece after the start, the last piece half a piece
    // before the end.
    const double angle = 30 * M_PI / 180;
    const RowPoint a{-200, 300};
    const RowPoint b{a.x + 1234 * std::cos(angle), a.y + 1234 * std::sin(angle)};
    const RowStretch row = LayOutLineRow(a, b, 0.02);
    EXPECT_NEAR(row.yaw, 30, 1e-9);
    const double half = 1234.0 / 12;
    EXPECT_NEAR(row.Centre(0).x, a.x + half * std::cos(angle), 1e-9);
    EXPECT_NEAR(row.Centre(0).y, a.y + half * std::sin(angle), 1e-9);
    EXPECT_NEAR(row.Centre(5).x, b.x - half * std::cos(angle), 1e-9);
    EXPECT_NEAR(row.Centre(5).y, b.y - half * std::sin(angle), 1e-9);
}

TEST(ModelRows, OutlinesLayOutEveryDrawnEdgeFromTheirStart)
{
    // A 4 x 2 metre rectangle after a point that is not part of the figure; the fourth edge is a move (type 8).
    const std::vector<OutlinePoint> path = {
        {{-50, -50}, 1}, {{0, 0}, 9}, {{400, 0}, 1}, {{400, 200}, 2}, {{0, 200}, 10}, {{0, 0}, 8},
    };
    const std::vector<RowStretch> edges = LayOutOutlineRow(path, 4, 0.02);
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0].count, 2);
    EXPECT_NEAR(edges[0].yaw, 0, 1e-9);
    EXPECT_EQ(edges[0].Centre(0), (RowPoint{100, 0}));
    EXPECT_EQ(edges[1].count, 1);
    EXPECT_NEAR(edges[1].yaw, 90, 1e-9);
    EXPECT_EQ(edges[1].Centre(0), (RowPoint{400, 100}));
    EXPECT_EQ(edges[2].count, 2);
    EXPECT_NEAR(edges[2].yaw, 180, 1e-9);

    // A count reaching past the path's end stops at its last point; no start point, no edges.
    EXPECT_EQ(LayOutOutlineRow(path, 40, 0.02).size(), 3u);
    EXPECT_TRUE(LayOutOutlineRow({{{0, 0}, 1}, {{100, 0}, 1}}, 1, 0.02).empty());
    EXPECT_TRUE(LayOutOutlineRow({}, 3, 0.02).empty());
}

TEST(ModelRows, MeasuringRodsHaveAPieceEveryTenUnits)
{
    struct Case
    {
        const char* what;
        double length;
        int count;
        double lengthFactor;
    };
    const Case cases[] = {
        {"95 units: 9 pieces", 95, 9, 95.0 / 90},
        {"5 units: one piece", 5, 1, 0.5},
        {"100 units: 10 pieces", 100, 10, 1},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const RodLayout rod = LayOutMeasuringRod({0, 0}, {0, c.length});
                                 EXPECT_EQ(rod.count, c.count);
                                 EXPECT_NEAR(rod.lengthFactor, c.lengthFactor, 1e-12);
                                 EXPECT_NEAR(rod.yaw, 90, 1e-12);
                                 EXPECT_NEAR(rod.first.y, 5, 1e-12);
                             });
    // Pieces 10 units apart along the rod; a tilted rod climbs.
    const RodLayout rod = LayOutMeasuringRod({0, 0}, {95, 0});
    double x = 0, y = 0, z = 0;
    rod.Centre(3, 0, 7, x, y, z);
    EXPECT_NEAR(x, 35, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_NEAR(z, 7, 1e-9);
    rod.Centre(2, 30, 7, x, y, z);
    EXPECT_NEAR(x, 5 + 20 * std::cos(30 * M_PI / 180), 1e-9);
    EXPECT_NEAR(z, 7 + 20 * 0.5, 1e-9);
}

TEST(ModelRows, RodPiecesCycleThroughTenStripedModels)
{
    // The head is model 1; the children made after it run 2 to 10 and then start again at 1.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
    for (int child = 0; child < 11; ++child)
    {
        EXPECT_EQ(MeasuringRodModelNumber(child), expected[child]) << "child " << child;
    }
    EXPECT_EQ(MeasuringRodModelFile(1), "extra.veskres/Messlatte_01.veskpkg");
    EXPECT_EQ(MeasuringRodModelFile(10), "extra.veskres/Messlatte_10.veskpkg");
}
} // namespace ModelRowsTest
