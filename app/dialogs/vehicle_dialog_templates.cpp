#include "app/dialogs/vehicle_dialog_templates.h"

#include "app/dialogs/bremskraft_dlg.h"
#include "app/dialogs/dialog_layout.h"
#include "app/dialogs/dimension_dlg.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/sattel_dlg.h"
#include "app/dialogs/simu_dat_templates.h"
#include "app/dialogs/umg_neig_dlg.h"
#include "app/dialogs/vehicle_dialog_prompts.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_data.h"

#include <cstddef>
#include <string>

namespace
{
// A row of a label, a field and a unit; a label or unit id 0 takes the next free one.
struct R
{
    UINT id;
    const char* label;
    const char* unit;
    UINT labelId, unitId;
};

// The rows under each other at x from y on, 26 pixels apart; gives the y below the last.
template <size_t N> int Rows(CDlgLayout& d, int x, int y, const R (&rows)[N], int labelWidth, int editWidth)
{
    for (const R& r : rows)
    {
        d.Row(x, y, r.label, r.id, r.unit, labelWidth, editWidth, r.labelId, r.unitId);
        y += 26;
    }
    return y;
}

void GeometryTemplate()
{
    CDlgLayout d("Unfallbeteiligter", 910, 666);
    // Party and vehicle
    d.Group(8, 4, 290, 210, "Unfallbeteiligter");
    int y = 22;
    for (auto [id, label] : {std::pair{IDC_GEO_NAME, "Name:"},
                             {IDC_GEO_HERSTELLER, "Hersteller:"},
                             {IDC_GEO_TYP, "Typ:"},
                             {IDC_GEO_KENNZEICHEN, "Kennzeichen:"},
                             {IDC_GEO_FREITEXT, "Bemerkung:"}})
    {
        d.Row(16, y, label, id, "", 90, 190);
        y += 26;
    }
    d.Combo(16, y, "Fahrzeugart:", IDC_GEO_ART, 90, 190);
    d.Combo(16, y + 26, "Fahrzeug-Nr.:", 8406, 90, 90);
    d.Picture(203, 8, 222, 290, 150);
    // Dimensions
    d.Group(306, 4, 290, 368, "Abmessungen");
    const R dims[] = {
        {IDC_GEO_LAENGE, "Länge:", "m", 0, 0},
        {IDC_GEO_BREITE, "Breite:", "m", 0, 0},
        {IDC_RADSTAND, "Radstand:", "m", IDC_GEO_LABEL_ERSTES + 2, IDC_GEO_LABEL_ERSTES + 3},
        {IDC_GEO_DREHPUNKT, "Drehpunkt:", "m", IDC_GEO_LABEL_ERSTES, IDC_GEO_LABEL_ERSTES + 1},
        {IDC_RADSTAND2, "Achsabstand hinten:", "m", IDC_GEO_LABEL_ERSTES + 4, IDC_GEO_LABEL_ERSTES + 5},
        {IDC_GEO_UEBERHANG, "Überhang vorne:", "m", IDC_GEO_LABEL_ERSTES + 6, IDC_GEO_LABEL_ERSTES + 7},
        {IDC_GEO_SPUR_VORN, "Spurweite vorne:", "m", IDC_GEO_LABEL_ERSTES + 8, IDC_GEO_LABEL_ERSTES + 9},
        {IDC_GEO_SPUR_HINTEN, "Spurweite hinten:", "m", IDC_GEO_LABEL_ERSTES + 10, IDC_GEO_LABEL_ERSTES + 11},
        {IDC_GEO_WENDEKREIS, "Wendekreis:", "m", IDC_GEO_LABEL_ERSTES + 28, IDC_GEO_LABEL_ERSTES + 29},
        {IDC_GEO_ECKKORREKTUR, "Eckenkorrektur:", "m", IDC_GEO_LABEL_ERSTES + 30, IDC_GEO_LABEL_ERSTES + 31},
        {IDC_GEO_LENKUEBERSETZUNG, "Lenkübersetzung:", "", IDC_GEO_LABEL_ERSTES + 26, 0},
        {IDC_GEO_REIBUNG, "Reibung längs/quer:", "", IDC_GEO_LABEL_ERSTES + 24, 0},
        {IDC_GEO_WEITERE_LAENGE, "Lenkerbreite:", "m", IDC_GEO_LABEL_ZWEIRAD, IDC_GEO_LABEL_ZWEIRAD + 1}};
    Rows(d, 314, 22, dims, 140, 80);
    // Masses
    d.Group(604, 4, 298, 368, "Massen");
    const R masses[] = {{IDC_GEO_LEERMASSE, "Leermasse:", "kg", 0, 0},
                        {IDC_GEO_EES_MASSE, "EES-Masse:", "kg", 0, 0},
                        {IDC_GEO_ZUSATZMASSE, "Zul. Gesamtmasse:", "kg", 0, 0},
                        {IDC_GEO_FAHRER, "Fahrer:", "kg", 0, 0},
                        {IDC_GEO_BEIFAHRER, "Beifahrer:", "kg", 0, 0},
                        {IDC_GEO_HINTEN_LINKS, "hinten links:", "kg", 0, 0},
                        {IDC_GEO_HINTEN_MITTE, "hinten Mitte:", "kg", 0, 0},
                        {IDC_GEO_HINTEN_RECHTS, "hinten rechts:", "kg", 0, 0},
                        {IDC_GEO_BELADUNG, "Beladung:", "kg", 0, 0},
                        {IDC_GEO_LADUNG_ABSTAND, "Abstand Beladung:", "m", IDC_GEO_LABEL_LETZTES, 0},
                        {IDC_GEO_DACHLAST, "Dachlast:", "kg", 0, 0},
                        {IDC_GEO_DACHLAST_HOEHE, "Höhe Dachlast:", "m", 0, 0},
                        {IDC_GEO_GESAMTMASSE, "Gesamtmasse:", "kg", 0, 0}};
    y = Rows(d, 612, 22, masses, 140, 90);
    d.Row(612, y, "mit Anhänger:", IDC_GEO_MASSE_ZUG, "kg", 140, 90);
    // Centre of gravity and inertia
    d.Group(306, 378, 290, 240, "Schwerpunkt und Trägheit");
    const R cog[] = {{IDC_GEO_SCHWERPUNKT, "Abstand (leer):", "m", 0, 0},
                     {IDC_GEO_SCHWERPUNKT_HOEHE, "Höhe (leer):", "m", 0, 0},
                     {IDC_GEO_SCHWERPUNKT_BELADEN, "beladen längs:", "m", 0, 0},
                     {IDC_GEO_SCHWERPUNKT_BELADEN + 1, "beladen quer:", "m", 0, 0},
                     {IDC_GEO_SCHWERPUNKT_BELADEN + 2, "beladen hoch:", "m", 0, 0},
                     {IDC_GEO_TRAEGHEIT, "Trägheitsmoment:", "kgm²", 0, 0},
                     {IDC_GEO_TRAEGHEIT_LAENGS, "um Längsachse:", "kgm²", 0, 0}};
    y = Rows(d, 314, 396, cog, 140, 80);
    d.Row(314, y, "um Querachse:", IDC_GEO_TRAEGHEIT_QUER, "kgm²", 140, 80);
    // Wheels
    d.Group(604, 378, 298, 180, "Räder");
    const R wheels[] = {
        {IDC_RAD_RADIUS_VORN, "Radius vorne:", "m", IDC_GEO_LABEL_ERSTES + 12, IDC_GEO_LABEL_ERSTES + 13},
        {IDC_RAD_BREITE_VORN, "Breite vorne:", "m", IDC_GEO_LABEL_ERSTES + 14, IDC_GEO_LABEL_ERSTES + 15},
        {IDC_GEO_RADIUS_ACHSE2, "Radius 2. Achse:", "m", IDC_GEO_LABEL_ERSTES + 20, IDC_GEO_LABEL_ERSTES + 21},
        {IDC_GEO_BREITE_ACHSE2, "Breite 2. Achse:", "m", IDC_GEO_LABEL_ERSTES + 22, IDC_GEO_LABEL_ERSTES + 23},
        {IDC_GEO_RADIUS_ACHSE3, "Radius 3. Achse:", "m", IDC_GEO_LABEL_ERSTES + 16, IDC_GEO_LABEL_ERSTES + 17},
        {IDC_GEO_BREITE_ACHSE3, "Breite 3. Achse:", "m", IDC_GEO_LABEL_ERSTES + 18, IDC_GEO_LABEL_ERSTES + 19}};
    Rows(d, 612, 396, wheels, 140, 90);
    // Towing
    d.Group(8, 378, 290, 110, "Anhänger");
    d.Check(IDC_ANHAENGER, 16, 398, 150, "Anhänger");
    d.Button(IDC_ANHAENGER_DLG, 200, 396, 90, "Anhänger...");
    d.Check(IDC_SATTEL, 16, 426, 150, "Sattelauflieger");
    d.Button(IDC_SATTEL_DLG, 200, 424, 90, "Auflieger...");
    d.Check(IDC_TANDEM, 16, 454, 150, "Tandem-Anhänger");
    d.Button(IDC_TANDEM_DLG, 200, 452, 90, "Tandem...");
    // Pedestrian and animal options
    for (UINT i = 0; i < 3; ++i)
    {
        d.Radio(IDC_GEO_FUSSGAENGER + i, 16, 500 + 22 * static_cast<int>(i), 130,
                i == 0   ? "gehend"
                : i == 1 ? "laufend"
                         : "stehend");
    }
    for (UINT i = 0; i < 4; ++i)
    {
        d.Radio(IDC_GEO_TIER + i, 150, 500 + 22 * static_cast<int>(i), 130,
                i == 0   ? "Reh"
                : i == 1 ? "Wildschwein"
                : i == 2 ? "Hirsch"
                         : "Kuh");
    }
    // Buttons
    int x = 8;
    for (auto [id, text] : {std::pair{IDC_DATENBANK, "&Datenbank"},
                            {132u, "Laden..."},
                            {133u, "Speichern..."},
                            {125u, "2D Modell"},
                            {IDC_MODELL_2D_LOESCHEN, "Löschen"},
                            {127u, "3D Modell"},
                            {IDC_MODELL_3D_LOESCHEN, "Löschen"},
                            {IDC_GEO_STANDARD, "Standard"}})
    {
        d.Button(id, x, 632, 78, text);
        x += 82;
    }
    d.Button(107, 604, 566, 120, "Fahrdynamik...");
    d.Button(IDC_GEO_REIFEN, 728, 566, 84, "Reifen...");
    d.Button(IDC_GEO_LKW, 816, 566, 86, "Lkw...");
    d.Button(112, 8, 596, 70, "-");
    d.Button(113, 82, 596, 70, "-");
    d.Button(106, 664, 632, 80, "&Kopieren");
    d.Button(100, 748, 632, 70, "&OK");
    d.Button(2, 822, 632, 80, "&Abbrechen");
    d.Register(CFzgGeometrie::kIDD);
}

void TyreTemplate()
{
    CDlgLayout d("Reifen-Berechnung", 720, 330);
    d.Static(0, 110, 8, 60, 18, "Breite");
    d.Static(0, 200, 8, 60, 18, "Verh.");
    d.Static(0, 290, 8, 60, 18, "Felge");
    for (int i = 0; i < 3; ++i)
    {
        const int y = 28 + 28 * i;
        const UINT base = IDC_REIFEN_BREITE + 3 * static_cast<UINT>(i);
        d.Row(16, y, i == 0 ? "1. Achse:" : i == 1 ? "2. Achse:" : "3. Achse:", base, "/", 90, 60);
        d.Row(196, y, "", base + 1, "R", 0, 60);
        d.Row(286, y, "", base + 2, "", 0, 60);
    }
    d.Check(IDC_REIFEN_GLEICH, 360, 56, 40, "=");
    const char* labels[5] = {"Reifenbreite", "Flankenhöhe (A)", "Felgendurchmesser (B)", "Reifendurchmesser (C)",
                             "Reifenumfang"};
    d.Group(8, 120, 440, 200, "Ergebnis (cm)");
    for (int r = 0; r < 5; ++r)
    {
        const int y = 140 + 34 * r;
        d.Static(0, 16, y, 170, 20, labels[r]);
        for (int i = 0; i < 3; ++i)
        {
            d.Row(186 + 84 * i, y, "", IDC_REIFEN_ERGEBNIS + static_cast<UINT>(3 * r + i), "", 0, 76);
        }
    }
    d.Picture(IDC_REIFEN_BILD, 460, 8, 250, 230);
    d.Button(IDC_REIFEN_RECHNEN, 460, 250, 80, "Rechnen");
    d.Button(IDC_FZG_LOESCHEN, 546, 250, 80, "&Löschen");
    d.Button(100, 460, 290, 80, "&OK");
    d.Button(2, 546, 290, 80, "&Abbrechen");
    d.Register(CDimensionDlg::kIDD);
}
void BrakeTemplate()
{
    CDlgLayout d("Bremskraftverteilung", 760, 430);
    // Upper distribution: rear (left column) over the picture, front under it.
    d.Group(8, 4, 300, 180, " BKV oben");
    d.Row(16, 24, "", IDC_BKV_OBEN + 2, "", 0, 70);
    d.Row(160, 24, "", IDC_BKV_OBEN, "", 0, 70);
    d.Picture(IDC_BKV_BILD_OBEN, 16, 50, 284, 90);
    d.Row(16, 150, "", IDC_BKV_OBEN + 3, "", 0, 70);
    d.Row(160, 150, "", IDC_BKV_OBEN + 1, "", 0, 70);
    d.Group(8, 190, 300, 180, " BKV unten");
    d.Row(16, 210, "", IDC_BKV_UNTEN + 2, "", 0, 70);
    d.Row(160, 210, "", IDC_BKV_UNTEN, "", 0, 70);
    d.Picture(IDC_BKV_BILD_UNTEN, 16, 236, 284, 90);
    d.Row(16, 336, "", IDC_BKV_UNTEN + 3, "", 0, 70);
    d.Row(160, 336, "", IDC_BKV_UNTEN + 1, "", 0, 70);
    d.Static(0, 16, 382, 14, 20, "z");
    d.Row(32, 382, "knick", IDC_BKV_KNICK, "", 40, 70);
    for (UINT frame : CBremskraftDlg::kRahmen)
    {
        d.Group(320, 4, 430, 380, "BKV Diagramm", frame);
    }
    d.Button(1, 320, 396, 100, "&OK");
    d.Button(2, 428, 396, 100, "&Abbrechen");
    d.Button(9, 536, 396, 100, "&Hilfe");
    d.Register(CBremskraftDlg::kIDD);
}

void InclinationTemplate()
{
    CDlgLayout d("Umgebungsneigung", 520, 220);
    d.Row(16, 16, "Neigung in X-Richtung:", IDC_NEIG_X, "%", 170, 80);
    d.Row(16, 44, "Neigung in Y-Richtung:", IDC_NEIG_Y, "%", 170, 80);
    d.Row(16, 84, "Neigung:", IDC_NEIG_BETRAG, "%", 170, 80);
    d.Row(16, 112, "Richtung der Straße:", IDC_NEIG_RICHTUNG, "°", 170, 80);
    d.Row(16, 152, "Luftdichte:", IDC_NEIG_LUFTDICHTE, "kg/m³", 170, 80);
    d.Picture(IDC_NEIG_BILD, 330, 16, 180, 150);
    d.Button(100, 330, 182, 86, "&OK");
    d.Button(2, 424, 182, 86, "&Abbrechen");
    d.Register(CUmgNeigDlg::kIDD);
}
void TruckTemplate()
{
    CDlgLayout d("LKW Definition", 470, 250);
    d.Check(IDC_LKW_VORDERACHSE2, 16, 16, 150, "2. Vorderachse");
    d.Row(180, 16, "Achsabstand:", IDC_LKW_VORDERACHS_ABSTAND, "m", 100, 80);
    d.Static(0, 16, 52, 150, 20, "1. Hinterachse");
    d.Row(180, 52, "Rad&stand 1:", IDC_RADSTAND, "m", 100, 80);
    d.Check(IDC_LKW_ZWILLING1, 32, 78, 140, "Zwillingsräder");
    d.Check(IDC_LKW_GELENKT, 180, 78, 220, "mit Vorderachse gelenkt");
    d.Check(IDC_LKW_HINTERACHSE2, 16, 114, 150, "2. Hinterachse");
    d.Row(180, 114, "Rad&stand 2:", IDC_RADSTAND2, "m", 100, 80);
    d.Check(IDC_LKW_ZWILLING1 + 1, 32, 140, 140, "Zwillingsräder");
    d.Check(IDC_LKW_HINTERACHSE3, 16, 176, 150, "3. Hinterachse");
    d.Row(180, 176, "Rad&stand 3:", IDC_LKW_RADSTAND3, "m", 100, 80);
    d.Check(IDC_LKW_ZWILLING1 + 2, 32, 202, 140, "Zwillingsräder");
    d.Button(IDC_FZG_OK, 376, 16, 86, "&OK");
    d.Button(IDCANCEL, 376, 48, 86, "&Abbrechen");
    d.Register(IDD_LKW);
}

void CourseTemplate()
{
    CDlgLayout d("Kursverfolgung - [ Fahrzeug %i ]", 520, 290);
    const std::pair<UINT, const char*> rows[] = {
        {IDC_KURS_VORSCHAU, "Vorschauzeit:"},
        {IDC_KURS_KORR_WINKEL, "Korrektur Kurswinkel (%):"},
        {IDC_KURS_KORR_QUER, "Korrektur Kursabweichung (°/cm):"},
        {IDC_KURS_KORR_BESCHL, "Korrektur Querbeschl. (°/(m/s²)):"},
        {IDC_KURS_LENKRAD_MAX, "Lenkradwinkel max.:"},
        {IDC_KURS_RAD_MAX, "Radlenkwinkel max.:"},
        {IDC_KURS_LENKRAD_RATE, "Lenkradwinkelgeschw. max.:"},
        {IDC_KURS_LENKRAD_BESCHL, "Lenkradwinkelbeschl. max.:"},
    };
    const char* units[] = {"s", "%", "°/cm", "°/(m/s²)", "°", "°", "°/s", "°/s²"};
    int y = 16;
    for (int i = 0; i < 8; ++i)
    {
        d.Row(16, y, rows[i].second, rows[i].first, units[i], 230, 90);
        y += 30;
    }
    d.Button(IDC_FZG_OK, 420, 16, 86, "&OK");
    d.Button(IDCANCEL, 420, 48, 86, "&Abbrechen");
    d.Register(IDD_KURSVERFOLGUNG);
}

void SimulationBasicsTemplate()
{
    CDlgLayout d("Basisdaten", 430, 330);
    d.Combo(16, 16, "Fahrzeug:", IDC_SIMUBAS_FZG, 150, 100);
    const char* labels[CKesData::SimuBasisWerte] = {
        "Startzeit:",     "Geschwindigkeit:", "Kurswinkel:", "Giergeschwindigkeit:",
        "X-Schwerpunkt:", "Y-Schwerpunkt:",   "Gierwinkel:"};
    const char* units[CKesData::SimuBasisWerte] = {"s", "km/h", "°", "°/s", "m", "m", "°"};
    int y = 52;
    for (int i = 0; i < CKesData::SimuBasisWerte; ++i)
    {
        d.Row(16, y, labels[i], IDC_SIMUBAS_ERSTER + static_cast<UINT>(i), units[i], 150, 100);
        y += 30;
    }
    d.Button(IDC_FZG_VORHER, 16, 270, 80, "-");
    d.Button(IDC_FZG_NACHHER, 102, 270, 80, "-");
    d.Button(IDC_FZG_OK, 240, 270, 80, "&OK");
    d.Button(IDCANCEL, 326, 270, 90, "&Abbrechen");
    d.Register(IDD_SIMULATION_BASIS);
}
// The three towed units share one arrangement: names and masses on the left, the picture with the dimensions in the
// middle, tyres and start angles below it, the buttons on the right.
struct TowedIds
{
    UINT dialog, bild, texte, leer, ist, ees, beladung, traegheit, schwerpunkt, drehpunkt, hoehe, winkel;
    const char* caption;
    const char* ok;
};
struct Dim
{
    UINT id;
    const char* label;
};

void TowedTemplate(const TowedIds& t, std::initializer_list<Dim> dims, std::initializer_list<Dim> tyres,
                   std::initializer_list<Dim> boxes, std::initializer_list<Dim> angles)
{
    CDlgLayout d(t.caption, 980, 500);
    d.Group(8, 4, 300, 110, "");
    const char* names[] = {"H&ersteller:", "Be&zeichnung:", "Amtl. &Kennz.:"};
    for (UINT i = 0; i < 3; ++i)
    {
        d.Row(16, 20 + 30 * static_cast<int>(i), names[i], t.texte + i, "", 110, 180);
    }
    d.Group(8, 120, 300, 214, "");
    const Dim masses[] = {{t.leer, "Leergewicht:"}, {t.beladung, "Beladung"},         {t.ist, "Tats. Gew.:"},
                          {t.ees, "EES-Masse:"},    {t.schwerpunkt, "Spkt.-Rückl.:"}, {t.traegheit, "Trägheitsm.:"}};
    const char* units[] = {"kg", "kg", "kg", "kg", "m", "kg*m²"};
    for (int i = 0; i < 6; ++i)
    {
        d.Row(16, 138 + 32 * i, masses[i].label, masses[i].id, units[i], 110, 110);
    }
    d.Picture(t.bild, 320, 8, 520, 190);
    int x = 320, y = 206;
    for (const Dim& dim : dims)
    {
        d.Row(x, y, dim.label, dim.id, "m", 130, 70);
        y += 28;
        if (y > 206 + 28 * 5)
        {
            x += 270, y = 206;
        }
    }
    d.Row(x, y, "Höhe:", t.hoehe, "m", 130, 70);
    d.Row(x, y + 28, "Drehpkt.-Rück.:", t.drehpunkt, "m", 130, 70);
    d.Group(8, 340, 300, 150, "Reifen");
    y = 358;
    for (const Dim& tyre : tyres)
    {
        d.Row(16, y, tyre.label, tyre.id, "m", 160, 80);
        y += 30;
    }
    d.Group(320, 392, 300, 98, "Anfangswinkel");
    y = 410;
    for (const Dim& angle : angles)
    {
        d.Row(328, y, angle.label, angle.id, "°", 150, 80);
        y += 30;
    }
    x = 630, y = 392;
    for (const Dim& box : boxes)
    {
        d.Check(box.id, x, y, 100, box.label);
        y += 24;
        if (y > 392 + 24 * 3)
        {
            x += 104, y = 392;
        }
    }
    d.Button(IDC_FZG_OK, 856, 8, 116, t.ok);
    d.Button(IDCANCEL, 856, 40, 116, "&Abbrechen");
    d.Button(IDC_FZG_HILFE, 856, 72, 116, "&Hilfe");
    d.Group(856, 110, 116, 96, "  Fzg.-DXF:");
    d.Button(IDC_MODELL_2D, 864, 130, 100, "2D Modell");
    d.Button(IDC_MODELL_2D_LOESCHEN, 864, 160, 100, "Löschen");
    d.Button(IDC_MODELL_3D, 864, 216, 100, "3D Modell");
    d.Button(IDC_MODELL_3D_LOESCHEN, 864, 246, 100, "Löschen");
    d.Button(IDC_FZG_KOPIEREN, 856, 290, 116, "&Kopieren");
    d.Button(IDC_DATENBANK, 856, 322, 116, "&Datenbank");
    d.Check(IDC_ANHAENGER, 856, 366, 116, "Anhänger");
    d.Button(IDC_ANHAENGER_DLG, 856, 392, 116, ">>");
    d.Register(t.dialog);
}

void TrailerTemplates()
{
    TowedTemplate({IDD_ANHAENGER, IDC_ANH_BILD, IDC_ANH_HERSTELLER, IDC_ANH_LEERMASSE, IDC_ANH_ISTMASSE,
                   IDC_ANH_EESMASSE, IDC_ANH_BELADUNG, IDC_ANH_TRAEGHEIT, IDC_ANH_SCHWERPUNKT, IDC_ANH_DREHPUNKT,
                   IDC_ANH_HOEHE, 0, "Anhänger - [ Fahrzeug %i ]", "&OK"},
                  {{IDC_ANH_LAENGE, "Länge:"},
                   {IDC_ANH_BREITE, "Breite:"},
                   {IDC_ANH_UEBERHANG, "Überhang vorne:"},
                   {IDC_ANH_DEICHSEL, "Deichsellänge:"},
                   {IDC_ANH_KUPPLUNG, "Heck - Kupplung:"},
                   {IDC_ANH_RADSTAND12, "Radstand:"},
                   {IDC_ANH_RADSTAND13, "Radstand 1-3:"},
                   {IDC_ANH_SPUR_VORN, "Spurweite vorne:"},
                   {IDC_ANH_SPUR_HINTEN, "Spurweite hinten:"}},
                  {{IDC_ANH_RADIUS_VORN, "Reifen-Radius vorne:"},
                   {IDC_ANH_BREITE_VORN, "Reifen-Breite vorne:"},
                   {IDC_ANH_RADIUS_HINTEN, "Reifen-Radius hinten:"},
                   {IDC_ANH_BREITE_HINTEN, "Reifen-Breite hinten:"}},
                  {{IDC_ANH_ACHSE2, "zweite Achse"},
                   {IDC_ANH_ACHSE3, "dritte Achse"},
                   {IDC_ANH_ZWILLING1, "doppelt"},
                   {IDC_ANH_ZWILLING1 + 1, "doppelt 2."},
                   {IDC_ANH_ZWILLING1 + 2, "doppelt 3."}},
                  {{IDC_ANH_WINKEL_HAENGER, "Hänger - Fzg:"}, {IDC_ANH_WINKEL_DEICHSEL, "Deichsel - Hänger:"}});
    TowedTemplate({IDD_SATTEL, IDC_SATTEL_BILD, IDC_SATTEL_HERSTELLER, IDC_SATTEL_LEERMASSE, 13084, 13086, 13085, 13087,
                   13097, IDC_SATTEL_DREHPUNKT, 13229, 13096, "Sattelauflieger - [ Fahrzeug %i ]", " OK"},
                  {{IDC_SATTEL_LAENGE, "Länge:"},
                   {13079, "Gesamtbreite:"},
                   {IDC_SATTEL_FRONT, "Front - Sattel:"},
                   {IDC_SATTEL_ZUG, "Heck - Sattel:"},
                   {IDC_SATTEL_MITTELACHSE, "Überhang:"},
                   {IDC_SATTEL_ACHSE12, "Achse 1 - 2:"},
                   {13095, "Achse 2 - 3:"},
                   {13082, "Spurweite:"}},
                  {{IDC_RAD_RADIUS_VORN, "Reifen-Radius:"}, {IDC_RAD_BREITE_VORN, "Reifen-Breite:"}},
                  {{IDC_SATTEL_ACHSE1, "Achse 1"},
                   {IDC_SATTEL_ACHSE2, "Achse 2"},
                   {IDC_SATTEL_ACHSE3, "Achse 3"},
                   {20212, "doppelt"},
                   {20211, "doppelt 2."},
                   {20213, "doppelt 3."}},
                  {{13096, "Hänger - Fzg:"}});
    TowedTemplate({IDD_TANDEM, IDC_TANDEM_BILD, IDC_TANDEM_HERSTELLER, 13118, 13119, 13121, 13120, 13122, 13158,
                   IDC_TANDEM_DREHPUNKT, 13228, 13131, "Tandem-Anhänger - [ Fahrzeug %i ]", "&OK"},
                  {{IDC_TANDEM_LAENGE, "Länge:"},
                   {13114, "Gesamtbreite:"},
                   {IDC_TANDEM_FRONT, "Kupplung - Front:"},
                   {IDC_TANDEM_ZUG, "Heck - Kupplung:"},
                   {13116, "Überhang:"},
                   {13115, "Achse 1 - 2:"},
                   {13130, "Achse 2 - 3:"},
                   {13117, "Spurweite:"}},
                  {{IDC_RAD_RADIUS_VORN, "Reifen-Radius:"}, {IDC_RAD_BREITE_VORN, "Reifen-Breite:"}},
                  {{IDC_TANDEM_ACHSE1, "Achse 1"},
                   {13128, "Achse 2"},
                   {13129, "Achse 3"},
                   {20214, "doppelt"},
                   {20216, "doppelt 2."},
                   {20215, "doppelt 3."}},
                  {{13131, "Hänger - Fzg:"}});
}
void DrivingDynamicsTemplate()
{
    CDlgLayout d("Fahrdynamikdaten - [ Fahrzeug %i ]", 1120, 640);
    const char* wheels[4] = {"HL", "HR", "VL", "VR"};
    // Springs and dampers.
    d.Group(8, 4, 270, 330, "Federn und Dämpfer");
    const std::pair<UINT, const char*> springs[] = {
        {IDC_FDYN_FEDER_VL, "Feder VL:"},    {IDC_FDYN_FEDER_VR, "Feder VR:"},    {IDC_FDYN_FEDER_HL, "Feder HL:"},
        {IDC_FDYN_FEDER_HR, "Feder HR:"},    {IDC_FDYN_DAEMPF_VL, "Dämpfer VL:"}, {IDC_FDYN_DAEMPF_VR, "Dämpfer VR:"},
        {IDC_FDYN_DAEMPF_HL, "Dämpfer HL:"}, {IDC_FDYN_DAEMPF_HR, "Dämpfer HR:"}, {IDC_FDYN_FEDERLAENGE, "Federweg:"}};
    int y = 22;
    for (auto [id, label] : springs)
    {
        d.Row(16, y, label, id, id == IDC_FDYN_FEDERLAENGE ? "m" : (id < IDC_FDYN_DAEMPF_HL ? "N/m" : "Ns/m"), 100, 90);
        y += 28;
    }
    d.Check(IDC_FDYN_PAAR_VORN, 16, y + 2, 120, "vorne gleich");
    d.Check(IDC_FDYN_PAAR_HINTEN, 140, y + 2, 120, "hinten gleich");
    d.Picture(210, 8, 340, 270, 120);
    // Tyres.
    d.Group(286, 4, 280, 456, "Reifen");
    y = 22;
    for (UINT i = 0; i < 4; ++i, y += 28)
    {
        d.Row(294, y, (std::string("Tragfähigkeit ") + wheels[i] + ":").c_str(), IDC_FDYN_TRAGF_HL + i, "N", 120, 90);
    }
    d.Check(IDC_FDYN_GLEICH_TRAGF, 294, y, 120, "alle gleich");
    d.Row(294, y + 26, "Loadindex:", IDC_FDYN_LOADINDEX, "", 120, 90, IDC_FDYN_LOADINDEX_LABEL);
    y += 60;
    for (UINT i = 0; i < 4; ++i, y += 28)
    {
        d.Row(294, y, (std::string("Schräglauf max. ") + wheels[i] + ":").c_str(), IDC_FDYN_SCHRAEG_HL + i, "°", 120,
              90);
    }
    d.Check(IDC_FDYN_GLEICH_SCHRAEG, 294, y, 120, "alle gleich");
    d.Combo(294, y + 28, "Härte:", IDC_FDYN_HAERTE, 120, 110);
    d.Row(294, y + 58, "Reifenwert:", IDC_FDYN_REIFENWERT, "", 120, 90);
    d.Row(294, y + 86, "Gleit-/Haftreibung:", IDC_FDYN_GLEIT_HAFT, "", 120, 90);
    // Wheel offsets and the sensor.
    d.Group(574, 4, 260, 330, "Radversatz");
    y = 22;
    for (UINT i = 0; i < 4; ++i)
    {
        d.Row(582, y, (std::string(wheels[i]) + " längs:").c_str(), IDC_FDYN_VERSATZ + 2 * i, "m", 110, 80);
        d.Row(582, y + 26, (std::string(wheels[i]) + " quer:").c_str(), IDC_FDYN_VERSATZ + 2 * i + 1, "m", 110, 80);
        y += 56;
    }
    d.Group(574, 340, 260, 120, "Sensor zum Schwerpunkt");
    const char* axes[3] = {"längs:", "quer:", "hoch:"};
    for (UINT i = 0; i < 3; ++i)
    {
        d.Row(582, 358 + 30 * static_cast<int>(i), axes[i], IDC_FDYN_SENSOR + i, "m", 110, 80);
    }
    // Drive, ABS and brake-force distribution.
    d.Group(842, 4, 270, 330, "Antrieb und Bremse");
    d.Radio(IDC_FDYN_ANTRIEB_VORN, 850, 22, 120, "Frontantrieb");
    d.Radio(IDC_FDYN_ANTRIEB_VORN + 1, 850, 44, 120, "Heckantrieb");
    d.Radio(IDC_FDYN_ANTRIEB_VORN + 2, 850, 66, 120, "Allrad");
    d.Radio(IDC_FDYN_OHNE_ABS, 980, 22, 120, "ohne ABS");
    d.Radio(IDC_FDYN_MIT_ABS, 980, 44, 120, "mit ABS");
    d.Radio(IDC_FDYN_UNTERE, 850, 96, 120, "untere BKV");
    d.Radio(IDC_FDYN_OBERE, 980, 96, 120, "obere BKV");
    const char* order[4] = {"VL", "VR", "HL", "HR"};
    for (UINT i = 0; i < 4; ++i)
    {
        const int row = 124 + 28 * static_cast<int>(i);
        d.Row(850, row, (std::string("Anteil ") + order[i] + ":").c_str(), IDC_BKV_UNTEN + i, "", 110, 80);
        d.Row(850, row, "", IDC_BKV_OBEN + i, "", 110, 80);
    }
    d.Row(850, 240, "z Knickpunkt:", IDC_BKV_KNICK, "", 110, 80);
    d.Button(IDC_FDYN_BREMSKRAFT, 850, 272, 200, "Bremskraftverteilung...");
    d.Picture(211, 850, 302, 120, 26);
    // Resistances and the engine.
    d.Group(842, 340, 270, 290, "Widerstände und Motor");
    const std::pair<UINT, const char*> resistances[] = {{IDC_FDYN_CW, "cw-Wert:"},
                                                        {IDC_FDYN_QUERSCHNITT, "Querschnitt:"},
                                                        {IDC_FDYN_GEGENWIND, "Gegenwind:"},
                                                        {IDC_FDYN_ROLL10, "Rollwid. 10 km/h:"},
                                                        {IDC_FDYN_ROLL200, "Rollwid. 200 km/h:"},
                                                        {IDC_FDYN_VMAX, "Höchstgeschw.:"},
                                                        {IDC_FDYN_LEISTUNG, "Leistung:"},
                                                        {IDC_FDYN_MOTORBREMSE, "Motorbremse:"},
                                                        {IDC_FDYN_STRUKTUR, "Struktursteif.:"}};
    const char* units[] = {"", "m²", "km/h", "", "", "km/h", "kW", "", "N/m"};
    y = 358;
    for (int i = 0; i < 9; ++i, y += 28)
    {
        d.Row(850, y, resistances[i].second, resistances[i].first, units[i], 120, 90);
    }
    // Wheel marks.
    d.Group(8, 466, 826, 124, "Spurzeichnung");
    const char* marks[5] = {"Radspuren", "Radtrajektorien", "Schlupfgrenze", "Schräglaufwinkel", "Radlast"};
    for (UINT i = 0; i < 5; ++i)
    {
        d.Check(IDC_FDYN_SPUR_OPTION + i, 16 + 160 * static_cast<int>(i), 486, 156, marks[i]);
    }
    d.Row(16, 516, "ab Schlupfgrenze:", IDC_FDYN_SPUR_SCHLUPF, "%", 130, 70);
    d.Row(290, 516, "ab Faktor:", IDC_FDYN_SPUR_FAKTOR, "", 90, 70);
    d.Row(520, 516, "nicht unter:", IDC_FDYN_SPUR_VERH, "", 100, 70);
    d.Picture(212, 16, 546, 120, 38);
    d.Picture(213, 150, 546, 120, 38);
    d.Picture(214, 284, 546, 120, 38);
    d.Check(IDC_FZG_UEBERTRAGEN, 8, 604, 380, "Datenübertragen bei jedem Rechenvorgang EIN - AUS");
    d.Button(IDC_FZG_VORHER, 400, 602, 80, "-");
    d.Button(IDC_FZG_NACHHER, 486, 602, 80, "-");
    d.Button(IDC_FZG_OK, 640, 602, 90, "&OK");
    d.Button(IDCANCEL, 736, 602, 98, "&Abbrechen");
    d.Register(IDD_FAHRDYNAMIK);
}
void SightLineTemplate()
{
    CDlgLayout d("Sichtbarkeitslinien", 640, 520);
    const char* from = "vonFzg";
    for (int c = 0; c < 6; ++c)
    {
        d.Static(0, 8, 90 + 40 * c, 14, 20, std::string(1, from[c]).c_str());
    }
    d.Static(0, 60, 8, 200, 20, "zum Fzg");
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        const std::string number = std::to_string(n + 1);
        d.Static(0, 62 + 22 * n, 30, 22, 20, number.c_str());
        d.Static(0, 24, 52 + 22 * n, 30, 20, number.c_str());
    }
    for (int i = 0; i < CKesData::kFahrzeuge; ++i)
    {
        for (int j = 0; j < CKesData::kFahrzeuge; ++j)
        {
            if (i != j)
            {
                d.Check(IDC_SICHTLINIE + static_cast<UINT>(16 * i + j), 62 + 22 * j, 52 + 22 * i, 20, "");
            }
        }
    }
    d.Check(IDC_SICHTLINIEN_ZEIGEN, 24, 418, 140, "&Darstellen");
    d.Button(IDC_FZG_LOESCHEN, 180, 416, 120, "All&e löschen");
    d.Group(420, 52, 210, 200, " Sehstrahlen");
    d.Combo(428, 74, "&Fzg.:", IDC_SEHSTRAHL_FZG, 50, 100);
    d.Static(IDC_SEHSTRAHL_NAME, 428, 102, 194, 20, "");
    const char* mirrors[3] = {"&Innenspiegel", "&li. Außenspiegel", "&re. Außenspiegel"};
    for (UINT m = 0; m < 3; ++m)
    {
        const int y = 132 + 36 * static_cast<int>(m);
        d.Check(IDC_SPIEGEL + m, 428, y, 130, mirrors[m]);
        d.Button(IDC_SPIEGEL_EINST + m, 560, y - 2, 64, "Einstellung");
    }
    d.Button(IDOK, 420, 476, 100, "OK");
    d.Button(IDC_FZG_HILFE, 530, 476, 100, "&Hilfe");
    d.Register(IDD_SICHTLINIEN);
}

