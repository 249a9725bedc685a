// Texts of the English language library.
#include "app/ids/kes_ids.h"
#include "app/shell/language_library.h"
#include "platform/basilo/assistant_status.h"
#include "platform/mfc/afx_ids.h"

namespace
{
const KesResString kEnglishStrings[] = {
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
    {IDS_EINSTELLUNGEN, "Settings"},
    {IDS_NO_NEW_UPDATE, "No new update available"},
    {IDS_NO_CONNECTION, "No connection to the internet possible"},
    {IDS_NEW_VERSION, "A new version of Kestrova is available.\nIts download page opens in the browser."},
    {IDS_TEXT_ALIGN_LEFT, "Left"},
    {IDS_TEXT_ALIGN_CENTRE, "Centred"},
    {IDS_TEXT_ALIGN_RIGHT, "Right"},
    {IDS_TEXT_ALIGN_FIT, "Fit"},
    {IDS_FAHRZEUG, "Veh"},
    {IDS_MASK_FIELDS, "Mask fields"},
    {IDS_INPUT_FIELD, "Input field"},
    {IDS_RESULT_FIELD, "Result field"},
    {IDS_MASK_SHEET_TITLE, "Calculation masks"},
    {IDS_COPY_BITMAP_OF, "Copy as &bitmap <%s>"},
    {IDS_COPY_BITMAP, "Copy as &bitmap"},
    {IDS_KOMPASS, "Compass"},
    {IDS_SUN_DIRECTION, "Direction of the sun"},
    {IDS_SUN_ROSE_FAILED, "The sun wind rose could not be created."},
    {IDS_FILTER_LINES, "Lines (*.ini)|*.ini||"},
    {IDS_FILTER_PROGRAMS, "Programs (*.exe)|*.exe||"},
    {IDS_FILTER_3D_PICTURE, "Bitmaps (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp||"},
    {IDS_SAVE_3D_PICTURE, "Save a screenshot of the 3D window"},
    {IDS_WELCOME, "Dear Sir or Madam,\nwelcome to Kestrova. To make your start easier we developed the Kestro "
                  "assistant. With specific questions and by highlighting the buttons to press it helps you with "
                  "your case.\nWe look forward to your feedback - good luck with your work!"},
    {KesAssist::IDS_ASSIST_START, "Welcome to the Kestro assistant! What would you like to reconstruct?"},
    {KesAssist::IDS_ASSIST_VEHICLE, "Which vehicle would you like to start with? Choose it and press \"Next\"."},
    {KesAssist::IDS_ASSIST_VEHICLE_DATA, "Open the vehicle data with the highlighted button, enter make, type and "
                                         "dimensions and confirm with OK."},
    {KesAssist::IDS_ASSIST_VEHICLE_KIND, "Open the vehicle data with the highlighted button and choose the kind of "
                                         "the vehicle."},
    {KesAssist::IDS_ASSIST_MANUFACTURER, "Enter the data of the other vehicles in the same way and switch to them "
                                         "with the arrow buttons of the vehicle data, or press \"Next\"."},
    {KesAssist::IDS_ASSIST_TIMES, "Match the times of all vehicles with the time adjustment."},
    {KesAssist::IDS_ASSIST_COLLISION, "Start the forward collision analysis with the highlighted button."},
    {KesAssist::IDS_ASSIST_PATH_TIME, "Calculate the distance-time course with the highlighted button."},
    {KesAssist::IDS_ASSIST_VIEW3D, "Look at the accident in the 3D view."},
    {KesAssist::IDS_ASSIST_CHECKLIST, "Before the report, check:"},
    {KesAssist::IDS_ASSIST_ANSWER_COLLISION, "Collision of two vehicles"},
    {KesAssist::IDS_ASSIST_ANSWER_PATH_TIME, "Distance-time analysis (avoidability)"},
    {KesAssist::IDS_ASSIST_CHECK_VEHICLES, "Vehicle data complete"},
    {KesAssist::IDS_ASSIST_CHECK_TIMES, "Times matched"},
    {KesAssist::IDS_ASSIST_CHECK_RESULTS, "Results plausible"},
    {KesAssist::IDS_ASSIST_CHECK_SAVED, "Report saved"},
    {AFX_IDS_IDLEMESSAGE, "For help, press F1."},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {AFX_IDS_ALLFILTER, "All files (*.*)"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "The document %1 could not be opened."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "The document %1 could not be saved."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "%1 has an unexpected file format."},
    {AFX_IDP_FAILED_INVALID_PATH, "%1\nThe file or its folder was not found. Check the path and the file name."},
    {AFX_IDP_FAILED_DISK_FULL, "%1 could not be saved: the disk is full."},
    {AFX_IDP_FAILED_ACCESS_READ, "%1 could not be opened: access was denied."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "%1 could not be saved: it is read-only, or access to it or its folder was "
                                  "denied."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
};
} // namespace

extern "C" __attribute__((visibility("default"))) const KesResString* KesResGetStrings(unsigned* count)
{
    *count = sizeof(kEnglishStrings) / sizeof(kEnglishStrings[0]);
    return kEnglishStrings;
}
