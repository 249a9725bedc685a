// The vehicle data block: identification, kind, dimensions and masses of one vehicle and of its trailer,
// semi-trailer or tandem trailer.
#include "app/report/block_strings.h"
#include "app/report/block_text.h"
#include "app/report/data_blocks.h"
#include "platform/basilo/kes_data.h"

namespace
{
// Items of the block: a prefix (six blanks in the file), the label padded to 15, the separator and the value.
class VehicleItems
{
public:
    VehicleItems(BlockStream& out, int tabs) : mOut(out), mTabs(tabs != 0) {}

    void Text(unsigned labelId, const CString& value)
    {
        Start(BlockText(labelId));
        mOut << value << "\r\n";
    }
    // A length (distance factor and word) or a mass (mass factor and word); `endsLine` closes the line, else the
    // separator lets the next item follow.
    void Length(unsigned labelId, double metres, int precision, bool endsLine)
    {
        Value(labelId, metres * DistanceFactor(), DistanceUnitText(), precision, endsLine);
    }
    void Mass(unsigned labelId, double kilograms, bool endsLine)
    {
        Value(labelId, kilograms * MassFactor(), MassUnitText(), 1, endsLine);
    }
    void Value(unsigned labelId, double value, const CString& unit, int precision, bool endsLine)
    {
        Start(BlockLabel(labelId));
        mOut.Precision(precision) << value;
        mOut << " " << unit << (endsLine ? "\r\n" : Separator());
    }
    const char* Separator() const { return mTabs ? "\t" : ""; }

private:
    void Start(const CString& label)
    {
        mOut.AlignLeft();
        mOut.Width(mTabs ? 0 : 6) << (mTabs ? "" : " ");
        mOut.Width(mTabs ? 0 : 15) << label;
        mOut << Separator();
    }

    BlockStream& mOut;
    bool mTabs;
};

bool HasNoMakeOrPlate(int kind)
{
    return kind == CKfzDaten::Fussgaenger || kind == CKfzDaten::FestesHindernis || kind == CKfzDaten::Baum ||
           kind == CKfzDaten::Leitplanke || kind == CKfzDaten::Tier;
}

double LoadSum(const CKfzDaten& kfz)
{
    double sum = 0.0;
    for (double load : kfz.mZuladung)
    {
        sum += load;
    }
    return sum;
}

void CoupledHeading(BlockStream& out, unsigned id)
{
    out << "\r\n"
        << "\r\n";
    out.AlignLeft();
    out << BlockText(id) << "\r\n"
        << "\r\n";
}

// The semi-trailer record serves the semi-trailer and the tandem trailer. Its wheelbase is the first to the second
// axle, its second wheelbase the second to the third, its front overhang the body front to the first axle.
void SemiTrailer(VehicleItems& item, const CSattelDaten& semi, bool tandem)
{
    item.Text(IDS_BLK_MARKE, semi.mHersteller + " " + semi.mTyp);
    item.Text(IDS_BLK_KENNZEICHEN, semi.mKennzeichen);
    item.Length(IDS_BLK_LAENGE, semi.mLaenge, 3, false);
    item.Mass(IDS_BLK_LEERMASSE, semi.mLeerMasse, false);
    item.Mass(IDS_BLK_BELADUNG, semi.mBeladung, true);
    item.Length(IDS_BLK_BREITE, semi.mBreite, 3, false);
    item.Mass(IDS_BLK_GESAMTMASSE, semi.mIstMasse, true);
    item.Length(IDS_BLK_RADSTAND, semi.mAchse12, 3, false);
    // Only the coupling distances of a tandem trailer are kept negative; its EES mass is kept positive, as every mass.
    item.Mass(IDS_BLK_EES_MASSE, semi.mEesMasse, true);
    if (semi.mAchse23 > 0.0)
    {
        item.Length(IDS_BLK_RADSTAND2, semi.mAchse23, 3, true);
    }
    item.Length(IDS_BLK_UEBERHANG, semi.mFrontMittelachse - semi.mAchse12, tandem ? 1 : 3, true);
    if (tandem)
    {
        // A tandem trailer keeps its coupling distances negative (ahead of the body front).
        item.Length(IDS_BLK_DEICHSEL, -semi.mFrontAbstand, 3, true);
        item.Length(IDS_BLK_KUPPLUNG, -semi.mZugAbstand, 1, false);
    }
    else
    {
        item.Length(IDS_BLK_FRONT_SATTEL, semi.mFrontAbstand, 1, false);
        item.Length(IDS_BLK_SATTEL_HECK, semi.mZugAbstand, 1, true);
    }
}
} // namespace

