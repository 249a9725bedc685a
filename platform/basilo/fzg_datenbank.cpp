#include "platform/basilo/fzg_datenbank.h"

#include "platform/basilo/directories.h"
#include "platform/basilo/fzg_datei.h"
#include "platform/mfc/file.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

namespace
{
// A trailer or semi-trailer of the party takes the model's data, maker, type and outline; the registration stays the
// party's own.
template <class Trailer> void TakeTrailerModel(Trailer& own, const Trailer& model, const CFzgDatenbank::Eintrag& entry)
{
    const CString registration = own.mKennzeichen;
    own = model;
    own.mHersteller = entry.mDaten.mHersteller;
    own.mTyp = entry.mDaten.mTyp;
    own.mKennzeichen = registration;
    own.mDxfDatei = entry.mUmriss;
}
} // namespace

CString CFzgDatenbank::GetFahrzeugOrdner()
{
    return GetRootDirectory() + "/Fahrzeuge";
}

CString CFzgDatenbank::GetAnhaengerOrdner()
{
    return GetRootDirectory() + "/Anhaenger";
}

int CFzgDatenbank::Laden(const CString& folder)
{
    namespace fs = std::filesystem;
    mEintraege.clear();
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(AfxPosixPath(folder).GetString(), ec))
    {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".dat")
        {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    int refused = 0;
    for (const fs::path& file : files)
    {
        Eintrag entry;
        entry.mDatei = CString(file.string().c_str());
        if (!entry.mDaten.LoadFzgFile(entry.mDatei))
        {
            PLOG_(::plog::error, "CFzgDatenbank::Laden") << "damaged vehicle file " << file.string();
            ++refused;
            continue;
        }
        fs::path outline = file;
        outline.replace_extension(".dxf");
        if (fs::is_regular_file(outline, ec))
        {
            entry.mUmriss = CString(outline.string().c_str());
        }
        mEintraege.push_back(std::move(entry));
    }
    return refused;
}

CString CFzgDatenbank::Bezeichnung(const Eintrag& entry)
{
    return entry.mDaten.mHersteller + " " + entry.mDaten.mTyp;
}

bool CFzgDatenbank::Uebernehmen(int index, CKfzDaten& kfz) const
{
    if (index < 0 || index >= static_cast<int>(mEintraege.size()))
    {
        return false;
    }
    const Eintrag& entry = mEintraege[static_cast<size_t>(index)];
    // A model is what its vehicle file holds: those values replace the vehicle's, as loading the file would. What the
    // file does not hold belongs to the party and stays (names, registration, occupants and load, the driving inputs
    // of the simulation, display options), except the layout details of the vehicle left behind, which start as for
    // any new vehicle: wheels placed by hand and their offsets, twin rear tyres, a steered rear axle, a given moment
    // of inertia and the fits of the towed units' 3D models.
    CKfzDaten model = kfz;
    if (!Basilo::FzgDateiLesen(Basilo::FzgDateiText(entry.mDaten), model))
    {
        return false;
    }
    const CKfzDaten fresh;
    model.mDxfDatei = entry.mUmriss;
    std::copy(std::begin(fresh.mRadFlags), std::end(fresh.mRadFlags), std::begin(model.mRadFlags));
    for (size_t wheel = 0; wheel < std::size(model.mRadVersatz); ++wheel)
    {
        std::copy(std::begin(fresh.mRadVersatz[wheel]), std::end(fresh.mRadVersatz[wheel]),
                  std::begin(model.mRadVersatz[wheel]));
    }
    std::copy(std::begin(fresh.mZwillingHinten), std::end(fresh.mZwillingHinten), std::begin(model.mZwillingHinten));
    model.mHinterachseGelenkt = fresh.mHinterachseGelenkt;
    model.mTraegheitGegeben = fresh.mTraegheitGegeben;
    std::copy(std::begin(fresh.m3DFitDone), std::end(fresh.m3DFitDone), std::begin(model.m3DFitDone));
    kfz = model;
    return true;
}

bool CFzgDatenbank::UebernehmeAnhaenger(int index, CKfzDaten& kfz, int record) const
{
    if (index < 0 || index >= static_cast<int>(mEintraege.size()) || record < 0 || record > 1)
    {
        return false;
    }
    const Eintrag& entry = mEintraege[static_cast<size_t>(index)];
    if (entry.mDaten.mAnhaengerFlag)
    {
        TakeTrailerModel(kfz.mAnhaenger[record], entry.mDaten.mAnhaenger[0], entry);
        return true;
    }
    if (entry.mDaten.mSattelFlag || entry.mDaten.mTandemFlag)
    {
        TakeTrailerModel(kfz.mSattel[record], entry.mDaten.mSattel[0], entry);
        return true;
    }
    return false;
}
