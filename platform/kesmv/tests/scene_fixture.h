// A small scene of every object class for the archive and drawing tests.
#pragma once

#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/kompass_2d.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_brake_lights.h"
#include "platform/kesmv/mv_dxf.h"
#include "platform/kesmv/mv_flash_lights.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_movie_root.h"
#include "platform/kesmv/mv_path_object.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/mfc/mem_file.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/stored_bytes.h"

#include <vector>

namespace SceneFixture
{
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);

// The drawing fixture, relative to the tests' working folder.
inline const char* DrawingFile()
{
    return "data/drawing.dxf";
}

// Grid, a path line along y = -200 from x = -350 to 350 with a red filled vehicle 150 cm along it
// (centre at (-200, -200)), its wheels, lights and label, a trailer, a sight line, and the DXF
// drawing moved to (100, 0); a hidden picture frame and compass.
inline void Build(CMvList& list)
{
    list.SetRoot(new CMvMovieRoot(nullptr, "Movieablauf (Einstellungen)"));
    auto* grid = new CMvGrid(nullptr, "Hintergrund");
    grid->SetObjId(110);
    grid->SetParent(list.GetRoot());
    list.Add(grid);

    auto* line = new CFahrlinie(nullptr, 0, "Fahrlinie  1");
    line->SetObjId(1800);
    line->SetParent(grid);
    CPath path;
    path.MoveTo(-350, -200);
    path.LineTo(350, -200);
    line->SetPath(path);
    line->GetPaintAttr().SetFgRGBColor(kBlue);
    line->GetPaintAttr().SetPenWidth(3);
    list.Add(line);

    auto* fzg = new CMvFzg(nullptr, 0, "Fahrzeug  1");
    fzg->SetObjId(1000);
    fzg->SetParent(line);
    fzg->SetWorkMode(CMvObject::WorkModeFilled);
    fzg->GetPaintAttr().SetFgRGBColor(RGB(0, 0, 0));
    fzg->GetPaintAttr().SetBgRGBColor(kRed);
    fzg->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
    list.Add(fzg);
    line->SetWegRelative(nullptr, 150.0);

    for (int w = 0; w < CMvWheel::kWheels; ++w)
    {
        auto* wheel = new CMvWheel(nullptr, 0, w, "Reifen 1");
        wheel->SetObjId(w < 4 ? 1060 + w : 4297 + w);
        wheel->SetParent(fzg);
        wheel->Build(0);
        wheel->GetPaintAttr().SetFgColorIdx(CMvPaintAttr::kParentColorIdx);
        list.Add(wheel);
    }
    auto* brake = new CMvBrakeLights(nullptr, 0, "Bremslichter Fzg 1");
    brake->SetObjId(4400);
    brake->SetParent(fzg);
    brake->Build(0);
    brake->SetOn(true);
    list.Add(brake);
    auto* flash = new CMvFlashLights(nullptr, 0, 1, "Blinker Fzg 1 (rechts)");
    flash->SetObjId(4501);
    flash->SetParent(fzg);
    flash->Build(0);
    list.Add(flash);
    auto* nr = new CMvFzgNr(nullptr, 0, MvRect::Make(-100, 100, 100, -100), "FzgNr");
    nr->SetObjId(1050);
    nr->SetParent(fzg);
    nr->SetOrigin(MvPoint{0, 150});
    nr->SetFontScale(0.5);
    nr->SetText("1");
    nr->SetWorkMode(0x201F);
    list.Add(nr);

    auto* trailer = new CMvTrailer(nullptr, 0, "Anhaenger", true);
    trailer->SetObjId(5000);
    trailer->SetParent(fzg);
    trailer->SetOrigin(MvPoint{-225, 0});
    trailer->SetDimensions(300, 170, 120);
    trailer->SetVisible(FALSE);
    list.Add(trailer);

    auto* dxf = new CMvDxf(nullptr, "Zeichnung", DrawingFile());
    dxf->SetObjId(7000);
    dxf->SetParent(grid);
    dxf->SetOrigin(MvPoint{100, 0});
    dxf->GetPaintAttr().SetFgRGBColor(kGreen);
    dxf->GetPaintAttr().SetPenWidth(2);
    dxf->SetBackground(TRUE);
    dxf->SetLinienLayer(2);
    list.Add(dxf);

    auto* sight = new CMvSichtLin(nullptr, "Sichtlinie");
    sight->SetObjId(1300);
    sight->SetParent(list.GetRoot());
    sight->SetObjects(fzg, dxf);
    sight->SetVisible(FALSE);
    list.Add(sight);

    auto* picture = new CMvBitmap(nullptr, "Bild");
    picture->SetObjId(7300);
    picture->SetRect(MvRect::Make(-10, 10, 10, -10));
    picture->SetVisible(FALSE);
    list.Add(picture);

    auto* compass = new C2D_Kompass(nullptr, "Nordpfeil");
    compass->SetObjId(7400);
    compass->SetNorth(true);
    compass->SetRotation(1.25);
    compass->SetVisible(FALSE);
    list.Add(compass);

    // A view line of vehicle 0 toward vehicle 3 (hidden, like the objects after it, so pictures do not change).
    auto* toward = new CMvSichtLin(nullptr, "0->3'", 0, 3);
    toward->SetObjId(1360);
    toward->SetParent(fzg);
    toward->SetOrigin(MvPoint{-13, 45});
    toward->SetTarget(grid);
    toward->SetTargetPoint(MvPoint{240, -100});
    toward->SetOrigin2(MvPoint{5, 6});
    toward->GetPath().MoveTo(0, 0);
    toward->GetPath().LineTo(1000, 0);
    toward->SetVisible(FALSE);
    list.Add(toward);

    auto* field = new CMvPathObject(nullptr, "Innenspiegel Fzg 1");
    field->SetObjId(1400);
    field->SetParent(fzg);
    field->GetPath().MoveTo(0, 0);
    field->GetPath().LineTo(-500, 40);
    field->GetPath().LineTo(-500, -40);
    field->GetPath().CloseFigure();
    field->SetVisible(FALSE);
    list.Add(field);
}

inline std::vector<BYTE> Store(CObject& object)
{
    return TestSupport::Stored([&](CArchive& ar) { object.Serialize(ar); });
}

// Loads the bytes into the object; false when the load threw (the exception is deleted).
inline bool Load(CObject& object, const std::vector<BYTE>& bytes)
{
    try
    {
        TestSupport::Loaded(bytes, [&](CArchive& ar) { object.Serialize(ar); });
        return true;
    }
    catch (CException* e)
    {
        e->Delete();
        return false;
    }
}
} // namespace SceneFixture
