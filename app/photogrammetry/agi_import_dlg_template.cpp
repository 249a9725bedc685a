// The layouts of the two import dialogs (vehicle model 548, accident sketch 549) and the pictures of the pick
// buttons.
#include "app/dialogs/dialog_layout.h"
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/gdi_object.h"

#include <cairo.h>

#include <numbers>
#include <string>

namespace
{
constexpr int kLabelWidth = 90;
constexpr int kEditWidth = 70;
constexpr int kSliderWidth = 150;

void FileLine(CDlgLayout& d)
{
    d.Control(IDC_AGI_FILE, "Edit", ES_READONLY | ES_AUTOHSCROLL, "", 10, 10, 330, 22);
    d.Button(IDC_AGI_LOAD, 346, 9, 34, "...");
}

// Three rows X, Y, Z of an edit with its unit and a slider right of it.
void SliderRows(CDlgLayout& d, int y, const UINT edits[3], const UINT sliders[3], const char* unit)
{
    const char* names[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
    {
        const int row = y + i * 26;
        d.Row(18, row, names[i], edits[i], unit, 30, kEditWidth);
        if (sliders != nullptr)
        {
            d.Control(sliders[i], "msctls_trackbar32", TBS_HORZ | TBS_NOTICKS | WS_TABSTOP, "", 170, row - 2,
                      kSliderWidth + 50, 24);
        }
    }
}

void RegisterVehicleDialog()
{
    CDlgLayout d("Fahrzeugmodell importieren", 390, 700);
    FileLine(d);
    const UINT moveEdits[3] = {IDC_AGI_MOVE_X, IDC_AGI_MOVE_Y, IDC_AGI_MOVE_Z};
    const UINT moveSliders[3] = {IDC_AGI_MOVE_X_SLIDER, IDC_AGI_MOVE_Y_SLIDER, IDC_AGI_MOVE_Z_SLIDER};
    const UINT scaleEdits[3] = {IDC_AGI_SCALE_X, IDC_AGI_SCALE_Y, IDC_AGI_SCALE_Z};
    const UINT scaleSliders[3] = {IDC_AGI_SCALE_X_SLIDER, IDC_AGI_SCALE_Y_SLIDER, IDC_AGI_SCALE_Z_SLIDER};
    const UINT rotateEdits[3] = {IDC_AGI_ROTATE_X, IDC_AGI_ROTATE_Y, IDC_AGI_ROTATE_Z};
    const UINT rotateSliders[3] = {IDC_AGI_ROTATE_X_SLIDER, IDC_AGI_ROTATE_Y_SLIDER, IDC_AGI_ROTATE_Z_SLIDER};
    d.Group(8, 40, 374, 102, " Verschieben");
    SliderRows(d, 60, moveEdits, moveSliders, "cm");
    d.Group(8, 146, 374, 102, " Skalieren");
    SliderRows(d, 166, scaleEdits, scaleSliders, "%");
    d.Check(IDC_AGI_UNIFORM, 100, 144, 40, "=");
    d.Group(8, 252, 374, 102, " Drehen");
    SliderRows(d, 272, rotateEdits, rotateSliders, "Grad");
    d.Group(8, 358, 374, 250, " Fahrzeugmaße");
    const struct
    {
        const char* label;
        UINT id;
    } dimensions[] = {{"Länge", IDC_AGI_LENGTH},
                      {"Breite", IDC_AGI_WIDTH},
                      {"Höhe", IDC_AGI_HEIGHT},
                      {"Bodenplatte", IDC_AGI_FLOOR_PLATE},
                      {"Überhang vorne", IDC_AGI_OVERHANG},
                      {"Radstand", IDC_AGI_WHEELBASE},
                      {"Radradius", IDC_AGI_WHEEL_RADIUS}};
    int y = 378;
    for (const auto& row : dimensions)
    {
        d.Row(18, y, row.label, row.id, "mm", kLabelWidth + 20, kEditWidth);
        y += 26;
    }
    d.Check(IDC_AGI_SHOW_DIMENSIONS, 218, 378, 166, "Maße grafisch anzeigen");
    d.Check(IDC_AGI_SHOW_CYLINDERS, 218, 404, 166, "Zylinder darstellen");
    d.Button(IDC_AGI_CUT_WHEELS, 218, 432, 120, "Schneiden");
    d.Button(IDC_AGI_RESET, 10, 620, 120, "Zurücksetzen");
    d.Button(9, 260, 620, 120, "&Hilfe");
    d.Button(IDOK, 10, 660, 180, "EXPORTIEREN", 30);
    d.Button(IDCANCEL, 200, 660, 180, "Abbrechen", 30);
    d.Register(IDD_AGI_FAHRZEUG);
}

void RegisterSketchDialog()
{
    CDlgLayout d("Unfallskizze importieren", 390, 820);
    FileLine(d);
    const UINT moveEdits[3] = {IDC_AGI_MOVE_X, IDC_AGI_MOVE_Y, IDC_AGI_MOVE_Z};
    const UINT moveSliders[3] = {IDC_AGI_MOVE_X_SLIDER, IDC_AGI_MOVE_Y_SLIDER, IDC_AGI_MOVE_Z_SLIDER};
    const UINT rotateEdits[3] = {IDC_AGI_ROTATE_X, IDC_AGI_ROTATE_Y, IDC_AGI_ROTATE_Z};
    const UINT rotateSliders[3] = {IDC_AGI_ROTATE_X_SLIDER, IDC_AGI_ROTATE_Y_SLIDER, IDC_AGI_ROTATE_Z_SLIDER};
    const UINT rulerMoveEdits[3] = {IDC_AGI_RULER_MOVE_X, IDC_AGI_RULER_MOVE_Y, IDC_AGI_RULER_MOVE_Z};
    const UINT rulerMoveSliders[3] = {IDC_AGI_RULER_MOVE_X_SLIDER, IDC_AGI_RULER_MOVE_Y_SLIDER,
                                      IDC_AGI_RULER_MOVE_Z_SLIDER};
    d.Group(8, 40, 374, 102, " Verschieben");
    SliderRows(d, 60, moveEdits, moveSliders, "cm");
    d.Group(8, 146, 374, 102, " Drehen");
    SliderRows(d, 166, rotateEdits, rotateSliders, "Grad");
    d.Group(8, 252, 374, 50, " Skalieren");
    d.Row(18, 272, "Landschaft", IDC_AGI_LANDSCAPE_SCALE, "%", 70, 60);
    d.Control(IDC_AGI_LANDSCAPE_SLIDER, "msctls_trackbar32", TBS_HORZ | TBS_NOTICKS | WS_TABSTOP, "", 240, 270, 140,
              24);

    d.Group(8, 306, 374, 152, " Zollstab / Koordinatensystem");
    d.Radio(IDC_AGI_ZOLLSTAB, 18, 324, 120, "Zollstab", true);
    d.Radio(IDC_AGI_KOORDINATEN, 150, 324, 180, "Koordinatensystem");
    d.Static(IDC_AGI_ZOLLSTAB_LABEL, 18, 350, 232, 20, "Reale Länge des Zollstabs:");
    d.Static(IDC_AGI_AXIS_LABEL, 18, 350, 232, 20, "Reale Länge der Koordinatenachse:");
    d.Control(IDC_AGI_RULER_LENGTH, "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", 252, 350, 56, 20);
    d.Static(IDC_AGI_METRE_LABEL, 312, 350, 30, 20, "m");
    SliderRows(d, 376, rulerMoveEdits, rulerMoveSliders, "cm");

    // The ruler's own rotation: shown only with "Zollstab".
    d.Static(IDC_AGI_RULER_LABEL_FIRST, 18, 470, 200, 20, "Zollstab drehen:");
    const UINT rulerRotateEdits[3] = {IDC_AGI_RULER_ROTATE_X, IDC_AGI_RULER_ROTATE_Y, IDC_AGI_RULER_ROTATE_Z};
    const UINT rulerRotateSliders[3] = {IDC_AGI_RULER_ROTATE_X_SLIDER, IDC_AGI_RULER_ROTATE_Y_SLIDER,
                                        IDC_AGI_RULER_ROTATE_Z_SLIDER};
    const char* axes[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
    {
        const int row = 494 + i * 26;
        d.Row(18, row, axes[i], rulerRotateEdits[i], "Grad", 30, kEditWidth, IDC_AGI_RULER_LABEL_FIRST + 1 + i,
              IDC_AGI_RULER_LABEL_FIRST + 4 + i);
        d.Control(rulerRotateSliders[i], "msctls_trackbar32", TBS_HORZ | TBS_NOTICKS | WS_TABSTOP, "", 170, row - 2,
                  200, 24);
    }

    // The three-point alignment: shown only with "Koordinatensystem", where the ruler's rotation was.
    d.Static(IDC_AGI_MESSPUNKT_LABEL, 18, 470, 80, 20, "Messpunkt:");
    d.Static(IDC_AGI_AXIS_LABEL_FIRST, 18, 496, 80, 20, "Abstand:");
    d.Static(IDC_AGI_AXIS_LABEL_FIRST + 2, 18, 522, 80, 20, "Winkel:");
    d.Static(IDC_AGI_ERROR_LABEL, 18, 548, 80, 20, "Fehler");
    const UINT references[3] = {IDC_AGI_REFERENCE_A, IDC_AGI_REFERENCE_B, IDC_AGI_REFERENCE_C};
    const UINT picks[3] = {IDC_AGI_PICK_A, IDC_AGI_PICK_B, IDC_AGI_PICK_C};
    const UINT distances[3] = {IDC_AGI_DISTANCE_A, IDC_AGI_DISTANCE_B, IDC_AGI_DISTANCE_C};
    const UINT angles[3] = {IDC_AGI_ANGLE_A, IDC_AGI_ANGLE_B, IDC_AGI_ANGLE_C};
    const UINT errors[3] = {IDC_AGI_ERROR_A, IDC_AGI_ERROR_B, IDC_AGI_ERROR_C};
    const char* names[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
    {
        const int x = 100 + i * 80;
        d.Radio(references[i], x, 470, 50, names[i], i == 0);
        d.Control(distances[i], "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", x, 496, 60, 20);
        d.Control(angles[i], "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", x, 522, 60, 20);
        d.Static(errors[i], x, 548, 60, 20, "-");
        d.Control(picks[i], "Button", WS_TABSTOP | BS_AUTORADIOBUTTON | BS_PUSHLIKE | (i == 0 ? WS_GROUP : 0), names[i],
                  x, 598, 40, 40);
    }
    d.Static(IDC_AGI_AXIS_LABEL_FIRST + 6, 342, 496, 30, 20, "m");
    d.Static(IDC_AGI_AXIS_LABEL_FIRST + 7, 342, 522, 36, 20, "Grad");
    d.Static(IDC_AGI_PERCENT_LABEL, 342, 548, 30, 20, "%");
    d.Static(IDC_AGI_PICK_LABEL, 18, 576, 300, 20, "Punkte setzen (Rechtsklick)");
    d.Check(IDC_AGI_SELECTION_VALID, 18, 650, 160, "Auswahl gültig");
    d.Button(IDC_AGI_ALIGN, 230, 648, 140, "Ausrichten");

    d.Button(IDC_AGI_RESET, 10, 740, 120, "Zurücksetzen");
    d.Button(9, 260, 740, 120, "&Hilfe");
    d.Button(IDOK, 10, 780, 180, "EXPORTIEREN", 30);
    d.Button(IDCANCEL, 200, 780, 180, "Abbrechen", 30);
    d.Register(IDD_AGI_SKIZZE);
}

// A cross hair with the point's letter.
void PickPicture(UINT id, const char* letter)
{
    CBitmap::SetResource(id, CSize(32, 32),
                         [text = std::string(letter)](cairo_t* cr, int, int)
                         {
                             cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
                             cairo_paint(cr);
                             cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
                             cairo_set_line_width(cr, 2);
                             cairo_arc(cr, 16, 16, 9, 0, 2 * std::numbers::pi);
                             cairo_move_to(cr, 16, 2);
                             cairo_line_to(cr, 16, 30);
                             cairo_move_to(cr, 2, 16);
                             cairo_line_to(cr, 30, 16);
                             cairo_stroke(cr);
                             cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
                             cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                             cairo_set_font_size(cr, 11);
                             cairo_move_to(cr, 20, 30);
                             cairo_show_text(cr, text.c_str());
                         });
}
} // namespace

void RegisterAgiImportResources()
{
    if (AfxFindDialogTemplate(IDD_AGI_FAHRZEUG) != nullptr)
    {
        return;
    }
    RegisterVehicleDialog();
    RegisterSketchDialog();
    PickPicture(IDB_AGI_PICK_A, "A");
    PickPicture(IDB_AGI_PICK_B, "B");
    PickPicture(IDB_AGI_PICK_C, "C");
}
