// Texts of the English language library.
#include "app/shell/kes_ids.h"
#include "app/shell/language_library.h"
#include "platform/mfc/afx_ids.h"

namespace
{
const KesResString kStrings[] = {
    {IDR_SRVR_INPLACE, "Kestrova"},
    {IDR_SRVR_EMBEDDED, "Kestrova"},
    {IDR_CNTR_INPLACE, "Kestrova"},
    {IDS_OLE_INIT_FAILED, "OLE initialisation failed. Check that the OLE libraries are present in the right version."},
    {IDR_MAINFRAME, "Kestrova"},
    {IDR_MOVIE, "Movie-Frame\nKesvol\nKestrova\nKestrova Datei (*.kes)\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_KOLLISION, "Kollision-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_3D, "3D-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_INSASSENBELASTUNG, "Insassenbelastung\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_SIMULATIONSDIAGRAMME, "Simulationsdiagramme\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_WEG_ZEIT_DIAGRAMM, "Weg-Zeit-Diagram\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_PHOTOGRAMMETRIE, "Agisoft-Import\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {ID_INDICATOR_HELP, " "},
    {IDS_BAD_FILE, "The file is no Kestrova file or it is damaged."},
    {IDS_TAKE_OVER_SETTINGS, "Kestrova found an earlier version on this computer.\nShall its settings be taken over ?"},
    {IDS_FAHRZEUG, "Veh"},
    {IDS_MASK_FIELDS, "Mask fields"},
    {IDS_INPUT_FIELD, "Input field"},
    {IDS_RESULT_FIELD, "Result field"},
    {IDS_MASK_SHEET_TITLE, "Calculation masks"},
    {IDS_COPY_BITMAP_OF, "Copy as &bitmap <%s>"},
    {IDS_COPY_BITMAP, "Copy as &bitmap"},
    {AFX_IDS_IDLEMESSAGE, "For help, press F1."},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {AFX_IDS_ALLFILTER, "All files (*.*)"},
};
} // namespace

extern "C" __attribute__((visibility("default"))) const KesResString* KesResGetStrings(unsigned* count)
{
    *count = sizeof(kStrings) / sizeof(kStrings[0]);
    return kStrings;
}
