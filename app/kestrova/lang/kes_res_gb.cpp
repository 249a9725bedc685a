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
    {15015, "Veh"},
    {16881, "Mask fields"},
    {16882, "Input field"},
    {16883, "Result field"},
    {16884, "Calculation masks"},
    {16885, "Copy as &bitmap <%s>"},
    {16886, "Copy as &bitmap"},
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
