// The layout of the light dialog: sun light, the date, time and place the sun is computed from, the coordinate
// database, the north direction and the rise and set times with their twilight colours.
#include "app/dialogs/dialog_layout.h"
#include "app/view3d/light_dlg.h"
#include "platform/mfc/controls.h"

void RegisterLightDialogTemplate()
{
    using C = CLightDlg;
    CDlgLayout d("Lichtquelle", 660, 500);
    d.Group(8, 4, 310, 110, "Sonnenlicht");
    d.Row(16, 24, "Intensität:", C::kIntensity, "%", 90, 60);
    d.Static(0, 16, 54, 90, 20, "  Winkel:");
    d.Row(16, 74, "horiz.:", C::kHorizontal, "°", 50, 50);
    d.Row(160, 74, "vert.:", C::kVertical, "°", 50, 50);

    d.Group(8, 120, 310, 290, "Option Sonnenstand berechnen");
    d.Check(C::kCompute, 16, 140, 250, "Sonnenstand berechnen");
    d.Group(16, 166, 294, 110, "Datum und Uhrzeit");
    d.Static(0, 24, 188, 90, 20, "TT MM JJJJ:");
    d.Control(C::kDay, "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", 114, 188, 36, 20);
    d.Control(C::kMonth, "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", 154, 188, 36, 20);
    d.Control(C::kYear, "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", 194, 188, 56, 20);
    d.Row(24, 214, "hh:", C::kHour, "", 30, 36);
    d.Row(130, 214, "mm:", C::kMinute, "", 34, 36);
    d.Check(C::kSummerTime, 24, 240, 120, "Sommerzeit");
    d.Group(16, 282, 294, 116, "Koordinaten");
    d.Row(24, 302, "Zeitzone: UTC +/-", C::kTimeZone, "Stunden", 120, 40);
    d.Row(24, 328, "Längengrad:", C::kLongitude, "°", 120, 90);
    d.Row(24, 354, "Breitengrad:", C::kLatitude, "°", 120, 90);

    d.Group(326, 4, 326, 130, "Koordinatendatenbank");
    d.Control(C::kCountry, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, "", 336, 26, 300, 200);
    d.Control(C::kRegion, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, "", 336, 58, 300, 200);
    d.Control(C::kTown, "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", 336, 92, 300, 20);

    d.Group(326, 140, 326, 140, "Nordrichtung");
    d.Check(C::kShowNorth, 336, 160, 200, "Norden anzeigen");
    d.Static(0, 336, 186, 200, 20, "Position des Nordkreuzes");
    d.Row(336, 208, "X:", C::kNorthCrossX, "m", 30, 80);
    d.Row(490, 208, "Y:", C::kNorthCrossY, "m", 30, 80);
    d.Row(336, 240, "Verdrehung:", C::kNorthRotation, "°", 90, 70);

    d.Check(C::kShowSunIn2D, 336, 290, 300, "Sonnenstand in 2D anzeigen");
    d.Static(0, 450, 318, 80, 20, "Aufgang");
    d.Static(0, 540, 318, 80, 20, "Untergang");
    const char* rows[4] = {"Offiziell", "Zivil", "Nautisch", "Astronomisch"};
    for (UINT row = 0; row < 4; ++row)
    {
        const int y = 342 + static_cast<int>(row) * 26;
        // Left enabled: a disabled colour button greys its colour, and the swatches are the rows' colour legend.
        d.Control(C::kFirstSwatch + row, "Button", BS_OWNERDRAW, "", 336, y + 2, 16, 16);
        d.Static(0, 358, y, 90, 20, rows[row]);
        d.Control(C::kFirstRise + row, "Edit", ES_READONLY | WS_DISABLED, "", 450, y, 70, 20);
        d.Control(C::kFirstSet + row, "Edit", ES_READONLY | WS_DISABLED, "", 540, y, 70, 20);
    }

    d.Button(C::kOk, 336, 466, 96, "OK");
    d.Button(IDCANCEL, 444, 466, 96, "Abbrechen");
    d.Button(C::kHelp, 552, 466, 96, "Hilfe");
    d.Register(C::kIDD);
}
