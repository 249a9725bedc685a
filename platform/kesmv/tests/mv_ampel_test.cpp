// The traffic light of the movie scene: its phase at a time, placing lights with the tool, drawing and storing.
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_draw_tool.h"
#include "platform/kesmv/mv_view.h"

#include "scene_fixture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

using namespace SceneFixture;

namespace
{
// Green 30, flashing green 4, off 0, yellow 3, red 40, red-and-yellow 2, flashing yellow 0.
constexpr int kWorkedExample[CMvAmpel::PhaseCount] = {30, 4, 0, 3, 40, 2, 0};

TEST(MvAmpelPhase, FollowsTheCycleAroundTheReferenceTime)
{
    struct Case
    {
        const char* what;
        double t;
        int phase;
        bool lit;
    };
    const Case cases[] = {
        {"yellow just below the reference time", -1.0, CMvAmpel::Gelb, false},
        {"red below yellow", -10.0, CMvAmpel::Rot, false},
        {"red-and-yellow after 43 s", -44.0, CMvAmpel::RotGelb, false},
        {"green after 45 s", -50.0, CMvAmpel::Gruen, false},
        {"flashing green, in the lit half of its first second", -75.7, CMvAmpel::GruenBlink, true},
        {"flashing green, in the dark half", -75.2, CMvAmpel::GruenBlink, false},
        {"yellow of the next cycle", -80.0, CMvAmpel::Gelb, false},
        {"above the reference time: flashing green, dark", 2.7, CMvAmpel::GruenBlink, false},
        {"above the reference time: flashing green, lit", 2.2, CMvAmpel::GruenBlink, true},
        {"green above flashing green", 10.0, CMvAmpel::Gruen, false},
        {"a whole number of cycles away gives the same", 10.0 + 79.0 * 1000, CMvAmpel::Gruen, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        bool lit = !c.lit;
        EXPECT_EQ(CMvAmpel::PhaseAt(kWorkedExample, 0.0, c.t, &lit), c.phase);
        EXPECT_EQ(lit, c.lit);
    }
    const int none[CMvAmpel::PhaseCount] = {};
    EXPECT_EQ(CMvAmpel::PhaseAt(none, 0.0, 0.0), -1) << "no cycle, no phase";
    EXPECT_EQ(CMvAmpel::LampsOf(CMvAmpel::RotGelb, false), CMvAmpel::LampRot | CMvAmpel::LampGelb);
    EXPECT_EQ(CMvAmpel::LampsOf(CMvAmpel::GelbBlink, false), 0);
    EXPECT_EQ(CMvAmpel::LampsOf(CMvAmpel::Aus, true), 0);
}

// A scene of the fixture in a view with document data, 400 x 300 pixels at 0.5 pixels per centimetre: scene (x, y)
// is pixel (200 + x / 2, 150 - y / 2).
class MvAmpelInScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Build(mList);
        mView.SetKesData(&mData);
        mView.SetMvList(&mList);
        mView.SetClientSize(400, 300);
        mView.SetViewScale(0.5);
        mView.InitialUpdate();
        for (int p = 0; p < CMvAmpel::PhaseCount; ++p)
        {
            mData.mAmpelDauer[0][p] = kWorkedExample[p];
        }
    }
    static COLORREF At(cairo_surface_t* image, int px, int py)
    {
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        const uint32_t v = *reinterpret_cast<const uint32_t*>(data + py * stride + px * 4);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

    CKesData mData;
    CMvList mList{1};
    CMvView mView;
};

TEST_F(MvAmpelInScene, ToolPlacesTheLightsAToJUnderTheBackground)
{
    CMvObject* background = mView.GetBackgroundObj();
    ASSERT_NE(background, nullptr);
    for (int n = 0; n < CMvAmpel::kAmpeln; ++n)
    {
        CMvAmpel* light = CMvAmpel::Place(&mView, MvPoint{10.0 * n, 20.0});
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->GetAmpelNr(), n);
        EXPECT_EQ(light->GetObjId(), CMvAmpel::kObjIdFirst + n);
        EXPECT_EQ(light->GetParent(), background);
        EXPECT_EQ(light->GetCenterPoint(), (MvPoint{10.0 * n, 20.0}));
    }
    EXPECT_STREQ(static_cast<CMvAmpel*>(mList.FindByObjId(2089))->GetName(), "Ampel J");
    EXPECT_EQ(CMvAmpel::Place(&mView, MvPoint{}), nullptr) << "ten lights at most";
    // A removed light frees its letter for the next one.
    mView.Remove(mList.FindByObjId(2083));
    CMvAmpel* again = CMvAmpel::Place(&mView, MvPoint{});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetAmpelNr(), 3);
}

TEST_F(MvAmpelInScene, ShowsThePhaseOfTheViewsTimeAndFollowsTheTable)
{
    // Yellow begins 10 s after the view's time 0: red is lit now.
    mData.mAmpelBezugsZeit[0] = 10.0;
    CMvAmpel* light = CMvAmpel::Place(&mView, MvPoint{0.0, 0.0});
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetLamps(), CMvAmpel::LampRot);
    const std::string file = ::testing::TempDir() + "kesmv_ampel.png";
    ASSERT_TRUE(mView.SaveRenderTargetAsPng(file.c_str()));
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    // Lamps 86.7 cm apart, red on top: pixels (200, 107), (200, 150), (200, 193).
    EXPECT_EQ(At(image, 200, 107), RGB(230, 0, 0)) << "red lit";
    EXPECT_EQ(At(image, 200, 150), RGB(90, 80, 30)) << "yellow dark";
    EXPECT_EQ(At(image, 200, 193), RGB(30, 80, 40)) << "green dark";
    EXPECT_EQ(At(image, 200 + 22, 150), RGB(48, 48, 48)) << "housing beside the lamps";
    cairo_surface_destroy(image);

    // The table changes: the light shows the new phase once it is told (UM_AMPEL_CHANGED reaches it so).
    mData.mAmpelBezugsZeit[0] = 1.0;
    EXPECT_EQ(light->GetLamps(), CMvAmpel::LampRot);
    light->UpdateAmpel(0);
    EXPECT_EQ(light->GetLamps(), CMvAmpel::LampGelb);
}

TEST_F(MvAmpelInScene, StoredLightsComeBackWithTheirLetters)
{
    CMvAmpel::Place(&mView, MvPoint{});
    CMvAmpel::Place(&mView, MvPoint{50.0, 0.0});
    const std::vector<BYTE> bytes = Store(mList);
    CMvList loaded(1);
    ASSERT_TRUE(Load(loaded, bytes));
    auto* b = dynamic_cast<CMvAmpel*>(loaded.FindByObjId(2081));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetAmpelNr(), 1);
    EXPECT_EQ(b->GetCenterPoint(), (MvPoint{50.0, 0.0}));

    // A stored index outside A to J is refused.
    CMvList wrong(1);
    wrong.SetRoot(new CMvObject(nullptr, "root"));
    auto* stray = new CMvAmpel(nullptr, 12);
    stray->SetParent(wrong.GetRoot());
    wrong.Add(stray);
    CMvList refused(1);
    EXPECT_FALSE(Load(refused, Store(wrong)));
}
} // namespace
