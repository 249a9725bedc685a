// The tracking block: a vehicle's tracking records, which the collision export keeps in the document data (one record
// for each phase of its run-out, the last one where it came to rest), as lines of formats from the language library.
// Clipboard and text file get the same text.
//
// A record keeps where the vehicle was at the end of its phase and its speed and heading at the phase's start; the
// rows show these with what follows from them (the sideslip at the end, the turn over the phase). The records keep no
// accelerations and nothing of a coupled unit: those columns show 0 and no trailer rows are written.
#include "app/report/block_strings.h"
#include "app/report/block_text.h"
#include "app/report/checked_format.h"
#include "app/report/data_blocks.h"
#include "app/report/report_strings.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/units_system_configuration.h"

#include <cmath>

namespace
{
// Angle in degrees folded into (-180, 180].
double Folded(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a > 180.0)
    {
        a -= 360.0;
    }
    else if (a <= -180.0)
    {
        a += 360.0;
    }
    return a;
}

// One row of the block, in display units.
struct Row
{
    double vStart = 0.0; // speed at the phase's start
    double x = 0.0;
    double y = 0.0;
    double course = 0.0; // degrees
    double accelerationG = 0.0;
    double yaw = 0.0; // degrees
    double z = 0.0;
    double yawStart = 0.0;
    double sideslip = 0.0;
    double vAfter = 0.0; // speed after the event that ends the phase
    double turn = 0.0;
    double kind = 0.0; // CKesData::SpurSatzArt
    double deceleration = 0.0;
};

Row ReadRow(const CKesData& data, int vehicle, int j)
{
    Row r;
    if (!data.mSpurBelegt[vehicle][j])
    {
        return r;
    }
    const double* w = data.mSpurWerte[vehicle][j];
    const double speed = 3.6 * SpeedFactor();
    r.vStart = w[CKesData::SpurEreignisVorher] * speed;
    r.x = w[CKesData::SpurX] * DistanceFactor();
    r.y = w[CKesData::SpurY] * DistanceFactor();
    r.course = w[CKesData::SpurKurs];
    r.yaw = w[CKesData::SpurGierWinkel];
    r.z = w[CKesData::SpurZ] * DistanceFactor();
    r.yawStart = w[CKesData::SpurGierWinkelVorher];
    r.sideslip = Folded(r.yaw - r.course);
    r.vAfter = w[CKesData::SpurEreignis] * speed;
    r.turn = r.yaw - r.yawStart;
    r.kind = data.mSpurArt[vehicle][j];
    return r;
}

CString Legend()
{
    const UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    CString legend = ReportString(IDS_BLK_SP_LEGENDE);
    for (int k = 0; k < 2; ++k)
    {
        units.ConvertStringWithUnitSubstring_Speed(legend);
    }
    units.ConvertStringWithUnitSubstring_Acceleration(legend);
    if (units.GetUnitsSystem() == UnitsSystemConfiguration::American)
    {
        for (int k = 0; k < 3; ++k)
        {
            const int at = legend.Find("(m)");
            if (at < 0)
            {
                break;
            }
            legend = legend.Left(at) + "(ft)" + legend.Mid(at + 3);
        }
    }
    return FormatChecked(legend, {});
}
} // namespace

void WriteTrackingBlock(const CKesData& data, CString& text, int vehicle, int)
{
    const int v = vehicle < 0 ? 0 : (vehicle >= CKesData::kFahrzeuge ? CKesData::kFahrzeuge - 1 : vehicle);
    const CKfzDaten& kfz = data.KfzDat(v);
    CString out;
    out += FormatChecked(ReportString(IDS_BLK_SP_TITEL), {vehicle + 1});
    out += FormatChecked(ReportString(IDS_BLK_SP_TEXTE), {kfz.mName, kfz.mKennzeichen, kfz.mHersteller, kfz.mTyp});
    bool moving = false;
    for (int j = 0; j < CKesData::kSpurSaetze; ++j)
    {
        moving = moving || ReadRow(data, v, j).vAfter > 0.0;
    }
    if (moving)
    {
        out += FormatChecked(ReportString(IDS_BLK_SP_KOPF), {});
        for (int j = 0; j < CKesData::kSpurSaetze; ++j)
        {
            // The rows end at the first record not in use. (Telling a record by a place or heading other than 0 would
            // drop one that lies at the origin heading along x.)
            if (!data.mSpurBelegt[v][j])
            {
                break;
            }
            const Row r = ReadRow(data, v, j);
            out += FormatChecked(ReportString(IDS_BLK_SP_ZEILE),
                                 {j, r.vStart, r.x, r.y, r.course, r.accelerationG, r.yaw, r.z, r.yawStart, r.sideslip,
                                  r.vAfter, r.turn, r.kind, r.deceleration});
        }
    }
    out += Legend();
    out += "\r\n";
    text = out;
}
