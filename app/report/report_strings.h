// Texts of the report and of the data-block export: the string resources of the loaded language library, and for a
// string the library does not hold, the program's own German text (UTF-8).
#pragma once

#include "app/ids/kes_ids.h"
#include "platform/mfc/cstring.h"

// clang-format off
#define KES_REPORT_STRINGS(X)                                                                                          \
    X(IDS_REP_LEGENDE, 2382, "Legende der Auslaufpositionen")                                                          \
    X(IDS_REP_TITEL, 20266, "Rechnungsreport Fahrzeug")                                                                \
    X(IDS_REP_UEBERSICHT, 20267, "\xC3\x9C" "bersicht der Weg-Zeit Daten")                                              \
    X(IDS_REP_PHASE, 20268, "Phase")                                                                                   \
    X(IDS_REP_ENDGESCHW, 20269, "Endgeschw. [km/h]")                                                                   \
    X(IDS_REP_WEG, 20270, "Weg [m]")                                                                                   \
    X(IDS_REP_VERZOEGERUNG, 20271, "Verz\xC3\xB6gerung [m/s\xC2\xB2]")                                                 \
    X(IDS_REP_ZEIT, 20272, "Zeit [s]")                                                                                 \
    X(IDS_REP_ANFANGSGESCHW, 20273, "Anfangsgeschw. [km/h]")                                                           \
    X(IDS_REP_SUMME_WEG, 20274, "Summe Weg [m]")                                                                       \
    X(IDS_REP_SUMME_ZEIT, 20275, "Summe Zeit [s]")                                                                     \
    X(IDS_REP_GRAU, 20276, "Grau hinterlegte Werte sind Rechenergebnisse.")                                            \
    X(IDS_REP_BASISFORMELN, 20277, "Kinematische Berechnungen - Basisformeln:")                                        \
    X(IDS_REP_VORHANDEN, 20278, "Vorhandene Daten:")                                                                   \
    X(IDS_REP_FAHRZEUGDATEN, 20279, "Fahrzeugdaten")                                                                   \
    X(IDS_REP_NAME, 20280, "Name")                                                                                     \
    X(IDS_REP_KENNZEICHEN, 20281, "Kennzeichen")                                                                       \
    X(IDS_REP_LAENGE, 20282, "L\xC3\xA4nge")                                                                           \
    X(IDS_REP_BREITE, 20283, "Breite")                                                                                 \
    X(IDS_REP_RADSTAND, 20284, "Radstand")                                                                             \
    X(IDS_REP_UEBERHANG, 20285, "\xC3\x9C" "berhang")                                                                   \
    X(IDS_REP_HOEHE, 20286, "H\xC3\xB6he")                                                                             \
    X(IDS_REP_SPUR_VORNE, 20287, "Spurweite vorne")                                                                    \
    X(IDS_REP_SPUR_HINTEN, 20288, "Spurweite hinten")                                                                  \
    X(IDS_REP_TYP, 20289, "Typ")                                                                                       \
    X(IDS_REP_MARKE, 20290, "Marke")                                                                                   \
    X(IDS_REP_LEERMASSE, 20291, "Leermasse")                                                                           \
    X(IDS_REP_GESAMTMASSE, 20292, "Gesamtmasse")                                                                       \
    X(IDS_REP_REIFEN_RADIUS_V, 20293, "Reifen Radius vorne")                                                           \
    X(IDS_REP_REIFEN_BREITE_V, 20294, "Reifen Breite vorne")                                                           \
    X(IDS_REP_REIFEN_RADIUS_H, 20295, "Reifen Radius hinten")                                                          \
    X(IDS_REP_REIFEN_BREITE_H, 20296, "Reifen Breite hinten")                                                          \
    X(IDS_REP_KOLLISIONSANALYSE, 20297, "Kollisionsanalyse")                                                           \
    X(IDS_REP_EINLAUFDATEN, 20298, "Einlaufdaten")                                                                     \
    X(IDS_REP_FAHRZEUG, 20299, "Fahrzeug ")                                                                            \
    X(IDS_REP_KOLLGESCHW, 20300, "Kollisionsgeschwindigkeit [km/h]")                                                   \
    X(IDS_REP_KURSWINKEL, 20301, "Kurswinkel [\xC2\xB0]")                                                              \
    X(IDS_REP_SCHWIMMWINKEL, 20302, "Schwimmwinkel [\xC2\xB0]")                                                        \
    X(IDS_REP_GIERGESCHW, 20303, "Giergeschwindigkeit [\xC2\xB0/s]")                                                   \
    X(IDS_REP_KOLLISIONSDATEN, 20304, "Kollisionsdaten")                                                               \
    X(IDS_REP_EES, 20305, "EES-Wert [km/h]")                                                                           \
    X(IDS_REP_STEIFIGKEIT, 20306, "Struktursteifigkeit [kN/m]")                                                        \
    X(IDS_REP_STOSSHOEHE, 20307, "Sto\xC3\x9Fpunktsh\xC3\xB6he [m]")                                                   \
    X(IDS_REP_KOLLDAUER, 20308, "Kollisionsdauer [ms]")                                                                \
    X(IDS_REP_DELTA_V, 20309, "Delta-V [km/h]")                                                                        \
    X(IDS_REP_REIBWERT_FF, 20310, "Reibwert Fzg-Fzg")                                                                  \
    X(IDS_REP_K_FAKTOR, 20311, "k-Faktor")                                                                             \
    X(IDS_REP_AUSLAUFDATEN, 20312, "Auslaufdaten")                                                                     \
    X(IDS_REP_GESCHW, 20313, "Geschwindigkeit [km/h]")                                                                 \
    X(IDS_REP_KURSWINKEL_AUS, 20314, "Kurswinkel[\xC2\xB0]")                                                           \
    X(IDS_REP_GIERGESCHW_AUS, 20315, "Giergeschwindigkeit [\xC2\xB0/s]")                                               \
    X(IDS_REP_AUSLAUFANALYSE, 20316, "Auslaufanalyse")                                                                 \
    X(IDS_REP_PEDALE, 20317, "Bremsen / Gas geben (Pedalstellung):")                                                   \
    X(IDS_REP_ZEITPUNKT, 20318, "Zeitpunkt")                                                                           \
    X(IDS_REP_BREMSPEDAL, 20319, "Bremspedal:")                                                                        \
    X(IDS_REP_GASPEDAL, 20320, "Gaspedal:")                                                                            \
    X(IDS_REP_SCHWELLDAUER, 20321, "Schwelldauer:")                                                                    \
    X(IDS_REP_LENKEN, 20322, "Lenken")                                                                                 \
    X(IDS_REP_LENKRADWINKEL, 20323, "Lenkradwinkel:")                                                                  \
    X(IDS_REP_ANSTIEG, 20324, "Anstieg:")                                                                              \
    X(IDS_REP_HINTEN_LINKS, 20325, "Hinten links")                                                                     \
    X(IDS_REP_VORNE_LINKS, 20326, "Vorne links")                                                                       \
    X(IDS_REP_VORNE_RECHTS, 20327, "Vorne rechts")                                                                     \
    X(IDS_REP_HINTEN_RECHTS, 20328, "Hinten rechts")                                                                   \
    X(IDS_REP_REIFENZUSTAND, 20329, "Reifen Zustandsfaktor")                                                           \
    X(IDS_REP_TEILBREMS, 20330, "Teilbremsfaktor")                                                                     \
    X(IDS_REP_REIBWERT, 20331, "Reibwert")                                                                             \
    X(IDS_REP_POSNR, 20332, "Positionsnummer")                                                                         \
    X(IDS_REP_GESCHW_STUFE, 20333, "Geschwindigkeitsstufe (km/h)")                                                     \
    X(IDS_REP_X_KOORD, 20334, "x-Koordinate (m)")                                                                      \
    X(IDS_REP_Y_KOORD, 20335, "y-Koordinate (m)")                                                                      \
    X(IDS_REP_GIERWINKEL, 20336, "Gierwinkel (\xC2\xB0)")                                                              \
    X(IDS_REP_REIBWERT_POS, 20337, "Reibwert")                                                                         \
    X(IDS_REP_TEILBREMS_POS, 20338, "Teilbremsfaktor")                                                                 \
    X(IDS_REP_WEG_ZWISCHEN, 20339, "Weg Zwischenposition (m)")                                                         \
    X(IDS_REP_ZEIT_ZWISCHEN, 20340, "Zeit Zwischenposition (s)")                                                       \
    X(IDS_REP_KURSWINKEL_POS, 20341, "Kurswinkel (\xC2\xB0)")                                                          \
    X(IDS_REP_GESCHW_POS, 20342, "Geschwindigkeit (km/h)")                                                             \
    X(IDS_REP_WINKELGESCHW, 20343, "Winkelgeschwindigkeit (\xC2\xB0/s)")                                               \
    X(IDS_REP_SCHWIMMWINKEL_POS, 20344, "Schwimmwinkel (\xC2\xB0)")                                                    \
    X(IDS_REP_MITTLERE_VERZ, 20345, "Mittelwert der Verz\xC3\xB6gerung (m/s\xC2\xB2)")                                 \
    X(IDS_REP_NAEHERUNG, 20346, "Berechnung N\xC3\xA4herungsweise: ")                                                  \
    X(IDS_PHASE_1, IDS_PHASEN_ART + 1, "Kollision")                                                                    \
    X(IDS_PHASE_2, IDS_PHASEN_ART + 2, "Bremsen")                                                                      \
    X(IDS_PHASE_3, IDS_PHASEN_ART + 3, "Beschl.")                                                                      \
    X(IDS_PHASE_4, IDS_PHASEN_ART + 4, "Schwellen")                                                                    \
    X(IDS_PHASE_5, IDS_PHASEN_ART + 5, "Reaktion")                                                                     \
    X(IDS_PHASE_6, IDS_PHASEN_ART + 6, "Erkennung")                                                                    \
    X(IDS_PHASE_7, IDS_PHASEN_ART + 7, "Konstant")                                                                     \
    X(IDS_PHASE_8, IDS_PHASEN_ART + 8, "Ausrollen")                                                                    \
    X(IDS_PHASE_9, IDS_PHASEN_ART + 9, "Stand")                                                                        \
    X(IDS_PHASE_10, IDS_PHASEN_ART + 10, "Vollbrems")                                                                  \
    X(IDS_PHASE_11, IDS_PHASEN_ART + 11, "Anfahren")                                                                   \
    X(IDS_PHASE_12, IDS_PHASEN_ART + 12, "Zwischen")                                                                   \
    X(IDS_PHASE_13, IDS_PHASEN_ART + 13, "ABS-Brems")                                                                  \
    X(IDS_PHASE_14, IDS_PHASEN_ART + 14, "Auslauf")                                                                    \
    X(IDS_PHASE_15, IDS_PHASEN_ART + 15, "Sonstige")
// clang-format on

#define KES_REPORT_STRING_ID(name, id, text) inline constexpr unsigned name = id;
KES_REPORT_STRINGS(KES_REPORT_STRING_ID)
#undef KES_REPORT_STRING_ID

// The text of string `id` in UTF-8: the language library's, else the program's own (report and data-block texts),
// else empty.
CString ReportString(unsigned id);
