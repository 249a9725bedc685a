// Texts of the movie view and its frame: the string resources of the loaded language library, and for a string
// the library does not hold, the program's own German text.
#pragma once

#include "platform/mfc/cstring.h"

// clang-format off
#define KES_MOVIE_STRINGS(X)                                                                                           \
    X(IDS_HINTERGRUND, 16871, "Hintergrund")                                                                           \
    X(IDS_FAHRZEUG_1_9, 16873, "Fahrzeug  %i")                                                                         \
    X(IDS_FAHRZEUG_10_16, 16847, "Fahrzeug %i")                                                                        \
    X(IDS_FAHRLINIE_1_9, 16874, "Fahrlinie  %i")                                                                       \
    X(IDS_FAHRLINIE_10_16, 16845, "Fahrlinie %i")                                                                      \
    X(IDS_FZGNR, 16889, "FzgNr")                                                                                       \
    X(IDS_REIFEN_1_8, 16991, "Reifen %i")                                                                              \
    X(IDS_REIFEN_9_16, 16846, "Reifen %i")                                                                             \
    X(IDS_BREMSLICHTER, 17007, "Bremslichter Fzg %i")                                                                  \
    X(IDS_BLINKER, 17008, "Blinker Fzg %i")                                                                            \
    X(IDS_LINKS, 15055, "links")                                                                                       \
    X(IDS_RECHTS, 15056, "rechts")                                                                                     \
    X(IDS_MOVIE_ROOT, 16888, "Movieablauf (Einstellungen)")                                                            \
    X(IDS_RAD_VL, 8064, "vorne links")                                                                                 \
    X(IDS_RAD_VR, 8065, "vorne rechts")                                                                                \
    X(IDS_RAD_HL, 8066, "hinten links")                                                                                \
    X(IDS_RAD_HR, 8067, "hinten rechts")                                                                               \
    X(IDS_RAD_5, 8068, "2. Hinterachse links")                                                                         \
    X(IDS_RAD_6, 8069, "2. Hinterachse rechts")                                                                        \
    X(IDS_RAD_7, 8070, "3. Achse links")                                                                               \
    X(IDS_RAD_8, 8071, "3. Achse rechts")                                                                              \
    X(IDS_RAD_9, 8072, "4. Achse links")                                                                               \
    X(IDS_RAD_10, 8073, "4. Achse rechts")                                                                             \
    X(IDS_MOVIE_TOOLBAR, 16887, "Movie")                                                                               \
    X(IDS_FZG_1_8, 17003, "Fahrzeuge 1 - 8")                                                                           \
    X(IDS_FZG_9_16, 17004, "Fahrzeuge 9 - 16")                                                                         \
    X(IDS_FZG_KURZ, 16740, "Fzg")                                                                                      \
    X(IDS_ERKENNUNG, 16800, "Erkennungspunkt")                                                                         \
    X(IDS_REAKTION, 16801, "Reaktionspunkt")                                                                           \
    X(IDS_BREMSPUNKT, 16802, "1. Bremspunkt")                                                                          \
    X(IDS_SCHWELLPHASE, 16803, "Beginn Schwellphase")                                                                  \
    X(IDS_MASSSTAB, 16891, "Ma\xC3\x9Fstab")                                                                           \
    X(IDS_AKTIVER_LAYER, 16842, "aktiver Layer")                                                                       \
    X(IDS_ARBEITSZEIT, 16841, "AZ")                                                                                    \
    X(IDS_BLICKRICHTUNG, 16892, "Blickrichtung")                                                                       \
    X(IDS_FESTER_PUNKT, 16893, "Fester Punkt")                                                                         \
    X(IDS_INNENSPIEGEL, 16894, "Innenspiegel Fzg %i")                                                                  \
    X(IDS_SPIEGEL_LINKS, 16895, "Aussenspiegel links Fzg %i")                                                          \
    X(IDS_SPIEGEL_RECHTS, 16896, "Aussenspiegel rechts Fzg %i")                                                        \
    X(IDS_MOVIE_SETTINGS, 14695, "Movie-Einstellungen")                                                                \
    X(IDS_PANE_LEER, 700, " ")                                                                                         \
    X(IDS_PANE_MASSSTAB, 701, "Ma\xC3\x9Fstab = 1:%i       ")                                                            \
    X(IDS_PANE_XY, 704, "x = 1234,45 m   y = 1234,45 m")                                                               \
    X(IDS_PANE_DXDY, 705, "dx = 1234,45 m   dy = 1234,45 m")                                                           \
    X(IDS_PANE_RW, 706, "r = 1234,45 m    w = 240 \xC2\xB0")                                                           \
    X(IDS_PANE_AS, 709, "AS")                                                                                          \
    X(IDS_PHASEN_ENDE, 17076, "Phas.Ende")                                                                             \
    X(IDS_SICHTWINKEL_GRAD, 16753, "Sichtwinkel [Grad, s] in t = %7.2f s")                                            \
    X(IDS_SICHTWINKEL_RAD, 16754, "Sichtwinkel [Rad, s] in t = %7.2f s")                                              \
    X(IDS_OPTI_LOESUNG_ENDLAGE, 20171, "Gew\xC3\xA4hlte L\xC3\xB6sung, Endlage Fzg %i")                                 \
    X(IDS_OPTI_LOESUNG_TANGENTE, 20172, "Tangente der gew\xC3\xA4hlten L\xC3\xB6sung")                                  \
    X(IDS_OPTI_LOESUNG_KOLPOS, 20173, "Gew\xC3\xA4hlte L\xC3\xB6sung, Kollisionsposition Fzg %i")                       \
    X(IDS_OPTI_KOLPOS, 20174, "Kollisionsposition Fzg %i")                                                             \
    X(IDS_OPTI_UEBERLAPP, 20175, "\xC3\x9C" "berlapp")                                                                  \
    X(IDS_OPTI_ENDLAGE, 20176, "Endlage Fzg %i")                                                                       \
    X(IDS_OPTI_KEIN_UEBERLAPP, 20177,                                                                                  \
      "Die Fahrzeuge m\xC3\xBCssen einander in ihrer Kollisionsposition \xC3\xBC" "berlappen!\nPositionieren Sie die "  \
      "Fahrzeuge im Punkt der tiefsten Eindringung.")                                                                  \
    X(IDS_OPTI_ELLIPSE, 20178, "Schwerpunktsellipse")                                                                  \
    X(IDS_OPTI_SEKKOL, 20180, "Sekund\xC3\xA4rkollision %i, Fzg %i")                                                     \
    X(IDS_OPTI_SEKKOL_TANGENTE, 20181, "Tangente Sekund\xC3\xA4rkollision %i")                                          \
    X(IDS_AUSL_TANGENTE, 16872, "Tangente")                                                                           \
    X(IDS_AUSL_EINLAUFIMPULS, 16876, "Einlaufimpuls Fzg %i")                                                           \
    X(IDS_AUSL_AUSLAUFIMPULS, 16877, "Auslaufimpuls Fzg %i")                                                           \
    X(IDS_AUSL_STOSSANTRIEB, 16878, "Sto\xC3\x9F" "antrieb Fzg %i")                                                    \
    X(IDS_AUSL_ANFANGSGESCHW, 16879, "Anfangsgeschw. Fzg %i")                                                          \
    X(IDS_AUSL_AUSLAUFGESCHW, 16880, "Auslaufgeschw. Fzg %i")                                                          \
    X(IDS_SCHRK_FZG, 20220, "Schrankenverfahren - Fzg %d")                                                             \
    X(IDS_SCHRK_GESSPLITTER, 20221, "Gesamtsplitterfeld Schrankenverfahren")                                           \
    X(IDS_SCHRK_PERSON, 20222, "Person Schrankenverfahren")                                                            \
    X(IDS_SCHRK_FAHRRAD, 20223, "Fahrrad Schrankenverfahren")                                                          \
    X(IDS_SCHRK_KOLPOS, 20224, "Kollisionsposition Schrankenverfahren")                                                \
    X(IDS_SCHRK_HAUPTSPLITTER, 20225, "Hauptsplitterfeld Schrankenverfahren")
// clang-format on

#define KES_MOVIE_STRING_ID(name, id, text) inline constexpr UINT name = id;
KES_MOVIE_STRINGS(KES_MOVIE_STRING_ID)
#undef KES_MOVIE_STRING_ID

// The text of string `id`: the language library's, else the program's own, else empty.
CString MovieString(UINT id);
// That text as a format, filled with one or two numbers.
CString MovieString(UINT id, int a);
CString MovieString(UINT id, int a, int b);
