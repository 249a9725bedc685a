// The prompts and tool tips of the 3D frame's play bars (the bar that follows the movie, with the letter buttons and
// t = 0, and the bar that follows the collision run) and of its tool bar's buttons.
#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/tests/view_program.h"
#include "platform/mfc/afx.h"
#include "testing/desktop/bar_item_texts.h"

#include <string>

namespace
{
using ViewTest::ViewProgram;

class C3dFrameTips : public ViewProgram
{
protected:
    void OpenFollowing(int source)
    {
        Open([=](CKesData& data) { data.m3DQuelle = source; });
        static const UINT panes[] = {ID_SEPARATOR};
        ASSERT_TRUE(mStatus.Create(mApp->m_pMainWnd));
        ASSERT_TRUE(mStatus.SetIndicators(panes, 1));
    }
    void TearDown() override
    {
        mStatus.DestroyWindow();
        ViewProgram::TearDown();
    }
    CStatusBar mStatus;
};

struct TipRow
{
    const char* what;
    UINT id;
    bool onKolliBar; // the bar that follows the collision run has the control too
    const char* status;
    const char* tip;
};

const TipRow kRows[] = {
    {"to the beginning", IDC_3D_BEGINN, true, "Fahrzeuge an den Beginn positionieren", "Beginn"},
    {"one step back", IDC_3D_ZURUECK, true,
     "Fahrzeuge 1 ms zur\xC3\xBC"
     "ck positionieren",
     "zur\xC3\xBC"
     "ck"},
    {"the slider: one text without a line break", IDC_3D_SLIDER, true,
     "<-- R\xC3\xBC"
     "ckw\xC3\xA4rts Vorw\xC3\xA4rts -->",
     "<-- R\xC3\xBC"
     "ckw\xC3\xA4rts Vorw\xC3\xA4rts -->"},
    {"one step forward", IDC_3D_VOR, true, "Fahrzeuge 1 ms vorw\xC3\xA4rts positionieren", "vor"},
    {"to the end", IDC_3D_ENDE, true, "Fahrzeuge an das Ende positionieren", "Ende"},
    {"play", IDC_3D_PLAY, true, "Ablauf einschalten", "Play"},
    {"stop", IDC_3D_STOP, true, "Ablauf anhalten", "Stop"},
    {"perception point", IDC_3D_ERKENNUNG, false, "Fahrzeuge in den Punkt des Erkennbeginn positionieren",
     " Erkennunspunkt"},
    {"reaction point", IDC_3D_REAKTION, false, "Fahrzeuge in den Reaktionsbeginn positionieren", " Reaktionspunkt"},
    {"threshold phase", IDC_3D_SCHWELLPHASE, false, "Fahrzeuge an den Beginn der Schwellphase positionieren",
     " Schwellphase"},
    {"braking point", IDC_3D_BREMSPUNKT, false, "Fahrzeuge in den 1. Bremspunkt positionieren", " Bremspunkt"},
    {"defined point", IDC_3D_DEFINIERT, false,
     "Fahrzeuge zu einem selbst definierten Zeitpunkt positionieren - Rechtsklick f\xC3\xBCr Einstellungen",
     "Definierter Punkt"},
    {"t = 0, with its doubled blank", IDC_3D_NULLPUNKT, false, "Fahrzeuge in  t = 0 positionieren", "Nullpunkt"},
    {"the time", IDC_3D_ZEIT, true, "Zeitpunkt des Ablaufes - Linksklick: Zeit eingeben",
     "Zeitpunkt des Ablaufes - Linksklick: Zeit eingeben"},
};
} // namespace

TEST_F(C3dFrameTips, TheMovieBarsControlsShowTheirPromptsAndToolTips)
{
    OpenFollowing(C3D_Frame::kSourceMovie);
    ASSERT_EQ(mFrame->GetPlayBar().GetDlgCtrlID(), static_cast<int>(IDD_3D_PLAYBAR_MOVIE));
    for (const TipRow& row : kRows)
    {
        SCOPED_TRACE(row.what);
        const TestSupport::BarItemTexts shown = TestSupport::HoverBarItem(mFrame->GetPlayBar(), row.id);
        EXPECT_EQ(shown.status, row.status);
        EXPECT_EQ(shown.tip, row.tip);
    }
}

TEST_F(C3dFrameTips, TheCollisionBarsControlsShowTheirPromptsAndToolTips)
{
    OpenFollowing(C3D_Frame::kSourceKolli);
    ASSERT_EQ(mFrame->GetPlayBar().GetDlgCtrlID(), static_cast<int>(IDD_3D_PLAYBAR_KOLLI));
    for (const TipRow& row : kRows)
    {
        SCOPED_TRACE(row.what);
        const TestSupport::BarItemTexts shown = TestSupport::HoverBarItem(mFrame->GetPlayBar(), row.id);
        EXPECT_EQ(shown.status, row.onKolliBar ? row.status : "");
        EXPECT_EQ(shown.tip, row.onKolliBar ? row.tip : "");
    }
}

TEST_F(C3dFrameTips, TheToolBarsButtonsShowTheirCommandsTextAsPromptAndToolTip)
{
    OpenFollowing(C3D_Frame::kSourceMovie);
    const struct
    {
        UINT id;
        const char* text; // prompt and tip alike: none of the texts has a line break
    } rows[] = {
        {ID_3D_NARROW_VIEW, "Vergr\xC3\xB6\xC3\x9F"
                            "ert das Bild"},
        {ID_3D_WIDEN_VIEW, "Verkleinert das Bild"},
        {ID_3D_PAN_UP, "Bildausschnitt nach oben (z-Achse) verschieben"},
        {ID_3D_PAN_DOWN, "Bildausschnitt nach unten (z-Achse) verschieben"},
        {ID_3D_MOVE_FORWARD, "Bildausschnitt nach vorne (y-Achse) verschieben"},
        {ID_3D_MOVE_BACK, "Bildausschnitt nach hinten (y-Achse) verschieben"},
        {ID_3D_PAN_LEFT, "Bildausschnitt nach links (x-Achse) verschieben"},
        {ID_3D_PAN_RIGHT, "Bildausschnitt nach rechts (x-Achse) verschieben"},
        {ID_3D_TURN_RIGHT, "Kamera nach rechts (um die z-Achse) drehen"},
        {ID_3D_TURN_LEFT, "Kamera nach links (um die z-Achse) drehen"},
        {ID_3D_TURN_UP, "Kamera nach oben (in Richtung z+) drehen"},
        {ID_3D_TURN_DOWN, "Kamera nach unten (in Richtung z-)  drehen"},
        {ID_3D_CAMERA_DIALOG, "Kameraeinstellungen"},
        {ID_3D_LIGHT_DIALOG, "Lichtquelle positionieren"},
        {ID_3D_VIEW_ZX, "Z - X Ebene darstellen (Blick entlang der y-Achse)"},
        {ID_3D_VIEW_ZY, "Z - Y Ebene darstellen (Blick entlang der x-Achse)"},
        {ID_3D_VIEW_TOP, "Y - X Ebene darstellen (Draufsicht, (Blick entlang der z-Achse))"},
        {ID_3D_VIEW_3D, "3-dimensional darstellen (x-Achse nach rechts, y-Achse nach hinten, z-Achse nach oben)"},
        {ID_3D_OPTIONS_DIALOG, ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.id);
        const TestSupport::BarItemTexts shown = TestSupport::HoverBarItem(mFrame->GetToolBar(), row.id);
        EXPECT_EQ(shown.status, row.text);
        EXPECT_EQ(shown.tip, row.text);
    }
}
