// Texts of the collision view and its frame: the string resources of the loaded language library, and for a string
// the library does not hold, the program's own German text. Texts the movie view shares (background, vehicle,
// number label, wheels, scale, layer, working time, the names of the impulse and speed vectors) are the movie view's
// strings.
#pragma once

#include "platform/mfc/cstring.h"

// clang-format off
#define KES_KOLLI_STRINGS(X)                                                                                           \
    X(IDS_KOLLI_TANGENTE, 17107, "Tangente")                                                                           \
    X(IDS_KOLLI_SENSOR, 17101, "Sensor Fzg %i")                                                                        \
    X(IDS_KOLLI_KURS, 17102, "Kursverfolgung %i")                                                                      \
    X(IDS_KOLLI_AUSLAUFPOS, 17103, "Auslaufposition %i")                                                               \
    X(IDS_KOLLI_RUTSCHSPUR, 17104, "Rutschspur %i")                                                                    \
    X(IDS_KOLLI_FZGLABEL, 17105, "FzgLabel")                                                                           \
    X(IDS_KOLLI_DARSTELLUNG, 16870, "Darstellung")                                                                     \
    X(IDS_KOLLI_MOVIE_OBJEKTE, 17000, "Movie-Objekte")                                                                 \
    X(IDS_KOLLI_KOLLISION, 17106, "Kollision - Auslaufsimulation")
// clang-format on

#define KES_KOLLI_STRING_ID(name, id, text) inline constexpr UINT name = id;
KES_KOLLI_STRINGS(KES_KOLLI_STRING_ID)
#undef KES_KOLLI_STRING_ID

// The text of string `id`: the language library's, else the program's own (the collision view's or the movie
// view's), else empty.
CString KolliString(UINT id);
// The text of string `id` formatted with one number.
CString KolliString(UINT id, int value);
