#include "app/shell/gut_reader.h"

#include "app/shell/gut_datei.h"
#include "platform/basilo/fehler_meldung.h"

#include <cmath>
#include <cstring>
#include <string>

namespace
{
// A text field of a record: up to its first NUL and never past its width. The old program wrote its texts in the
// Western European code page; they are turned into UTF-8.
CString TextField(const BYTE* record, size_t offset, size_t width)
{
    const BYTE* field = record + offset;
    size_t length = 0;
    while (length < width && field[length] != 0)
    {
        ++length;
    }
    std::string text;
    for (size_t i = 0; i < length; ++i)
    {
        BYTE c = field[i];
        if (c < 0x80)
        {
            text += static_cast<char>(c);
        }
        else
        {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return CString(text.c_str());
}

// Numbers that are no numbers would spread through every later calculation; they count as 0.
double Finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

double DoubleField(const BYTE* record, size_t offset)
{
    double value = 0.0;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// The blocks in the order the old program took them over; only the path-time blocks of vehicles 0 to 7, the
// vehicle records and block 120 hold anything that is used.
std::vector<unsigned> ApplyOrder()
{
    std::vector<unsigned> order = {101, 152, 10001};
    for (unsigned n = 0; n < 16; ++n)
    {
        order.push_back(10701 + 5 * n);
        order.push_back(10201 + 5 * n);
        order.push_back(10301 + 5 * n);
    }
    for (unsigned id :
         {15000u, 10011u, 10021u, 10031u, 10601u, 10611u, 10621u, 10501u, 10511u, 10521u, 10531u, 110u, 120u})
    {
        order.push_back(id);
    }
    return order;
}

BOOL ReadFromFile(CKesData& data, const CString& path, CGutDatei& file)
{
    if (!file.HasSignature() || !file.ReadDirectory())
    {
        FehlerMeldung(HWND(nullptr), 1059, path);
        return FALSE;
    }
    for (unsigned id : ApplyOrder())
    {
        if (const CGutBlock* block = file.FindBlock(id))
        {
            block->Apply(data);
        }
    }
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        CWegZeitDat wz = data.WZDat(n);
        wz.CalcWZPos(data, n);
        wz.Uebertragen(data, n, nullptr, 0);
    }
    return TRUE;
}
} // namespace

BOOL ReadGutFile(CKesData& data, const CString& path)
{
    CGutDatei file;
    while (!file.Open(path))
    {
        // Only an explicit "try again" retries; a closed question ends the read as No does.
        int answer = FehlerMeldung(HWND(nullptr), 1003, path);
        if (answer != IDYES && answer != IDRETRY)
        {
            return FALSE;
        }
    }
    return ReadFromFile(data, path, file);
}

BOOL ReadGutBytes(CKesData& data, const CString& path, std::vector<BYTE> bytes)
{
    CGutDatei file;
    file.OpenBytes(std::move(bytes));
    return ReadFromFile(data, path, file);
}

void KfzDatenFromGutRecord(CKfzDaten& kfz, const BYTE* record)
{
    kfz.mHersteller = TextField(record, 8, 14);
    kfz.mTyp = TextField(record, 22, 26);
    kfz.mName = TextField(record, 48, 26);
    kfz.mKennzeichen = TextField(record, 74, 22);
    unsigned short art = 0;
    std::memcpy(&art, record + 96, sizeof art);
    // A kind the program does not know would index past its tables; the vehicle keeps the default kind.
    if (art < CKfzDaten::AnzahlArten)
    {
        kfz.mFzgArt = art;
    }
    kfz.mDxfDatei = TextField(record, 98, 128);
    // A number that is no number keeps the field's default, as the path-time side does with its values.
    const CKfzDaten defaults;
    auto take = [record](double& field, double fallback, size_t offset)
    {
        const double value = DoubleField(record, offset);
        field = std::isfinite(value) ? value : fallback;
    };
    take(kfz.mLaenge, defaults.mLaenge, 226);
    take(kfz.mBreite, defaults.mBreite, 234);
    take(kfz.mRadstand, defaults.mRadstand, 242);
    take(kfz.mUeberhangVorn, defaults.mUeberhangVorn, 250);
    take(kfz.mUeberhangHinten, defaults.mUeberhangHinten, 258);
    take(kfz.mSpurVorn, defaults.mSpurVorn, 266);
    take(kfz.mSchwerpunktAbstand, defaults.mSchwerpunktAbstand, 274);
    take(kfz.mSchwerpunktHoehe, defaults.mSchwerpunktHoehe, 282);
    take(kfz.mLeerMasse, defaults.mLeerMasse, 290);
    take(kfz.mGesamtMasse, defaults.mGesamtMasse, 298);
    take(kfz.mZusatzMasse, defaults.mZusatzMasse, 306);
    take(kfz.mEesMasse, defaults.mEesMasse, 314);
    take(kfz.mTraegheitsmoment, defaults.mTraegheitsmoment, 330);
    for (int i = 0; i < 6; ++i)
    {
        take(kfz.mZuladung[i], defaults.mZuladung[i], 338 + 8 * static_cast<size_t>(i));
    }
    take(kfz.mDachlast, defaults.mDachlast, 386);
    take(kfz.mDachlastHoehe, defaults.mDachlastHoehe, 394);
    take(kfz.mLadungAbstand, defaults.mLadungAbstand, 402);
}

void WegZeitDatFromGutRecord(CWegZeitDat& wz, const TWegZeitDat& record)
{
    wz.Loeschen();
    for (int k = 0; k < TWegZeitDat::kPhasen; ++k)
    {
        int art = record.mArt[k];
        // Kinds outside the path-time data's 1 to 15 mark no phase.
        if (art < 1 || art > 15)
        {
            continue;
        }
        double dauer = Finite(record.mPhase[3][k]) > 0.0 ? record.mPhase[3][k] : 0.0;
        wz.m_nArt[k] = art;
        wz.mV0[k] = Finite(record.mPhase[0][k]);
        wz.mA[k] = Finite(record.mPhase[2][k]);
        wz.mDauer[k] = dauer;
    }
    // The old record counts time from the start of its first phase on, as the path-time data do: its running sums of
    // the durations are the data's phase end times from start time 0.
    wz.mStartZeit = 0.0;
    wz.mStartWeg = 0.0;
    wz.BerechneSummen();
}
