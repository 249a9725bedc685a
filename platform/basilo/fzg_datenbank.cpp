#include "platform/basilo/fzg_datenbank.h"

#include "platform/basilo/directories.h"
#include "platform/mfc/file.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <filesystem>
#include <string>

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
            files.push_back(entry.path());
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
            entry.mUmriss = CString(outline.string().c_str());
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
        return false;
    const Eintrag& entry = mEintraege[static_cast<size_t>(index)];
    CKfzDaten model = entry.mDaten;
    model.mName = kfz.mName;
    model.mKennzeichen = kfz.mKennzeichen;
    model.mFreiText = kfz.mFreiText;
    model.mModellDatei = kfz.mModellDatei;
    model.mDxfDatei = entry.mUmriss;
    model.mZuladung[0] = kfz.mZuladung[0];
    kfz = model;
    return true;
}

bool CFzgDatenbank::UebernehmeAnhaenger(int index, CKfzDaten& kfz, int record) const
{
    if (index < 0 || index >= static_cast<int>(mEintraege.size()) || record < 0 || record > 1)
        return false;
    const Eintrag& entry = mEintraege[static_cast<size_t>(index)];
    if (entry.mDaten.mAnhaengerFlag)
    {
        kfz.mAnhaenger[record] = entry.mDaten.mAnhaenger[0];
        kfz.mAnhaenger[record].mHersteller = entry.mDaten.mHersteller;
        kfz.mAnhaenger[record].mTyp = entry.mDaten.mTyp;
        kfz.mAnhaenger[record].mDxfDatei = entry.mUmriss;
        return true;
    }
    if (entry.mDaten.mSattelFlag || entry.mDaten.mTandemFlag)
    {
        kfz.mSattel[record] = entry.mDaten.mSattel[0];
        kfz.mSattel[record].mHersteller = entry.mDaten.mHersteller;
        kfz.mSattel[record].mTyp = entry.mDaten.mTyp;
        kfz.mSattel[record].mDxfDatei = entry.mUmriss;
        return true;
    }
    return false;
}
