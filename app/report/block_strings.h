// Texts of the data-block export: the string resources of the language library, with the program's own German
// texts for the strings the library does not hold (see ReportString, report_strings.h).
#pragma once

#include "app/ids/kes_ids.h"

// clang-format off
#define KES_BLOCK_STRINGS(X)                                                                                           \
    X(IDS_BLK_SK_TITEL, 7950, "Serienkollision Fahrzeug %i - Fahrzeug %i\r\n")                                         \
    X(IDS_BLK_SK_FZG, 7951, "Fahrzeug %i: %s, Kennzeichen %s, %s %s%s\r\n")                                            \
    X(IDS_BLK_SK_DATEN, 7952,                                                                                          \
      "L\xC3\xA4nge %.2f m / Leermasse %.0f kg / Breite %.2f m / Gesamtmasse %.0f kg / Radstand %.2f m / "                 \
      "EES-Masse %.0f kg / \xC3\x9C" "berhang vorn %.2f m\r\n")                                                           \
    X(IDS_BLK_SK_ERGEBNIS_A, 7953,                                                                                     \
      "Deformation %.1f cm, Steifigkeit %.1f kN/m, Kollisionsgeschwindigkeit %.1f km/h, Verz\xC3\xB6gerung %.2f "        \
      "m/s\xC2\xB2\r\n")                                                                                                  \
    X(IDS_BLK_SK_ERGEBNIS_B, 7954,                                                                                     \
      "Deformation %.1f cm, Steifigkeit %.1f kN/m, Kollisionsgeschwindigkeit %.1f km/h, Verz\xC3\xB6gerung %.2f "        \
      "m/s\xC2\xB2\r\n")                                                                                                  \
    X(IDS_BLK_SK_RICHTUNG, 7955, "Geschwindigkeit l\xC3\xA4ngs %.1f km/h, quer %.1f km/h\r\n")                           \
    X(IDS_BLK_SK_STOSS, 7956,                                                                                          \
      "Sto\xC3\x9Fzahl %.2f; Fahrzeug %i / Fahrzeug %i: Verz\xC3\xB6gerung %.2f m/s\xC2\xB2 / %.2f m/s\xC2\xB2, "          \
      "Geschwindigkeits\xC3\xA4nderung %.1f km/h / %.1f km/h\r\n")                                                      \
    X(IDS_BLK_SK_GESCHW, 7957,                                                                                         \
      "Geschwindigkeit nachher %.1f km/h / %.1f km/h, vorher %.1f km/h / %.1f km/h\r\n")                                \
    X(IDS_BLK_SK_INSASSE, 7958, "Insasse Fahrzeug %i:\r\n")                                                             \
    X(IDS_BLK_SK_INSASSE_WEG, 7959, "Vorverlagerung %.1f cm, Freiraum %.1f cm, Masse %.0f kg\r\n")                      \
    X(IDS_BLK_SK_INSASSE_BESCHL, 7960,                                                                                 \
      "Beschleunigung Kopf %.1f m/s\xC2\xB2 (%.1f g), Brust %.1f m/s\xC2\xB2 (%.1f g)\r\n")                                \
    X(IDS_BLK_KO_VARIANTE_0, 8401, "Vorw\xC3\xA4rtsrechnung\r\n")                                                       \
    X(IDS_BLK_KO_VARIANTE_1, 8402, "Kollision in der Ausgangsstellung\r\n")                                           \
    X(IDS_BLK_KO_TITEL, 8485, "Kollision Fahrzeug %i - Fahrzeug %i\r\n")                                               \
    X(IDS_BLK_KO_FZG, 8486, "Fahrzeug %i: %s, Kennzeichen %s, %s %s\r\n")                                              \
    X(IDS_BLK_KO_VARIANTE, 8487, "Rechenweise: ")                                                                     \
    X(IDS_BLK_KO_K, 8488, "k-Faktor: %.2f, Relativgeschwindigkeit: %.1f km/h\r\n")                                     \
    X(IDS_BLK_KO_TANGENTE, 8489, "Winkel der Ber\xC3\xBChrebene: %.1f Grad, Reibwert Fzg-Fzg: %.2f\r\n")               \
    X(IDS_BLK_KO_KOPF, 8490, "Werte Fahrzeug %i / Fahrzeug %i:\r\n")                                                  \
    X(IDS_BLK_KO_HEBEL, 8491, "Abstand Schwerpunkt - Sto\xC3\x9F" "punkt: %.1f cm / %.1f cm\r\n")                       \
    X(IDS_BLK_KO_STEIFIGKEIT, 8492, "Struktursteifigkeit: %.1f kN/m / %.1f kN/m\r\n")                                  \
    X(IDS_BLK_KO_EES, 8493, "EES: %.1f km/h / %.1f km/h\r\n")                                                          \
    X(IDS_BLK_KO_GESCHW, 8494, "Kollisionsgeschwindigkeit: %.1f km/h / %.1f km/h\r\n")                                 \
    X(IDS_BLK_KO_AUSLAUF, 8495, "Auslaufgeschwindigkeit: %.1f km/h / %.1f km/h\r\n")                                   \
    X(IDS_BLK_KO_KURS, 8496, "Kurswinkel: %.1f Grad / %.1f Grad\r\n")                                                  \
    X(IDS_BLK_KO_KURS_AUS, 8497, "Auslauf-Kurswinkel: %.1f Grad / %.1f Grad\r\n")                                      \
    X(IDS_BLK_KO_GIERWINKEL, 8498, "Gierwinkel bei der Kollision: %.1f Grad / %.1f Grad\r\n")                          \
    X(IDS_BLK_KO_GIERWINKEL_AUS, 8499, "Gierwinkel beim Trennen: %.1f Grad / %.1f Grad\r\n")                           \
    X(IDS_BLK_KO_GIER, 8500, "Giergeschwindigkeit: %.1f Grad/s / %.1f Grad/s\r\n")                                     \
    X(IDS_BLK_KO_GIER_AUS, 8501, "Auslauf-Giergeschwindigkeit: %.1f Grad/s / %.1f Grad/s\r\n")                         \
    X(IDS_BLK_KO_BESCHL, 8502, "L\xC3\xA4ngsbeschleunigung vor der Kollision: %.2f m/s\xC2\xB2 / %.2f m/s\xC2\xB2\r\n")   \
    X(IDS_BLK_KO_DELTA_V, 8503, "Delta-V: %.1f km/h / %.1f km/h\r\n")                                                  \
    X(IDS_BLK_KO_VARIANTE_2, 8504, "Simulation bis zur Kollision\r\n")                                                \
    X(IDS_BLK_KO_VARIANTE_3, 8506, "Simulation, Kollision gefunden\r\n")                                              \
    X(IDS_BLK_SP_TITEL, 8890, "Spurverfolgung Fahrzeug %i\r\n")                                                     \
    X(IDS_BLK_SP_TEXTE, 8891, "%s, Kennzeichen %s, %s %s\r\n")                                                        \
    X(IDS_BLK_SP_KOPF, 8892,                                                                                           \
      " Nr       v        x        y    Kurs      a     Psi      z    Psi0    Beta      v'    dPsi  Art  Verz.\r\n")     \
    X(IDS_BLK_SP_ZEILE, 8893,                                                                                          \
      "%3i %7.1f %8.2f %8.2f %7.1f %6.2f %7.1f %6.2f %7.1f %7.1f %7.1f %7.1f %4.0f %6.2f\r\n")                          \
    X(IDS_BLK_SP_LEGENDE, 8894,                                                                                        \
      "Nr: Satz (Ende der Phase); v: Geschwindigkeit am Phasenbeginn (km/h);\r\n"                                       \
      "x: Bezugspunkt x (m); y: Bezugspunkt y (m); z: H\xC3\xB6he (m); Kurs: Bewegungsrichtung (Grad);\r\n"              \
      "a: Beschleunigung (g); Psi: Gierwinkel (Grad); Psi0: Gierwinkel am Phasenbeginn (Grad);\r\n"                    \
      "Beta: Schwimmwinkel (Grad); v': Geschwindigkeit nach dem Ereignis (km/h);\r\n"                                 \
      "dPsi: Drehung in der Phase (Grad); Art: 1 Kollision, 2 Auslaufende; Verz.: Verz\xC3\xB6gerung (m/s\xC2\xB2)\r\n") \
    X(IDS_BLK_LAENGE, 10895, "L\xC3\xA4nge")                                                                           \
    X(IDS_BLK_BREITE, 10896, "Breite")                                                                                 \
    X(IDS_BLK_RADSTAND, 10897, "Radstand")                                                                             \
    X(IDS_BLK_UEBERHANG, 10898, "\xC3\x9C" "berhang")                                                                   \
    X(IDS_BLK_ANHAENGER, 10900, "Anh\xC3\xA4ngerdaten")                                                                \
    X(IDS_BLK_DEICHSEL, 10903, "Deichsell\xC3\xA4nge")                                                                 \
    X(IDS_BLK_KUPPLUNG, 10904, "Kupplungsabstand")                                                                     \
    X(IDS_BLK_RADSTAND2, 10905, "Radstand 2")                                                                          \
    X(IDS_BLK_SATTEL, 10906, "Sattelaufliegerdaten")                                                                   \
    X(IDS_BLK_TANDEM, 10907, "Tandemanh\xC3\xA4ngerdaten")                                                             \
    X(IDS_BLK_FRONT_SATTEL, 10908, "Auflieger-Front - Sattel")                                                         \
    X(IDS_BLK_SATTEL_HECK, 10909, "Sattel - LKW-Heck")                                                                 \
    X(IDS_BLK_GESAMT_ZUG, 10911, "Gesamtmasse inklusive Anh\xC3\xA4nger")                                              \
    X(IDS_BLK_PHASE, 10912, "Phase")                                                                                   \
    X(IDS_BLK_BETEILIGTER, 10913, "Unfallbeteiligter:")                                                                \
    X(IDS_BLK_NAME, 10914, "Name:")                                                                                    \
    X(IDS_BLK_MARKE, 10915, "Marke:")                                                                                  \
    X(IDS_BLK_KENNZEICHEN, 10916, "Kennzeichen:")                                                                      \
    X(IDS_BLK_ART, 10917, "Art:")                                                                                      \
    X(IDS_BLK_RUECKWAERTS, 10918, "  -> Weg - Zeit - Daten vom Ende her (R\xC3\xBC" "ckw\xC3\xA4rtsrechnung):")        \
    X(IDS_BLK_VORWAERTS, 10919, "  -> Weg - Zeit - Daten vom Anfang (Vorw\xC3\xA4rtsrechnung):")                       \
    X(IDS_BLK_ENDGESCHW, 10920, "Endgeschw.")                                                                          \
    X(IDS_BLK_STRECKE, 10921, "Strecke")                                                                               \
    X(IDS_BLK_VERZOEGERUNG, 10922, "Verz\xC3\xB6gerung")                                                               \
    X(IDS_BLK_DAUER, 10923, "Dauer")                                                                                   \
    X(IDS_BLK_ANFANGSGESCHW, 10924, "Anfangsgeschw.")                                                                  \
    X(IDS_BLK_SUMME_WEG, 10925, "Summe Weg")                                                                           \
    X(IDS_BLK_SUMME_ZEIT, 10926, "Summe Zeit")                                                                         \
    X(IDS_BLK_SEKUNDEN, 10929, "s")                                                                                    \
    X(IDS_BLK_EINHEIT, 10931, "Einheit")                                                                               \
    X(IDS_BLK_LEERMASSE, 10934, "Leermasse")                                                                           \
    X(IDS_BLK_GESAMTMASSE, 10935, "Gesamtmasse")                                                                       \
    X(IDS_BLK_EES_MASSE, 10936, "EES-Masse")                                                                           \
    X(IDS_BLK_BELADUNG, 10937, "Beladung")                                                                             \
    X(IDS_BLK_RADSTAND3, 10938, "Radstand 3")                                                                          \
    X(IDS_BLK_VA_ABSTAND, 10939, "Vorderachsen - Abstand")                                                             \
    X(IDS_BLK_POS_WEG, 10940, "Pos. Weg")                                                                              \
    X(IDS_BLK_POS_ZEIT, 10941, "Pos. Zeit")                                                                            \
    X(IDS_BLK_CAPTION, 10873, "Textblock in Datei oder Zwischenablage einf\xC3\xBCgen")                                  \
    X(IDS_BLK_FRONTANTRIEB, 10942, "Frontantrieb")                                                                     \
    X(IDS_BLK_HECKANTRIEB, 10943, "Heckantrieb")                                                                       \
    X(IDS_BLK_ALLRAD, 10944, "Allradantrieb")                                                                          \
    X(IDS_BLK_OHNE_ABS, 10945, "ohne ABS")                                                                             \
    X(IDS_BLK_MIT_ABS, 10946, "mit ABS")                                                                               \
    X(IDS_BLK_FD_TITEL, 10947, "Fahrdynamikdaten Fahrzeug %i\r\n")                                                     \
    X(IDS_BLK_FD_TEXTE, 10948, "%s, Kennzeichen %s, %s %s\r\n")                                                        \
    X(IDS_BLK_FD_SCHWERPUNKT, 10949, "Schwerpunkt beladen: %.3f m hinter der Vorderachse, %.3f m links, %.3f m hoch\r\n") \
    X(IDS_BLK_FD_GLEITHAFT, 10950, "Verh\xC3\xA4ltnis Gleit- zu Haftreibung: %.2f\r\n")                                \
    X(IDS_BLK_FD_FEDER_V, 10951, "Federsteifigkeit vorne rechts: %.0f N/m, vorne links: %.0f N/m\r\n")                  \
    X(IDS_BLK_FD_FEDER_H, 10952, "Federsteifigkeit hinten links: %.0f N/m, hinten rechts: %.0f N/m\r\n")                \
    X(IDS_BLK_FD_REIFENFAKTOR, 10953, "Reifensteifigkeitsfaktor: %.2f\r\n")                                            \
    X(IDS_BLK_FD_TRAGFAEHIGKEIT, 10954, "Tragf\xC3\xA4higkeit HL %.0f N, VL %.0f N, VR %.0f N, HR %.0f N\r\n")         \
    X(IDS_BLK_FD_SCHRAEGLAUF, 10955, "Max. Schr\xC3\xA4glaufwinkel HL %.1f, VL %.1f, VR %.1f, HR %.1f Grad\r\n")       \
    X(IDS_BLK_FD_RADVERSATZ_TITEL, 10956, "Radversatz (l\xC3\xA4ngs, quer):\r\n")                                      \
    X(IDS_BLK_FD_RADVERSATZ, 10957,                                                                                    \
      "HL %.3f m, %.3f m; VL %.3f m, %.3f m; HR %.3f m, %.3f m; VR %.3f m, %.3f m\r\n")                                \
    X(IDS_BLK_FD_ANTRIEB, 10958, "Antrieb: %s, Leistung %.1f kW, H\xC3\xB6" "chstgeschwindigkeit %.1f km/h\r\n")         \
    X(IDS_BLK_FD_ABS, 10959, "Bremsen: %s\r\n")                                                                        \
    X(IDS_BLK_FD_WIDERSTAENDE, 10960,                                                                                  \
      "Motorbremse %.3f, Knickpunkt %.2f, Rollwiderstand %.3f / %.3f, cw %.2f\r\n")                                    \
    X(IDS_BLK_FD_LUFT, 10961, "Load-Index %.0f, Stirnfl\xC3\xA4" "che %.2f m\xC2\xB2, Gegenwind %.1f km/h\r\n")          \
    X(IDS_BLK_FD_LENKUNG, 10962, "Lenk\xC3\xBC" "bersetzung %.1f, Wendekreis %.2f m\r\n")                                \
    X(IDS_BLK_SIM_TITEL, 10963, "Simulationsdaten Fahrzeug %i\r\n")                                                    \
    X(IDS_BLK_SIM_TEXTE, 10964, "%s, Kennzeichen %s, %s %s\r\n")                                                       \
    X(IDS_BLK_SIM_REIFEN, 10965, "Reifenzustand ab %.2f s: VL %.2f, VR %.2f, HL %.2f, HR %.2f\r\n")                     \
    X(IDS_BLK_SIM_TEILBREMS, 10966, "Teilbremsfaktor ab %.2f s: VL %.2f, VR %.2f, HL %.2f, HR %.2f\r\n")                \
    X(IDS_BLK_SIM_REIBWERT, 10967, "Reibwert ab %.2f s: VL %.2f, VR %.2f, HL %.2f, HR %.2f\r\n")                        \
    X(IDS_BLK_SIM_PEDALE, 10968, "Bremspedal %.0f %%, Gaspedal %.0f %%, Wert %.2f\r\n")                                 \
    X(IDS_BLK_SIM_LENKUNG, 10969,                                                                                      \
      "Bremspedal %.0f %%: Lenkbeginn %.2f s, Lenkrad %.1f Grad, Anstieg %.2f s, Pedalbeginn %.2f s\r\n")              \
    X(IDS_BLK_SIM_RADLENK, 10970, "Radlenkwinkel VL %.1f, VR %.1f, HL %.1f, HR %.1f Grad\r\n")                         \
    X(IDS_BLK_ZT_ANFANGSGESCHW, 10971, "v Anfang")                                                                     \
    X(IDS_BLK_ZT_ENDGESCHW, 10972, "v Ende")                                                                           \
    X(IDS_BLK_ZT_VERZOEGERUNG, 10973, "Verz.")                                                                         \
    X(IDS_BLK_ZT_STRECKE, 10974, "Strecke")                                                                              \
    X(IDS_BLK_ZT_DAUER, 10975, "Dauer")                                                                            \
    X(IDS_BLK_ZT_SUMME_WEG, 10976, "Summe Weg")                                                                        \
    X(IDS_BLK_ZT_SUMME_ZEIT, 10977, "Summe Zeit")                                                                      \
    X(IDS_BLK_ZT_POS_WEG, 10978, "Pos. Weg")                                                                           \
    X(IDS_BLK_ZT_POS_ZEIT, 10979, "Pos. Zeit")                                                                         \
    X(IDS_BLK_ART_PKW, IDS_FZG_ART, "Pkw")                                                                             \
    X(IDS_BLK_ART_1, IDS_FZG_ART + 1, "Lkw")                                                                           \
    X(IDS_BLK_ART_2, IDS_FZG_ART + 2, "Lkw-Zug")                                                                       \
    X(IDS_BLK_ART_3, IDS_FZG_ART + 3, "Sattelschlepper")                                                               \
    X(IDS_BLK_ART_4, IDS_FZG_ART + 4, "Fu\xC3\x9Fg\xC3\xA4nger")                                                       \
    X(IDS_BLK_ART_5, IDS_FZG_ART + 5, "Fahrrad")                                                                       \
    X(IDS_BLK_ART_6, IDS_FZG_ART + 6, "Motorroller")                                                                   \
    X(IDS_BLK_ART_7, IDS_FZG_ART + 7, "Motorrad")                                                                      \
    X(IDS_BLK_ART_8, IDS_FZG_ART + 8, "Bus")                                                                           \
    X(IDS_BLK_ART_9, IDS_FZG_ART + 9, "Traktor")                                                                       \
    X(IDS_BLK_ART_10, IDS_FZG_ART + 10, "Nutzfahrzeug")                                                                \
    X(IDS_BLK_ART_11, IDS_FZG_ART + 11, "Sonderfahrzeug")                                                              \
    X(IDS_BLK_ART_12, IDS_FZG_ART + 12, "Stra\xC3\x9F" "enbahn")                                                       \
    X(IDS_BLK_ART_13, IDS_FZG_ART + 13, "Kleinbus")                                                                    \
    X(IDS_BLK_ART_14, IDS_FZG_ART + 14, "Festes Hindernis")                                                            \
    X(IDS_BLK_ART_15, IDS_FZG_ART + 15, "Fahrzeug")                                                                    \
    X(IDS_BLK_ART_16, IDS_FZG_ART + 16, "Gelenkbus")                                                                   \
    X(IDS_BLK_ART_17, IDS_FZG_ART + 17, "Baum")                                                                        \
    X(IDS_BLK_ART_18, IDS_FZG_ART + 18, "Gabelstapler")                                                                \
    X(IDS_BLK_ART_19, IDS_FZG_ART + 19, "Leitplanke")                                                                  \
    X(IDS_BLK_ART_20, IDS_FZG_ART + 20, "Doppel-Gelenk-Bus")                                                           \
    X(IDS_BLK_ART_21, IDS_FZG_ART + 21, "Doppel-Gelenk-Tram")                                                          \
    X(IDS_BLK_ART_22, IDS_FZG_ART + 22, "Tier")                                                                        \
    X(IDS_BLK_ART_23, IDS_FZG_ART + 23, "Roller | Scooter")                                                            \
    X(IDS_BLK_ART_24, IDS_FZG_ART + 24, "Seniorenmobil")                                                               \
    X(IDS_BLK_PHASEN_NR, 15025, "Phasen-Nr.")                                                                          \
    X(IDS_BLK_FZG, 16740, "Fzg")                                                                                       \
    X(IDS_BLK_KOLLISIONSNR, 16863, "Kollisionsnr. %i")                                                                \
    X(IDS_BLK_DATEIFILTER, 16868, "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*||")                               \
    X(IDS_BLK_DATEI_WAEHLEN, 16869, "Outputdatei ausw\xC3\xA4hlen")                                                   \
    X(IDS_BLK_T, 16864, "t  ")                                                                                         \
    X(IDS_BLK_S, 16865, "s(t)")                                                                                        \
    X(IDS_BLK_V, 16866, "v(t)")                                                                                        \
    X(IDS_BLK_A, 16867, "a(t)")
// clang-format on

#define KES_BLOCK_STRING_ID(name, id, text) inline constexpr unsigned name = id;
KES_BLOCK_STRINGS(KES_BLOCK_STRING_ID)
#undef KES_BLOCK_STRING_ID

// Resource ids that stand for the configured unit words (speed, distance, acceleration).
inline constexpr unsigned IDS_BLK_UNIT_SPEED = 10927;
inline constexpr unsigned IDS_BLK_UNIT_DISTANCE = 10928;
inline constexpr unsigned IDS_BLK_UNIT_ACCELERATION = 10930;
// The names of the vehicle kinds: IDS_BLK_ART_PKW + kind.
