#include "app/dialogs/vehicle_dialog_prompts.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/mfc/cstring.h"

namespace
{
struct Prompt
{
    UINT id;
    const char* text;
};

// Controls whose prompt does not depend on a phase of the simulation tables.
// clang-format off
constexpr Prompt kPrompts[] = {
    // The commands and the vehicle combo every vehicle dialog shares.
    {IDC_FZG_OK, "Verlassen des Dialogfensters mit Datenübertr. in den Datensatz"},
    {IDC_FZG_VORHER, "Fahrzeugnummer zurück schalten"},
    {IDC_FZG_NACHHER, "Fahrzeugnummer vor schalten"},
    {IDC_FZG_KOPIEREN, "Daten von anderen Fahrzeugen importieren"},
    {IDC_FZG_UEBERTRAGEN, "Datenübertragen bei jedem Rechenvorgang EIN - AUS"},
    {IDC_FZG_COMBO, "Fahrzeugnummer"},
    // The vehicle geometry and data.
    {IDC_GEO_NAME, "Name des Unfallbeteiligten"},
    {IDC_GEO_HERSTELLER, "Hersteller"},
    {IDC_GEO_TYP, "Typenbezeichnung"},
    {IDC_GEO_KENNZEICHEN, "Kennzeichen"},
    {IDC_GEO_ART, "Fahrzeugart"},
    {IDC_GEO_LAENGE, "Fahrzeuglänge"},
    {IDC_GEO_BREITE, "Fahrzeugbreite"},
    {IDC_RADSTAND, "Abstand zwischen erster Vorderachse und erster Hinterachse"},
    {IDC_GEO_DREHPUNKT, "Abstand des Drehpunktes (Punkt für den die Ackermannbedingung gilt) von der Vorderachse"},
    {IDC_RADSTAND2, "Abstand zwischen erster und zweiter Hinterachse"},
    {IDC_GEO_UEBERHANG, "Überhang vorne"},
    {IDC_GEO_SPUR_VORN, "Spurweite vorne"},
    {IDC_GEO_SPUR_HINTEN, "Spurweite hinten (2 und 3. Achse"},
    {IDC_GEO_LEERMASSE, "Leermasse des Fahrzeuges (für die Serienkollision)"},
    {IDC_GEO_EES_MASSE, "Masse auf welche sich der EES-Wert bezieht"},
    {IDC_GEO_LENKUEBERSETZUNG, "Lenkübersetzung"},
    {IDC_GEO_REIBUNG, "Verhältnis der Reibertes in Längsrichtung zur Querrichtung"},
    {IDC_GEO_FAHRER, "Masse des Lenkers"},
    {IDC_GEO_BEIFAHRER, "Masse des Beifahrers"},
    {IDC_GEO_HINTEN_LINKS, "Masse des Insassen hinten links"},
    {IDC_GEO_HINTEN_MITTE, "Masse des Insassen hinten Mitte"},
    {IDC_GEO_HINTEN_RECHTS, "Masse des Insassen hinten rechts"},
    {IDC_GEO_BELADUNG, "Beladung"},
    {IDC_GEO_LADUNG_ABSTAND, "Abstand der Beladung von der Vorderachse"},
    {IDC_GEO_DACHLAST, "Dachlast"},
    {IDC_GEO_DACHLAST_HOEHE, "Abstand vom Boden"},
    {IDC_GEO_SCHWERPUNKT, "Abstand des Schwerpunktes von der (ersten) Vorderachse im leeren Fahrzeug"},
    {IDC_GEO_SCHWERPUNKT_HOEHE, "Schwerpunktshöhe"},
    {IDC_GEO_WENDEKREIS, "kleinster Wendekreisdurchmesser"},
    {IDC_GEO_ECKKORREKTUR, "Korrekturwert: Abstand der vorderen Ecke zum Umriss-Rechteck"},
    {IDC_RAD_RADIUS_VORN, "Radius der Vorderräder"},
    {IDC_RAD_BREITE_VORN, "Breite der Vorderräder"},
    {IDC_GEO_RADIUS_ACHSE2, "Radius der Räder der 2. Achse"},
    {IDC_GEO_BREITE_ACHSE2, "Breite der Räder der 2. Achse"},
    {IDC_GEO_RADIUS_ACHSE3, "Radius der Räder der 3. Achse"},
    {IDC_GEO_BREITE_ACHSE3, "Breite der Räder der 3. Achse"},
    {IDC_GEO_TRAEGHEIT, "Trägheitsmoment des Fahrzeuges"},
    // The driving dynamics.
    {IDC_FDYN_FEDER_HL, "Federsteifigkeit des linken Hinterrades"},
    {IDC_FDYN_FEDER_VR, "Federsteifigkeit des rechten Vorderrades"},
    {IDC_FDYN_FEDER_VL, "Federsteifigkeit des linken Vorderrades"},
    {IDC_FDYN_FEDER_HR, "Federsteifigkeit des rechten Hinterrades"},
    {IDC_FDYN_DAEMPF_HL, "Dämpfung des linken Hinterrades"},
    {IDC_FDYN_DAEMPF_VL, "Dämpfung des linken Vorderrades"},
    {IDC_FDYN_DAEMPF_VR, "Dämpfung des rechten Vorderrades"},
    {IDC_FDYN_DAEMPF_HR, "Dämpfung des rechten Hinterrades"},
    {IDC_FDYN_GLEIT_HAFT, "Quotient aus Gleitreibungsbeiwert durch Haftreibungsbeiwert"},
    {IDC_FDYN_VERSATZ, "Verschiebung des HL-Rades in Längsrichtung"},
    {IDC_FDYN_VERSATZ + 1, "Verschiebung des HL-Rades in Querrichtung (nach links +)"},
    {IDC_FDYN_VERSATZ + 2, "Verschiebung des HR-Rades in Längsrichtung"},
    {IDC_FDYN_VERSATZ + 3, "Verschiebung des HR-Rades in Querrichtung (nach links +)"},
    {IDC_FDYN_VERSATZ + 4, "Verschiebung des VL-Rades in Längsrichtung"},
    {IDC_FDYN_VERSATZ + 5, "Verschiebung des VL-Rades in Querrichtung (nach links +)"},
    {IDC_FDYN_VERSATZ + 6, "Verschiebung des VR-Rades in Längsrichtung"},
    {IDC_FDYN_VERSATZ + 7, "Verschiebung des VR-Rades in Querrichtung (nach links +)"},
    {IDC_FDYN_TRAGF_HL, "Tragfähigkeit HL"},
    {IDC_FDYN_TRAGF_HL + 1, "Tragfähigkeit HR"},
    {IDC_FDYN_TRAGF_HL + 2, "Tragfähigkeit VL"},
    {IDC_FDYN_TRAGF_HL + 3, "Tragfähigkeit VR"},
    {IDC_FDYN_LOADINDEX, "Loadindex (Wert zur Berechnung der Tragfähigkkeit)"},
    {IDC_FDYN_SCHRAEG_HL, "Schräglaufwinkel-Maximum HL"},
    {IDC_FDYN_SCHRAEG_HL + 1, "Schräglaufwinkel-Maximum HR"},
    {IDC_FDYN_SCHRAEG_HL + 2, "Schräglaufwinkel-Maximum VL"},
    {IDC_FDYN_SCHRAEG_HL + 3, "Schräglaufwinkel-Maximum VR"},
    {IDC_FDYN_LEISTUNG, "Antriebsleistung des Fahrzeuges zur Berechnung der Umfangskräfte durch Gasgeben"},
    {IDC_FDYN_MOTORBREMSE, "Bremswirkung des Motors beim Leerlauf"},
    {IDC_FDYN_CW, "Luftwiderstandskoeffizient "},
    {IDC_FDYN_QUERSCHNITT, "Querschnittsfläche des Fahrzeuges"},
    {IDC_FDYN_GEGENWIND, "Geschwindigkeit eines ev. Gegenwindes"},
    {IDC_FDYN_ROLL10, "Rollwiderstand bei 10 km/h (tatsächlicher Wert wird interpoliert)"},
    {IDC_FDYN_ROLL200, "Rollwiderstand bei 200 km/h (tatsächlicher Wert wird interpoliert)"},
    {IDC_FDYN_VMAX, "Höchstgeschwindigkeit"},
    {IDC_FDYN_SPUR_SCHLUPF, "Spurzeichnung ab dieser Schlupfgrenze"},
    {IDC_FDYN_SPUR_FAKTOR, "Spurzeichnung ab Faktor*Schräglaufwinkelmaximum"},
    {IDC_FDYN_SPUR_VERH, "Keine Spurzeichnung unter diesem Verhältnis"},
    {IDC_FDYN_SENSOR, "Distanz des Sensors in Längsrichtung zum Schwerpunkt"},
    {IDC_FDYN_SENSOR + 1, "Distanz des Sensors in Querrichtung zum Schwerpunkt"},
    {IDC_FDYN_SENSOR + 2, "Distanz des Sensors in Hochrichtung zum Schwerpunkt"},
    {IDC_FDYN_STRUKTUR, "Struktursteifigkeit für die Berechnung des Stoßpunktes"},
    {IDC_FDYN_ANTRIEB_VORN, "Antriebskraft zu je 50% auf die Vorderräder verteilt"},
    {IDC_FDYN_ANTRIEB_VORN + 1, "Antriebskraft zu je 50% auf die Hinterräder verteilt"},
    {IDC_FDYN_ANTRIEB_VORN + 2, "Jedes Rad mit 25% der aufgebrachten Antriebskraft beaufschlagt"},
    {IDC_FDYN_OHNE_ABS, "Fahrzeug ohne ABS"},
    {IDC_FDYN_MIT_ABS, "Fahrzeug mit ABS"},
    {IDC_FDYN_UNTERE, "Wechselt zur unteren Verteilung"},
    {IDC_FDYN_OBERE, "Wechselt zur oberen Verteilung"},
    {IDC_FDYN_SPUR_OPTION, "Darstellen der Radspuren"},
    {IDC_FDYN_SPUR_OPTION + 1, "Darstellen der Radtrajektorien"},
    {IDC_FDYN_SPUR_OPTION + 2, "Schlupfgrenze berücksichtigt"},
    {IDC_FDYN_SPUR_OPTION + 3, "Schräglaufwinkel berücksichtigt"},
    {IDC_FDYN_SPUR_OPTION + 4, "Radlast berücksichtigt"},
    // The brake-force distribution (also in the driving dynamics).
    {IDC_BKV_UNTEN, "Prozentualer Anteil der Bremskraft unterhalb des Knickpunktes VL"},
    {IDC_BKV_UNTEN + 1, "Prozentualer Anteil der Bremskraft unterhalb des Knickpunktes VR"},
    {IDC_BKV_UNTEN + 2, "Prozentualer Anteil der Bremskraft unterhalb des Knickpunktes HL"},
    {IDC_BKV_UNTEN + 3, "Prozentualer Anteil der Bremskraft unterhalb des Knickpunktes HR"},
    {IDC_BKV_OBEN, "Prozentualer Anteil der Bremskraft oberhalb des Knickpunktes VL"},
    {IDC_BKV_OBEN + 1, "Prozentualer Anteil der Bremskraft oberhalb des Knickpunktes VR"},
    {IDC_BKV_OBEN + 2, "Prozentualer Anteil der Bremskraft oberhalb des Knickpunktes HL"},
    {IDC_BKV_OBEN + 3, "Prozentualer Anteil der Bremskraft oberhalb des Knickpunktes HR"},
    {IDC_BKV_KNICK, "Die zum Knickpunkt gehörige Abbremsung"},
    // The drawbar trailer.
    {IDC_ANH_HERSTELLER, "Hersteller"},
    {IDC_ANH_HERSTELLER + 1, "Typenbezeichnung"},
    {IDC_ANH_HERSTELLER + 2, "Kennzeichen"},
    {IDC_ANH_LEERMASSE, "Leermasse des Fahrzeuges (wird bei der Serienkollision berücksichtigt)"},
    {IDC_ANH_EESMASSE, "EES-Masse des Fahrzeuges (wird bei der Serienkollision berücksichtigt)"},
    {IDC_ANH_BELADUNG, "Beladung"},
    {IDC_ANH_LAENGE, "Länge des Anhängers"},
    {IDC_ANH_BREITE, "Breite des Anhängers"},
    {IDC_ANH_SPUR_VORN, "Spurweite vorne"},
    {IDC_ANH_SPUR_HINTEN, "Spurweite hinten"},
    {IDC_ANH_UEBERHANG, "Überhang vorne"},
    {IDC_ANH_DEICHSEL, "Deichsellänge"},
    {IDC_ANH_KUPPLUNG, "Abstand Fahrzeugheck - Kupplung"},
    {IDC_ANH_RADSTAND12, "Radstand"},
    {IDC_ANH_RADIUS_VORN, "Radius der Vorderräder"},
    {IDC_ANH_RADIUS_HINTEN, "Radius der Räder der 2. und 3. Achse"},
    {IDC_ANH_BREITE_VORN, "Breite der Vorderräder"},
    {IDC_ANH_BREITE_HINTEN, "Breite der Räder der 2. und 3. Achse"},
    {IDC_ANH_WINKEL_DEICHSEL, "Anfangswinkel der Deichsel"},
    {IDC_ANH_WINKEL_HAENGER, "Anfangswinkel des Hängers"},
    {IDC_ANH_SCHWERPUNKT, "Abstand Vorderachse bzw. Kupplung (bei 1 Achse) - Schwerpunkt"},
    {IDC_ANH_DREHPUNKT, "Abstand Vorderachse bzw. Kupplung (bei 1 Achse) - Drehpunkt in Längsrichtung"},
    // The semi-trailer; of the tandem trailer's own controls only the two distances from the coupling have one.
    {IDC_SATTEL_HERSTELLER, "Hersteller"},
    {IDC_SATTEL_HERSTELLER + 1, "Typenbezeichnung"},
    {IDC_SATTEL_HERSTELLER + 2, "Kennzeichen"},
    {IDC_SATTEL_LEERMASSE, "Leermasse des Fahrzeuges (wird bei der Serienkollision berücksichtigt)"},
    {13086, "EES-Masse des Fahrzeuges (wird bei der Serienkollision berücksichtigt)"},
    {13085, "Beladung"},
    {IDC_SATTEL_LAENGE, "Länge des Aufliegers"},
    {13079, "Gesamtbreite des Aufliegers"},
    {IDC_SATTEL_FRONT, "Abstand Front des Aufliegers - Sattel"},
    {IDC_SATTEL_ZUG, "Abstand Heck des Fahrzeuges - Sattel"},
    {IDC_SATTEL_MITTELACHSE, "Überhang"},
    {IDC_SATTEL_ACHSE12, "Radstand Achse 1 - Achse 2"},
    {13095, "Radstand Achse 2 - Achse 3"},
    {13082, "Spurweite"},
    {13096, "Anfangswinkel des Aufliegers"},
    {13097, "Abstand Sattel - Schwerpunkt"},
    {IDC_SATTEL_DREHPUNKT, "Abstand Sattel - Drehpunkt in Längsrichtung"},
    {13158, "Abstand Kupplung - Schwerpunkt"},
    {IDC_TANDEM_DREHPUNKT, "Abstand Kupplung - Drehpunkt in Längsrichtung"},
    // The simulation data outside the phase tables.
    {IDC_SIMU_RADWINKEL, "Winkel zwischen der VL-Reifenlängsachse und der Fahrzeuglängsachse"},
    {IDC_SIMU_RADWINKEL + 1, "Winkel zwischen der VR-Reifenlängsachse und der Fahrzeuglängsachse"},
    {IDC_SIMU_RADWINKEL + 2, "Winkel zwischen der HL-Reifenlängsachse und der Fahrzeuglängsachse"},
    {IDC_SIMU_RADWINKEL + 3, "Winkel zwischen der HR-Reifenlängsachse und der Fahrzeuglängsachse"},
    {IDC_SIMU_GLEICH_REIFEN, "Alle vier Räder den gleichen Wert"},
    {IDC_SIMU_GLEICH_BREMS, "Alle vier Räder den gleichen Wert"},
    {IDC_SIMU_GLEICH_REIB, "Alle vier Räder den gleichen Wert"},
    // The truck's axles and the course following.
    {IDC_LKW_VORDERACHS_ABSTAND, "Abstand zwischen erster und zweiter Vorderachse"},
    {IDC_LKW_RADSTAND3, "Abstand zwischen zweiter und dritter Hinterachse"},
    {IDC_KURS_VORSCHAU, "Vorschauzeit"},
    {IDC_KURS_KORR_WINKEL, "Lenkradwinkelkorrektur in % von der Kurswinkelabweichung"},
    {IDC_KURS_KORR_QUER, "Lenkradwinkelkorrektur in Grad / Kursabweichung in cm"},
    {IDC_KURS_KORR_BESCHL, "Lenkradwinkelkorrektur in Grad / Querbeschleunigungsabweichung in m/s²"},
    {IDC_KURS_LENKRAD_MAX, "Lenkradwinkel-Maximum"},
    {IDC_KURS_LENKRAD_RATE, "Lenkradwinkelgeschwindigkeit-Maximum"},
    {IDC_KURS_LENKRAD_BESCHL, "Lenkradwinkelbeschleunigung-Maximum"},
    // The surroundings and the simulation basics.
    {IDC_NEIG_X, "Straßenneigung in X-Richtung, Steigung positive, Gefälle negative Werte eingeben"},
    {IDC_NEIG_Y, "Straßenneigung in Y-Richtung, Steigung positive, Gefälle negative Werte eingeben"},
    {IDC_NEIG_BETRAG, "Straßenneigung, Steigung positive, Gefälle negative Werte eingeben"},
    {IDC_NEIG_RICHTUNG, "Richtung des Straße"},
    {IDC_SIMUBAS_ERSTER, "Zeit zum Beginn der Phase"},
    {IDC_SIMUBAS_ERSTER + 1, "Geschwindigkeit des Schwerpunkts"},
    {IDC_SIMUBAS_ERSTER + 2, "Kurswinkel"},
    {IDC_SIMUBAS_ERSTER + 3, "Giergeschwindigkeit"},
    {IDC_SIMUBAS_ERSTER + 4, "X-Koordinate des Schwerpunkts"},
    {IDC_SIMUBAS_ERSTER + 5, "Y-Koordinate des Schwerpunkts"},
    {IDC_SIMUBAS_ERSTER + 6, "Gierwinkel"},
};
// clang-format on

// A row of the simulation data's phase tables: one control a phase, all with the same prompt.
struct PhaseRow
{
    UINT first;
    int phases;
    const char* text;
};

constexpr int kRadPhasen = CKfzDaten::kRadPhasen;
constexpr int kLenkPhasen = CKfzDaten::kLenkPhasen;

// clang-format off
constexpr PhaseRow kPhaseRows[] = {
    {IDC_SIMU_REIFEN_BEGINN, kRadPhasen, "Beginn des neuen Reifenzustandsfaktors"},
    {IDC_SIMU_REIFEN[0], kRadPhasen, "Reifenzustandfaktor (0 - 1) 0: keine Kraftübertragung; 1: optimaler Reifen"},
    {IDC_SIMU_REIFEN[1], kRadPhasen, "Reifenzustandfaktor (0 - 1) 0: keine Kraftübertragung; 1: optimaler Reifen"},
    {IDC_SIMU_REIFEN[2], kRadPhasen, "Reifenzustandfaktor (0 - 1) 0: keine Kraftübertragung; 1: optimaler Reifen"},
    {IDC_SIMU_REIFEN[3], kRadPhasen, "Reifenzustandfaktor (0 - 1) 0: keine Kraftübertragung; 1: optimaler Reifen"},
    {IDC_SIMU_REIB_BEGINN, kRadPhasen, "Beginn des neuen Reibwertes"},
    {IDC_SIMU_REIB[0], kRadPhasen, "Reibwert links vorne (0 - 1)"},
    {IDC_SIMU_REIB[1], kRadPhasen, "Reibwert rechts vorne (0 - 1)"},
    {IDC_SIMU_REIB[2], kRadPhasen, "Reibwert links hinten (0 - 1)"},
    {IDC_SIMU_REIB[3], kRadPhasen, "Reibwert rechts hinten (0 - 1)"},
    {IDC_SIMU_BREMS_BEGINN, kRadPhasen, "Beginn des neuen Teilbremsfaktors"},
    {IDC_SIMU_BREMS[0], kRadPhasen, "Teilbremsfaktor links vorne (0 - 1)"},
    {IDC_SIMU_BREMS[1], kRadPhasen, "Teilbremsfaktor rechts vorne (0 - 1)"},
    {IDC_SIMU_BREMS[2], kRadPhasen, "Teilbremsfaktor links hinten (0 - 1)"},
    {IDC_SIMU_BREMS[3], kRadPhasen, "Teilbremsfaktor rechts hinten (0 - 1)"},
    {IDC_SIMU_LENK_BEGINN, kLenkPhasen, "Beginn des neuen Lenkeinschlages"},
    {IDC_SIMU_LENKRAD, kLenkPhasen, "Lenkradwinkel, nach links +, nach rechts -"},
    {IDC_SIMU_ANSTIEG, kLenkPhasen, "Anstiegsdauer: benötigte Zeit, bis der neue Lenkwinkel erreicht wird"},
    {IDC_SIMU_PEDAL_BEGINN, kLenkPhasen, "Beginn des neuen Brems- bzw. Gasgebvorganges"},
    {IDC_SIMU_BREMSPEDAL, kLenkPhasen, "Bremspedalstellung (%)"},
    {IDC_SIMU_GASPEDAL, kLenkPhasen, "Gaspedalstellung (%) vorwärts +, rückwärts -"},
};
// clang-format on
// Texts the dialogs load by number without a text of their own to fall back on: the vehicle file dialogs' titles
// and filter.
constexpr Prompt kTextPrompts[] = {
    {IDS_FZG_DATEI_LADEN, "Fahrzeugdaten laden"},
    {IDS_FZG_DATEI_SPEICHERN, "Fahrzeugdaten speichern"},
    {IDS_FZG_DATEI_FILTER, "Fzgdateien (*.dat)|*.dat|Alle Dateien (*.*)|*.*||"},
};
} // namespace

void RegisterVehicleDialogPrompts()
{
    for (const Prompt& text : kTextPrompts)
    {
        AfxSetStringResource(text.id, text.text);
    }
    for (const Prompt& prompt : kPrompts)
    {
        AfxSetStringResource(prompt.id, prompt.text);
    }
    for (const PhaseRow& row : kPhaseRows)
    {
        for (int k = 0; k < row.phases; ++k)
        {
            AfxSetStringResource(row.first + static_cast<UINT>(k), row.text);
        }
    }
}
