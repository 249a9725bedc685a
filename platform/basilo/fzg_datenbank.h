// The vehicle and trailer database that ships with the program: a folder of vehicle files (".dat"), each with its
// plan-view outline beside it (same name, ".dxf") where the model has one. Vehicles lie in "Fahrzeuge", trailers in
// "Anhaenger" (a trailer is a vehicle file whose first trailer or semi-trailer record holds it).
#pragma once

#include "platform/basilo/kfz_daten.h"
#include "platform/mfc/cstring.h"

#include <vector>

class CFzgDatenbank
{
public:
    struct Eintrag
    {
        CString mDatei;   // the vehicle file
        CString mUmriss;  // its outline drawing, or empty
        CKfzDaten mDaten; // what the file holds
    };

    // The database folders below the program folder.
    static CString GetFahrzeugOrdner();
    static CString GetAnhaengerOrdner();

    // Reads every ".dat" file of the folder, in the order of their names. A damaged file is left out (and logged);
    // returns the number of files left out.
    int Laden(const CString& folder);
    const std::vector<Eintrag>& GetEintraege() const { return mEintraege; }
    // The text a list shows for an entry: manufacturer and type.
    static CString Bezeichnung(const Eintrag& entry);

    // Takes model `index` into a vehicle's data: the values of the model's vehicle file replace the vehicle's and the
    // outline file becomes the model's; what the file does not hold stays with the party (names, registration, loads,
    // driving inputs), except the layout details of the vehicle left behind. False for an index outside the list.
    bool Uebernehmen(int index, CKfzDaten& kfz) const;
    // Takes trailer `index` into trailer record `record` (0 or 1) of a vehicle: its drawbar trailer record, or its
    // semi-trailer record, whichever the entry holds, with its outline as the record's 2D model; the record keeps its
    // registration.
    bool UebernehmeAnhaenger(int index, CKfzDaten& kfz, int record) const;

private:
    std::vector<Eintrag> mEintraege;
};
