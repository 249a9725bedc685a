// Texts of the English language library.
#include "app/shell/language_library.h"

namespace
{
const KesResString kStrings[] = {
    {650, "Kestrova"},
    {651, "Kestrova"},
    {652, "Kestrova"},
    {654, "OLE initialisation failed. Check that the OLE libraries are present in the right version."},
    {655, "Kestrova"},
    {656, "Movie-Frame\nKesvol\nKestrova\nKestrova Datei (*.kes)\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {657, "Kollision-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {664, "3D-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {659, "Insassenbelastung\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {663, "Simulationsdiagramme\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {658, "Weg-Zeit-Diagram\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {665, "Agisoft-Import\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {700, " "},
    {1940, "The file is no Kestrova file or it is damaged."},
    {12715, "Kestrova found an earlier version on this computer.\nShall its settings be taken over ?"},
    {12314, "Settings"},
    {12717, "No new update available"},
    {12718, "No connection to the internet possible"},
    {12719, "A new version of Kestrova is available.\nIts download page opens in the browser."},
    {14259, "Left"},
    {14260, "Centred"},
    {14261, "Right"},
    {14262, "Fit"},
    {15015, "Veh"},
    {16881, "Mask fields"},
    {16882, "Input field"},
    {16883, "Result field"},
    {16884, "Calculation masks"},
    {16885, "Copy as &bitmap <%s>"},
    {16886, "Copy as &bitmap"},
    {16859, "Lines (*.ini)|*.ini||"},
    {16861, "Programs (*.exe)|*.exe||"},
    {20386, "Dear Sir or Madam,\nwelcome to Kestrova. To make your start easier we developed the Kestro "
            "assistant. With specific questions and by highlighting the buttons to press it helps you with your "
            "case.\nWe look forward to your feedback - good luck with your work!"},
    {0xE001, "For help, press F1."},
    {0xE701, "CAP"},
    {0xE702, "NUM"},
    {0xE703, "SCRL"},
    {61442, "All files (*.*)"},
};
} // namespace

extern "C" __attribute__((visibility("default"))) const KesResString* KesResGetStrings(unsigned* count)
{
    *count = sizeof(kStrings) / sizeof(kStrings[0]);
    return kStrings;
}
