#include "app/dialogs/simu_dat_templates.h"

#include "app/dialogs/dialog_layout.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kfz_daten.h"

#include <string>

namespace
{
constexpr int kZeile = 26;  // row height of the tables
constexpr int kSpalte = 64; // column width of the wheel tables
const char* const kRaeder[4] = {"VL", "VR", "HL", "HR"};

std::string PhaseText(int k)
{
    return "Phase " + std::to_string(k + 1);
}

// A wheel table in its group: a header of phases, the start row and the four wheel rows, the same-value box.
void WheelTable(CDlgLayout& d, int x, int y, int phases, const char* title, UINT start, const UINT* wheels, UINT same)
{
    constexpr int kLabel = 70;
    const int width = 16 + kLabel + phases * kSpalte;
    d.Group(x, y, width, 8 * kZeile - 6, title);
    for (int k = 0; k < phases; ++k)
    {
        d.Static(0, x + 8 + kLabel + k * kSpalte, y + 18, kSpalte - 4, 20, PhaseText(k).c_str());
    }
    int row = y + 18 + kZeile;
    for (int k = 0; k < phases; ++k)
    {
        d.Row(x + 8 + kLabel + k * kSpalte, row, "", start + static_cast<UINT>(k), "", 0, kSpalte - 6);
    }
    d.Static(0, x + 8, row, kLabel, 20, "Beginn [s]");
    for (int wheel = 0; wheel < 4; ++wheel)
    {
        row += kZeile;
        d.Static(0, x + 8, row, kLabel, 20, kRaeder[wheel]);
        for (int k = 0; k < phases; ++k)
        {
            d.Row(x + 8 + kLabel + k * kSpalte, row, "", wheels[wheel] + static_cast<UINT>(k), "", 0, kSpalte - 6);
        }
    }
    d.Check(same, x + 8, row + kZeile + 2, width - 16, "alle Räder gleich");
}

// The steering table: one row per phase with its start, the steering-wheel angle and its rise time, the start of the
// pedal input, brake and throttle pedal and the further number.
void SteeringTable(CDlgLayout& d, int x, int y, int phases)
{
    constexpr int kLabel = 60;
    constexpr int kBreite = 82;
    const char* const heads[7] = {"Beginn [s]", "Lenkrad [°]", "Anstieg [s]", "Beginn [s]",
                                  "Bremse [%]", "Gas [%]",     "Wert"};
    const UINT rows[7] = {IDC_SIMU_LENK_BEGINN, IDC_SIMU_LENKRAD,  IDC_SIMU_ANSTIEG,   IDC_SIMU_PEDAL_BEGINN,
                          IDC_SIMU_BREMSPEDAL,  IDC_SIMU_GASPEDAL, IDC_SIMU_PHASENWERT};
    d.Group(x, y, 16 + kLabel + 7 * kBreite, 18 + (phases + 1) * kZeile + 6, "Lenkung und Pedale");
    for (int c = 0; c < 7; ++c)
    {
        d.Static(0, x + 8 + kLabel + c * kBreite, y + 18, kBreite - 4, 20, heads[c]);
    }
    for (int k = 0; k < phases; ++k)
    {
        const int row = y + 18 + (k + 1) * kZeile;
        d.Static(0, x + 8, row, kLabel, 20, PhaseText(k).c_str());
        for (int c = 0; c < 7; ++c)
        {
            d.Row(x + 8 + kLabel + c * kBreite, row, "", rows[c] + static_cast<UINT>(k), "", 0, kBreite - 6);
        }
    }
}

void LargeMask()
{
    const int phases = CKfzDaten::kRadPhasen;
    CDlgLayout d("Simulationsdaten - [ Fahrzeug %i ]", 1000, 790);
    d.Combo(8, 10, "Fahrzeug-Nr.:", IDC_FZG_COMBO, 90, 90);
    d.Button(IDC_FZG_VORHER, 200, 8, 80, "-");
    d.Button(IDC_FZG_NACHHER, 286, 8, 80, "-");
    d.Check(IDC_FZG_UEBERTRAGEN, 390, 10, 380, "Datenübertragen bei jedem Rechenvorgang EIN - AUS");
    d.Check(IDC_SIMU_KLEIN, 800, 10, 180, "kleine Maske");
    WheelTable(d, 8, 44, phases, "Reifenzustand", IDC_SIMU_REIFEN_BEGINN, IDC_SIMU_REIFEN, IDC_SIMU_GLEICH_REIFEN);
    WheelTable(d, 420, 44, phases, "Reibwert", IDC_SIMU_REIB_BEGINN, IDC_SIMU_REIB, IDC_SIMU_GLEICH_REIB);
    WheelTable(d, 8, 252, phases, "Teilbremsfaktor", IDC_SIMU_BREMS_BEGINN, IDC_SIMU_BREMS, IDC_SIMU_GLEICH_BREMS);
    d.Picture(IDC_SIMU_BILD, 420, 258, 200, 190);
    d.Group(632, 252, 360, 200, "Bei 50 km/h");
    d.Row(640, 274, "Beschleunigung:", IDC_SIMU_BESCHL, "m/s²", 130, 80);
    d.Row(640, 306, "Zusatzwert 1:", IDC_SIMU_ZAHL, "", 130, 80);
    d.Row(640, 338, "Zusatzwert 2:", IDC_SIMU_ZAHL + 1, "", 130, 80);
    SteeringTable(d, 8, 460, CKfzDaten::kLenkPhasen);
    d.Group(678, 460, 314, 180, "Radlenkwinkel");
    d.Row(686, 482, "Phase:", IDC_SIMU_PHASE, "", 100, 60);
    for (UINT wheel = 0; wheel < 4; ++wheel)
    {
        d.Row(686, 512 + 28 * static_cast<int>(wheel), kRaeder[wheel], IDC_SIMU_RADWINKEL + wheel, "°", 100, 80);
    }
    d.Check(IDC_SIMU_KURS, 686, 650, 180, "Kursverfolgung");
    d.Button(IDC_SIMU_KURS_DLG, 866, 646, 126, "Parameter...");
    d.Check(IDC_SIMU_OPTION, 686, 680, 300, "Zusatzoption");
    d.Button(IDC_FZG_LOESCHEN, 686, 750, 140, "Daten löschen");
    d.Button(IDC_FZG_OK, 852, 750, 140, "&OK");
    d.Register(IDD_SIMULATION_GROSS);
}

void SmallMask()
{
    const int phases = 2;
    CDlgLayout d("Simulationsdaten - [ Fahrzeug %i ]", 814, 430);
    d.Combo(8, 10, "Fahrzeug-Nr.:", IDC_FZG_COMBO, 90, 90);
    d.Button(IDC_FZG_VORHER, 200, 8, 80, "-");
    d.Button(IDC_FZG_NACHHER, 286, 8, 80, "-");
    d.Check(IDC_SIMU_KLEIN, 390, 10, 180, "kleine Maske");
    WheelTable(d, 8, 44, phases, "Reifenzustand", IDC_SIMU_REIFEN_BEGINN, IDC_SIMU_REIFEN, IDC_SIMU_GLEICH_REIFEN);
    WheelTable(d, 226, 44, phases, "Reibwert", IDC_SIMU_REIB_BEGINN, IDC_SIMU_REIB, IDC_SIMU_GLEICH_REIB);
    WheelTable(d, 444, 44, phases, "Teilbremsfaktor", IDC_SIMU_BREMS_BEGINN, IDC_SIMU_BREMS, IDC_SIMU_GLEICH_BREMS);
    SteeringTable(d, 8, 252, 3);
    d.Check(IDC_SIMU_KURS, 664, 44, 140, "Kursverfolgung");
    d.Button(IDC_SIMU_KURS_DLG, 664, 70, 140, "Parameter...");
    d.Check(IDC_SIMU_OPTION, 664, 104, 140, "Zusatzoption");
    d.Button(IDC_FZG_LOESCHEN, 664, 140, 140, "Daten löschen");
    d.Button(IDC_FZG_OK, 664, 174, 140, "&OK");
    d.Check(IDC_FZG_UEBERTRAGEN, 8, 396, 380, "Datenübertragen bei jedem Rechenvorgang EIN - AUS");
    d.Register(IDD_SIMULATION_KLEIN);
}
} // namespace

void RegisterSimulationDataTemplates()
{
    LargeMask();
    SmallMask();
}
