// The program's own pictures: the tool bar strips of the 2D views (the vehicle buttons, the diagram settings, the
// movie tools), the play bar's buttons, the folder button of the folder choices and the traffic-light phase
// pictures. They are drawn by the program and registered as bitmap resources under their numbers, so that
// CBitmap::LoadBitmap, CScalBmp and the true-colour tool bars find them.
#pragma once

#include "app/ids/kes_ids.h"
#include "platform/win32/windows.h"

#include <functional>
#include <vector>

using cairo_t = struct _cairo;

// Numbers of the pictures.
enum KesPictureIds : UINT
{
    IDB_ORDNER = 6819,
    // Traffic-light phases: green, flashing green, off, yellow, red, red-and-yellow, flashing yellow; the cycle.
    IDB_AMPEL_GRUEN = 350,
    IDB_AMPEL_GRUEN_BLINK = 351,
    IDB_AMPEL_AUS = 352,
    IDB_AMPEL_GELB = 353,
    IDB_AMPEL_ROT = 354,
    IDB_AMPEL_ROT_GELB = 355,
    IDB_AMPEL_UMLAUF = 356,
    IDB_AMPEL_GELB_BLINK = 367,
    // Bands drawn solid or hatched; the end of green and the rest of the cycle.
    IDB_AMPEL_VOLL = 14806,
    IDB_AMPEL_SCHRAFFIERT = 14807,
    IDB_AMPEL_GRUEN_ENDE = 40287,
    IDB_AMPEL_REST = 40288,
    // The play bar's four pictures are IDB_PLAY_* of kes_ids.h.
    // The movie tools' strips (large, medium, small); the vehicle and diagram strips are IDB_DIA_* of kes_ids.h.
    IDB_MOVIE_GROSS = 635,
    IDB_MOVIE_MITTEL = 683,
    IDB_MOVIE_KLEIN = 636,
};

// The colour that the true-colour tool bars take as see-through in the strips.
inline constexpr COLORREF kPictureTransparent = 0x008C8C8C;

// Registers every picture (once; later calls do nothing).
void RegisterKesPictures();

// One image of a strip, drawn into a square of `size` pixels.
using KesGlyph = std::function<void(cairo_t* cr, double size)>;
// Registers bitmap `id`: the glyphs side by side, each centred in a `w` x `h` cell, on the see-through colour.
void RegisterPictureStrip(UINT id, int w, int h, std::vector<KesGlyph> glyphs);