void WriteVehicleDataBlock(const CKesData& data, CString& text, int vehicle, int tabs)
{
    const CKfzDaten& kfz = data.KfzDat(vehicle);
    BlockStream out;
    out << "\r\n";
    out.AlignLeft();
    out << BlockText(IDS_BLK_BETEILIGTER) << " " << (vehicle + 1) << "\r\n"
        << "\r\n";
    VehicleItems item(out, tabs);
    item.Text(IDS_BLK_NAME, kfz.mName);
    if (!HasNoMakeOrPlate(kfz.mFzgArt))
    {
        item.Text(IDS_BLK_MARKE, kfz.mHersteller + " " + kfz.mTyp);
        item.Text(IDS_BLK_KENNZEICHEN, kfz.mKennzeichen);
    }
    item.Text(IDS_BLK_ART, BlockText(IDS_BLK_ART_PKW + static_cast<unsigned>(kfz.mFzgArt)) + "\r\n");
    const double loads = LoadSum(kfz);
    if (kfz.mFzgArt == CKfzDaten::Fussgaenger || kfz.mFzgArt == CKfzDaten::Tier)
    {
        item.Mass(IDS_BLK_GESAMTMASSE, kfz.mLeerMasse + loads, true);
    }
    else
    {
        item.Length(IDS_BLK_LAENGE, kfz.mLaenge, 3, false);
        item.Mass(IDS_BLK_LEERMASSE, kfz.mLeerMasse, true);
        item.Length(IDS_BLK_BREITE, kfz.mBreite, 3, false);
        item.Mass(IDS_BLK_GESAMTMASSE, kfz.mLeerMasse + loads, true);
        item.Length(IDS_BLK_RADSTAND, kfz.mRadstand, 3, false);
        item.Mass(IDS_BLK_BELADUNG, loads, true);
        item.Length(IDS_BLK_UEBERHANG, kfz.mUeberhangVorn, 3, false);
        item.Mass(IDS_BLK_EES_MASSE, kfz.mEesMasse, true);
    }
    if (kfz.mAchsabstand2 > 0.0)
    {
        item.Length(IDS_BLK_RADSTAND2, kfz.mAchsabstand2, 3, true);
    }
    if (kfz.mAchsabstand3 > 0.0)
    {
        item.Length(IDS_BLK_RADSTAND3, kfz.mAchsabstand3, 3, true);
    }
    if (kfz.mAchsabstand4 > 0.0)
    {
        item.Length(IDS_BLK_VA_ABSTAND, kfz.mAchsabstand4, 3, true);
    }
    if (kfz.mAnhaengerFlag)
    {
        const CAnhaengerDaten& trailer = kfz.mAnhaenger[0];
        CoupledHeading(out, IDS_BLK_ANHAENGER);
        item.Text(IDS_BLK_MARKE, trailer.mHersteller + " " + trailer.mTyp);
        item.Text(IDS_BLK_KENNZEICHEN, trailer.mKennzeichen);
        item.Length(IDS_BLK_LAENGE, trailer.mLaenge, 3, false);
        item.Mass(IDS_BLK_LEERMASSE, trailer.mLeerMasse, false);
        item.Mass(IDS_BLK_BELADUNG, trailer.mBeladung, true);
        item.Length(IDS_BLK_BREITE, trailer.mBreite, 3, false);
        item.Mass(IDS_BLK_GESAMTMASSE, trailer.mIstMasse, true);
        item.Length(IDS_BLK_RADSTAND, trailer.mRadstand12, 3, false);
        item.Mass(IDS_BLK_EES_MASSE, trailer.mEesMasse, true);
        if (trailer.mRadstand13 > 0.0)
        {
            item.Length(IDS_BLK_RADSTAND2, trailer.mRadstand13 - trailer.mRadstand12, 3, true);
        }
        item.Length(IDS_BLK_UEBERHANG, trailer.mUeberhangVorn, 3, false);
        item.Length(IDS_BLK_DEICHSEL, trailer.mDeichsel, 1, true);
        item.Length(IDS_BLK_KUPPLUNG, trailer.mKupplungAbstand, 1, true);
    }
    if (kfz.mSattelFlag)
    {
        CoupledHeading(out, IDS_BLK_SATTEL);
        SemiTrailer(item, kfz.mSattel[0], false);
    }
    if (kfz.mTandemFlag)
    {
        CoupledHeading(out, IDS_BLK_TANDEM);
        SemiTrailer(item, kfz.mSattel[0], true);
    }
    if (kfz.mAnhaengerFlag || kfz.mSattelFlag || kfz.mTandemFlag)
    {
        out << "\r\n";
        item.Mass(IDS_BLK_GESAMT_ZUG, kfz.mGesMasseZug, true);
    }
    out << "\r\n";
    text = out.Text().c_str();
}
