// Texts of the path-time diagram: the string resources of the loaded language library, and for a string the library
// does not hold, the program's own German text. Texts the movie view shares (background, vehicle and number labels,
// working time) are the movie view's strings.
#pragma once

#include "platform/mfc/cstring.h"

// clang-format off
#define KES_DIA_STRINGS(X)                                                                                             \
    X(IDS_DIA_WEG_ZEIT, 10520, "WEG - ZEIT - DIAGRAMM")                                                                \
    X(IDS_DIA_WEG_GESCHW, 10518, "WEG - GESCHWINDIGKEIT - DIAGRAMM")                                                   \
    X(IDS_DIA_ZEIT_GESCHW, 10519, "ZEIT - GESCHWINDIGKEIT - DIAGRAMM")                                                 \
    X(IDS_LEGENDE_WEG, 10523, "WEG [m]")                                                                               \
    X(IDS_LEGENDE_ZEIT, 10522, "ZEIT [s]")                                                                             \
    X(IDS_LEGENDE_GESCHW, 10521, "GESCHWINDIGKEIT [km/h]")                                                             \
    X(IDS_ACHSEN, 10641, "Achsen")                                                                                     \
    X(IDS_LINEAL, 10644, "Lineal")                                                                                     \
    X(IDS_UEBERSCHRIFT, 16985, "\xC3\x9C" "berschrift")                                                                \
    X(IDS_RAHMEN, 16986, "Rahmen")                                                                                     \
    X(IDS_GUTACHTEN, 16890, "Gutachten: ")                                                                             \
    X(IDS_ORDNER, 10650, "Ordner")                                                                                     \
    X(IDS_TITEL_WZ_DIA, 16989, "Titel WZ-Dia")                                                                         \
    X(IDS_RECTANGLE_1, 16990, "Rectangle 1")                                                                           \
    X(IDS_TITEL_GUTACHTEN, 16898, "Titel Gutachten")                                                                   \
    X(IDS_AMPEL_A, 16831, "Ampel A")                                                                                   \
    X(IDS_DARSTELLUNG, 16870, "Darstellung")                                                                           \
    X(IDS_WZ_DIA_EINSTELLUNGEN, 16860, "WegZeit-Diagramm Einstellungen")
// clang-format on

#define KES_DIA_STRING_ID(name, id, text) inline constexpr UINT name = id;
KES_DIA_STRINGS(KES_DIA_STRING_ID)
#undef KES_DIA_STRING_ID

// The text of string `id`: the language library's, else the program's own, else empty. The traffic-light names
// "Ampel A" to "Ampel J" are the ten strings from IDS_AMPEL_A on.
CString DiaString(UINT id);
