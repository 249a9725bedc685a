// The layouts of the 3D options dialog and of the graphics adapter dialog.
#include "app/dialogs/dialog_layout.h"
#include "app/view3d/adapter_dlg.h"
#include "app/view3d/options_dlg.h"
#include "platform/mfc/controls.h"

namespace
{
void OptionsTemplate()
{
    using C = COptionsDlg;
    CDlgLayout d("3D Optionen", 300, 170);
    d.Check(C::kDaySky, 16, 14, 260, "Himmel zeichnen");
    d.Check(C::kNightSky, 16, 40, 260, "Nachthimmel zeichnen");
    d.Check(C::kShadows, 16, 66, 260, "Schatten zeichnen");
    d.Row(16, 98, "Umgebungshelligkeit:", C::kAmbient, "(%)", 150, 50);
    d.Button(C::kOk, 40, 134, 100, "OK");
    d.Button(IDCANCEL, 160, 134, 100, "Abbrechen");
    d.Register(C::kIDD);
}

void AdapterTemplate()
{
    using C = CAdapterDlg;
    CDlgLayout d("Adapterinfo für Nr.:", 560, 420);
    d.Group(8, 4, 544, 120, "Adapterinformation für Nr.:");
    d.Control(C::kAdapter, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, "", 220, 0, 60, 160);
    d.Row(16, 30, "Treiber:", C::kDriver, "", 110, 420);
    d.Row(16, 58, "Geräte:", C::kDeviceName, "", 110, 420);
    d.Row(16, 86, "Beschreibung:", C::kDescription, "", 110, 420);
    d.Group(8, 130, 544, 136, "Aktueller Darstellungsmodus:");
    d.Row(16, 154, "Darstellungsmodus", C::kModeWidth, "x", 140, 70);
    d.Control(C::kModeWidth + 1, "Edit", ES_AUTOHSCROLL, "", 250, 154, 70, 20);
    d.Row(16, 182, "Refresh-Rate:", C::kModeWidth + 2, "", 140, 100);
    d.Row(16, 210, "Format:", C::kModeWidth + 3, "", 140, 240);
    d.Row(16, 238, "Hardwareunterstützung für gewünschten Modus:", C::kModeWidth + 4, "", 290, 240);
    d.Group(8, 272, 544, 106, "Device-Eigenschaften");
    d.Row(16, 294, "max. Texturbreite:", C::kModeWidth + 5, "", 200, 100);
    d.Row(16, 320, "max. Texturhöhe:", C::kModeWidth + 6, "", 200, 100);
    d.Row(16, 346, "Anisotropisches Filtering:", C::kModeWidth + 7, "", 200, 240);
    d.Button(IDCANCEL, 230, 386, 100, "Schliessen");
    d.Register(C::kIDD);
}
} // namespace

void RegisterView3DOptionTemplates()
{
    OptionsTemplate();
    AdapterTemplate();
}