void ViewAngleTemplate()
{
    CDlgLayout d("Bestimmung der Blickobjekte", 560, 400);
    d.Picture(IDC_SW_BILD, 8, 8, 170, 230);
    d.Group(190, 4, 360, 54, " Beobachter:");
    d.Combo(198, 24, "", IDC_SW_BEOBACHTER, 0, 120);
    d.Group(190, 64, 360, 54, " Peripheres Objekt:");
    d.Combo(198, 84, "", IDC_SW_PERIPHER, 0, 120);
    d.Group(190, 124, 360, 150, " Foveales Bezugsobjekt:");
    d.Radio(IDC_SW_MODUS, 198, 144, 120, "Fa&hrzeug:");
    d.Combo(330, 144, "", IDC_SW_FOVEAL, 0, 120);
    d.Radio(IDC_SW_MODUS + 1, 198, 176, 120, "Fixer &Winkel:");
    d.Row(330, 176, "", IDC_SW_WINKEL, "°", 0, 80);
    d.Radio(IDC_SW_MODUS + 2, 198, 208, 120, "Fixer &Punkt:");
    d.Row(330, 208, "&X=", IDC_SW_PUNKT_X, "m", 30, 80);
    d.Row(330, 238, "&Y=", IDC_SW_PUNKT_Y, "m", 30, 80);
    d.Button(IDC_SW_ANKLICKEN, 200, 240, 110, "An&klicken");
    d.Group(190, 280, 360, 54, " Winkelausgabe");
    d.Radio(IDC_SW_GRAD, 198, 300, 100, "Grad");
    d.Radio(IDC_SW_RAD, 330, 300, 100, "Rad");
    d.Button(IDOK, 190, 352, 110, "OK");
    d.Button(IDCANCEL, 310, 352, 110, "&Abbrechen");
    d.Button(IDC_FZG_HILFE, 430, 352, 110, "&Hilfe");
    d.Register(IDD_SICHTWINKEL);
}
} // namespace

void RegisterVehicleDialogTemplates()
{
    SightLineTemplate();
    ViewAngleTemplate();
    DrivingDynamicsTemplate();
    TrailerTemplates();
    TruckTemplate();
    CourseTemplate();
    SimulationBasicsTemplate();
    GeometryTemplate();
    TyreTemplate();
    BrakeTemplate();
    InclinationTemplate();
    RegisterSimulationDataTemplates();
    RegisterVehicleDialogPrompts();
}
