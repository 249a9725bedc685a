#include "app/view3d/vehicle_item_fit.h"

#include "platform/basilo/kfz_daten.h"

#include <cstring>

namespace
{
// The width that a model of a vehicle variant adds to the vehicle's width, unless the data corrects it.
constexpr double kDefaultWidthAddition = 0.1;

struct KindModels
{
    int kinds[5];
    const char* vehicleWheel;
    const char* trailerWheel;
};

// Kinds not listed show the plain wheel.
constexpr KindModels kWheelModels[] = {
    {{CKfzDaten::Pkw, -1, -1, -1, -1}, "\\RadPKW.mdl", "Rad.mdl"},
    {{CKfzDaten::Lkw, CKfzDaten::LkwZug, CKfzDaten::Sattelschlepper, -1, -1}, "\\RadLkw.mdl", "RadLkw.mdl"},
    {{CKfzDaten::Fahrrad, -1, -1, -1, -1}, "\\RadFahrrad.mdl", "RadFahrrad.mdl"},
    {{CKfzDaten::Motorroller, CKfzDaten::RollerScooter, CKfzDaten::Seniorenmobil, -1, -1},
     "\\Vespa_Reifen.mdl",
     "Vespa_Reifen.mdl"},
    {{CKfzDaten::Motorrad, -1, -1, -1, -1}, "\\RadMotorrad.mdl", "RadMotorrad.mdl"},
    {{CKfzDaten::Bus, CKfzDaten::Kleinbus, CKfzDaten::Gelenkbus, CKfzDaten::DoppelGelenkBus, -1},
     "\\RadBus.mdl",
     "RadBus.mdl"},
    {{CKfzDaten::Traktor, -1, -1, -1, -1}, "\\RadTraktor.mdl", "RadTraktor.mdl"},
    {{CKfzDaten::Nutzfahrzeug, CKfzDaten::Sonderfahrzeug, CKfzDaten::Fahrzeug, -1, -1}, "\\RadPKW.mdl", "Rad.mdl"},
    {{CKfzDaten::Strassenbahn, CKfzDaten::DoppelGelenkTram, -1, -1, -1},
     "\\RadStrassenbahn.mdl",
     "RadStrassenbahn.mdl"},
};
constexpr KindModels kPlainWheel = {{-1, -1, -1, -1, -1}, "\\Rad.mdl", "Rad.mdl"};

const KindModels& WheelModelsOf(int kind)
{
    for (const KindModels& row : kWheelModels)
    {
        for (int listed : row.kinds)
        {
            if (listed == kind)
            {
                return row;
            }
        }
    }
    return kPlainWheel;
}

std::string Standard3D(const char* name)
{
    return std::string("\\Standard3D/") + name + ".veskpkg";
}

bool IsTwoWheelerWithModelWheels(int kind)
{
    return kind == CKfzDaten::Motorroller || kind == CKfzDaten::Motorrad || kind == CKfzDaten::RollerScooter;
}

// The width the model adds beside the vehicle's own width (metres).
double WidthAddition(const BodyFitInput& in, double extentX, double extentY)
{
    const double v = in.widthCorrection;
    if (v > -0.09999 || v < -0.10001)
    {
        return -v;
    }
    if (v == -0.1 && in.designationEmpty && in.modelVariant != 0 && in.dataLength != 0.0 && in.dataWidth != 0.0)
    {
        const double e = extentX / in.dataLength;
        return (extentY - in.dataWidth * e) / e;
    }
    return kDefaultWidthAddition;
}

// The lowering of a plain two-wheeler model by its wheels: (R1 + R2) x 15 - (R1 x 100 - lift) - (base - H x 100) x
// 0.2 centimetres.
double TwoWheelerDrop(const BodyFitInput& in, double lift, double base)
{
    return (in.frontRadius + in.rearRadius) * 15.0 - (in.frontRadius * 100.0 - lift) - (base - in.height * 100.0) * 0.2;
}

void AdjustForKind(const BodyFitInput& in, VehicleBodyFit& fit, BodyFitResult& result)
{
    const bool variant = in.modelVariant > 0;
    const double lowZ = in.boundsMin[2];
    const double highZ = in.boundsMax[2];
    switch (in.kind)
    {
    case CKfzDaten::Bus:
        if (!variant)
        {
            fit.offset[0] += 20;
            fit.offset[2] -= 10;
        }
        break;
    case CKfzDaten::Fahrrad:
        result.driverVisible = variant ? 1 : 0;
        if (!variant)
        {
            fit.scale[0] *= 1.06;
            fit.offset[0] -= 3;
            fit.offset[2] -= TwoWheelerDrop(in, 23, 175);
        }
        break;
    case CKfzDaten::RollerScooter:
        if (variant)
        {
            result.driverVisible = 1;
            break;
        }
        [[fallthrough]];
    case CKfzDaten::Motorroller:
    case CKfzDaten::Motorrad:
        result.driverVisible = variant ? 1 : 0;
        if (variant)
        {
            fit.scale = {100, 100, 100};
            result.fitByWheelNodes = true;
        }
        else
        {
            const bool motorcycle = in.kind == CKfzDaten::Motorrad;
            fit.scale[0] *= 1.06;
            fit.offset[0] -= motorcycle ? 5 : 3;
            fit.offset[2] -= TwoWheelerDrop(in, motorcycle ? 30 : 20, 165);
        }
        break;
    case CKfzDaten::Seniorenmobil:
        result.driverVisible = variant ? 1 : 0;
        break;
    case CKfzDaten::FestesHindernis:
        fit.offset[2] = in.height * 50.0 - (lowZ + highZ) / 2.0 * fit.scale[2] / 100.0;
        break;
    case CKfzDaten::Leitplanke:
        fit.headingOffset = 0;
        break;
    default:
        break;
    }
    result.twoWheelerLamps = IsTwoWheelerWithModelWheels(in.kind);
}
} // namespace

unsigned GetVehicleItemId(unsigned n)
{
    return n + 1000;
}

std::int64_t GetVehiclePartItemId(std::int64_t n, std::int64_t k)
{
    if (k <= 3)
    {
        return n < 8 ? 4 * n + k + 1060 : 4 * n + k + 3988;
    }
    if (k <= 9)
    {
        return 6 * n + k + 4297;
    }
    return 12 * n + k + 3790;
}

std::string DefaultModelFile(int vehicleKind, int personKind, int animalKind)
{
    static const char* const kPersons[] = {"male", "female", "boy"};
    static const char* const kAnimals[] = {"dog", "cat", "horse", "deer"};
    switch (vehicleKind)
    {
    case CKfzDaten::Pkw:
    case CKfzDaten::Fahrzeug:
        return Standard3D("PKW");
    case CKfzDaten::Lkw:
    case CKfzDaten::LkwZug:
        return Standard3D("LKW");
    case CKfzDaten::Sattelschlepper:
        return Standard3D("ZUGM");
    case CKfzDaten::Fussgaenger:
        return personKind >= 0 && personKind < 3 ? Standard3D(kPersons[personKind]) : std::string();
    case CKfzDaten::Fahrrad:
        return Standard3D("Fahrrad_Male");
    case CKfzDaten::Motorroller:
        return Standard3D("MOFA");
    case CKfzDaten::Motorrad:
        return Standard3D("MOTORRAD");
    case CKfzDaten::Bus:
        return Standard3D("BUS");
    case CKfzDaten::Traktor:
        return Standard3D("TRAKTOR");
    case CKfzDaten::Strassenbahn:
        return Standard3D("Strassenbahn");
    case CKfzDaten::Kleinbus:
        return Standard3D("KLEINBUS");
    case CKfzDaten::FestesHindernis:
        return "\\Standard3D/Cube.mdl";
    case CKfzDaten::Gelenkbus:
    case CKfzDaten::DoppelGelenkBus:
        return Standard3D("Gelenkbus_Vorne");
    case CKfzDaten::Baum:
        return "\\Standard3D/Zylinder.mdl";
    case CKfzDaten::Gabelstapler:
        return Standard3D("Gabelstapler");
    case CKfzDaten::Leitplanke:
        return Standard3D("Leitplanke");
    case CKfzDaten::DoppelGelenkTram:
        return Standard3D("Strassenbahn_Vorne");
    case CKfzDaten::Tier:
        return animalKind >= 0 && animalKind < 4 ? Standard3D(kAnimals[animalKind]) : std::string();
    case CKfzDaten::RollerScooter:
        return Standard3D("SCOOTER");
    case CKfzDaten::Seniorenmobil:
        return Standard3D("SENIOR");
    default:
        return std::string();
    }
}

int DefaultBodyItemKind(int vehicleKind, int personKind, int animalKind)
{
    switch (vehicleKind)
    {
    case CKfzDaten::Fussgaenger:
        return personKind >= 0 && personKind < 3 ? 4 + personKind : 4;
    case CKfzDaten::FestesHindernis:
    case CKfzDaten::Baum:
    case CKfzDaten::Leitplanke:
        return 3;
    case CKfzDaten::Tier:
        return animalKind >= 0 && animalKind < 4 ? 17 + animalKind : 17;
    default:
        return 1;
    }
}

const char* VehicleWheelModel(int vehicleKind)
{
    return WheelModelsOf(vehicleKind).vehicleWheel;
}

const char* TrailerWheelModel(int vehicleKind)
{
    return WheelModelsOf(vehicleKind).trailerWheel;
}

std::string DefaultTrailerModel(int vehicleKind, int which, bool tandemTrailer, bool semiTrailer)
{
    const bool first = which == 1;
    switch (vehicleKind)
    {
    case CKfzDaten::DoppelGelenkTram:
        return Standard3D(first ? "Strassenbahn_Mitte" : "Strassenbahn_Hinten");
    case CKfzDaten::DoppelGelenkBus:
        return Standard3D(first ? "Gelenkbus_Mitte" : "Gelenkbus_Hinten");
    case CKfzDaten::Gelenkbus:
        if (first)
        {
            return Standard3D("Gelenkbus_Hinten");
        }
        break;
    case CKfzDaten::Lkw:
    case CKfzDaten::LkwZug:
        return Standard3D("Zughaenger");
    default:
        break;
    }
    if (tandemTrailer)
    {
        return Standard3D("Tandemanhaenger");
    }
    return Standard3D(semiTrailer ? "Sattelauflieger" : "pkw_anhaenger");
}

const char* ObjectWheelModel(int vehicleKind)
{
    switch (vehicleKind)
    {
    case CKfzDaten::Pkw:
    case CKfzDaten::Nutzfahrzeug:
    case CKfzDaten::Sonderfahrzeug:
    case CKfzDaten::Fahrzeug:
        return "\\RadPKW.mdl";
    case CKfzDaten::Lkw:
    case CKfzDaten::LkwZug:
    case CKfzDaten::Sattelschlepper:
        return "\\RadLkw.mdl";
    case CKfzDaten::Fahrrad:
        return "\\RadFahrrad.mdl";
    case CKfzDaten::Motorroller:
    case CKfzDaten::RollerScooter:
    case CKfzDaten::Seniorenmobil:
        return "\\Vespa_Reifen.mdl";
    case CKfzDaten::Motorrad:
        return "\\RadMotorrad.mdl";
    case CKfzDaten::Strassenbahn:
    case CKfzDaten::DoppelGelenkTram:
        return "\\RadStrassenbahn.mdl";
    default:
        return "\\Rad.mdl";
    }
}

const char* ObjectTrailerModel(int vehicleKind, bool semiTrailer, bool carTrailer, bool tandemTrailer)
{
    if (semiTrailer)
    {
        switch (vehicleKind)
        {
        case CKfzDaten::DoppelGelenkTram:
            return "\\Standard3D/Strassenbahn_Mitte.veskpkg";
        case CKfzDaten::LkwZug:
            return "\\Standard3D/Zughaenger.veskpkg";
        case CKfzDaten::DoppelGelenkBus:
            return "\\Standard3D/Gelenkbus_Mitte.veskpkg";
        case CKfzDaten::Gelenkbus:
            return "\\Standard3D/Gelenkbus_Hinten.veskpkg";
        default:
            return "\\Standard3D/Sattelauflieger.veskpkg";
        }
    }
    if (carTrailer)
    {
        return vehicleKind == CKfzDaten::LkwZug ? "\\Standard3D/Zughaenger.veskpkg"
                                                : "\\Standard3D/pkw_anhaenger.veskpkg";
    }
    return tandemTrailer ? "\\Standard3D/Tandemanhaenger.veskpkg" : "";
}

bool ToConvertedModelPackage(std::string& modelFile)
{
    const std::size_t dot = modelFile.rfind('.');
    if (modelFile.empty() || dot == std::string::npos || modelFile.size() < 4)
    {
        return false;
    }
    const char* extension = modelFile.c_str() + dot + 1;
    if (std::strncmp(extension, "a3d", 3) != 0 && std::strncmp(extension, "obj", 3) != 0)
    {
        return false;
    }
    modelFile = modelFile.substr(0, modelFile.size() - 4) + ".veskpkg";
    return true;
}

BodyFitResult FitVehicleBody(BodyFitInput& in, VehicleBodyFit& fit)
{
    if (in.kind == CKfzDaten::Fahrrad && in.modelVariant == 0)
    {
        in.length = in.wheelbase;
        in.overhang = 0;
    }
    else if (in.kind == CKfzDaten::Motorrad && in.modelVariant == 0)
    {
        in.length -= 0.05;
        in.overhang -= 0.05;
    }
    const std::array<double, 3>& min = in.boundsMin;
    const std::array<double, 3>& max = in.boundsMax;
    const std::array<double, 3> ext = {max[0] - min[0], max[1] - min[1], max[2] - min[2]};
    if (ext[0] != 0.0 && ext[1] != 0.0 && ext[2] != 0.0)
    {
        fit.scale[0] = in.length * 10000.0 / ext[0];
        const double reach = in.source == 0 ? in.turnPoint : in.wheelbase;
        fit.offset[0] =
            (reach * 0.5 + in.overhang - in.length * 0.5) * 100.0 - (min[0] + max[0]) / 2.0 * fit.scale[0] / 100.0;
        fit.scale[1] = (WidthAddition(in, ext[0], ext[1]) + in.width) * 10000.0 / ext[1];
        fit.offset[1] = fit.scale[1] * (min[1] + max[1]) / 2.0 / 100.0;
        if (!in.plainModel)
        {
            fit.scale[2] = in.height * 10000.0 / ext[2];
            fit.offset[2] = -in.refHeight * 100.0;
        }
        else
        {
            fit.scale[2] = (in.height - (in.frontRadius + in.rearRadius) * 0.25) * 10000.0 / ext[2];
            fit.offset[2] =
                (in.height - in.refHeight) * 100.0 + (-(min[2] + max[2]) / 2.0 - ext[2] / 2.0) * fit.scale[2] / 100.0;
        }
        fit.headingOffset = in.headingOffset;
    }
    BodyFitResult result;
    AdjustForKind(in, fit, result);
    return result;
}

bool HasVehicleWheel(int k, double axle3Distance, double axle4Distance, double frontAxle2Distance, bool twoWheeler,
                     double rearTrack)
{
    if (((k == 4 || k == 5) && axle3Distance == 0.0) || ((k == 6 || k == 7) && axle4Distance == 0.0) ||
        ((k == 8 || k == 9) && frontAxle2Distance == 0.0))
    {
        return false;
    }
    return !(twoWheeler && (k == 1 || (k == 3 && rearTrack < 0.1)));
}

WheelFit FitVehicleWheel(int k, const WheelFitInput& in)
{
    const bool rear = k >= 2 && k <= 7;
    const double radius = rear ? in.rearRadius : in.frontRadius;
    double width = rear ? in.rearWidth : in.frontWidth;
    // The twin spacing of the wheel's axle, 0 for single tyres.
    double spacing = 0;
    if ((k == 2 || k == 3) && in.twins[0])
    {
        width *= 2;
        spacing = in.rearWidth;
    }
    else if (((k == 4 || k == 5) && in.twins[1]) || ((k == 6 || k == 7) && in.twins[2]))
    {
        width = 2 * in.axle3Width;
        spacing = in.axle3Width;
    }
    const std::array<double, 3>& min = in.boundsMin;
    const std::array<double, 3>& max = in.boundsMax;
    WheelFit fit;
    const double sizes[3] = {radius * 200.0, width * 100.0, radius * 200.0};
    for (int axis = 0; axis < 3; ++axis)
    {
        const double extent = max[axis] - min[axis];
        if (extent != 0.0)
        {
            fit.scale[axis] = sizes[axis] / extent;
        }
    }
    // The model's centre (model units, scaled to centimetres) moves onto the wheel's place; a twin sits half its
    // spacing (metres) outwards or inwards.
    fit.offset[0] = -(min[0] + max[0]) / 2.0 * fit.scale[0];
    fit.offset[1] = -(min[2] + max[2]) / 2.0 * fit.scale[2] + (k % 2 == 0 ? 1.0 : -1.0) * spacing * 50.0;
    fit.offset[2] = radius * 100.0 - (min[1] + max[1]) / 2.0 * fit.scale[1];
    return fit;
}

void FitTrailerBody(const TrailerFitInput& in, VehicleBodyFit& trailer, VehicleBodyFit& drawbar)
{
    const std::array<double, 3>& min = in.boundsMin;
    const std::array<double, 3>& max = in.boundsMax;
    const std::array<double, 3> ext = {max[0] - min[0], max[1] - min[1], max[2] - min[2]};
    const double cx = -(min[0] + max[0]) / 2.0;
    const double radius = in.rearRadius == 0.0 ? in.frontRadius : (in.frontRadius + in.rearRadius) / 2.0;
    if (in.vehicleKind == CKfzDaten::Gelenkbus || in.vehicleKind == CKfzDaten::DoppelGelenkBus)
    {
        trailer.scale[2] = in.vehicleFit.scale[2] / 100.0;
        trailer.offset[2] = in.vehicleFit.offset[2];
    }
    else if (ext[2] != 0.0)
    {
        if (in.modelVariant == 0)
        {
            trailer.scale[2] = (in.height - radius) * 100.0 / ext[2];
            trailer.offset[2] = (radius - in.refHeight) * 100.0 - min[2] * trailer.scale[2];
        }
        else
        {
            trailer.scale[2] = in.height * 100.0 / ext[2];
            trailer.offset[2] = -min[2] * trailer.scale[2] - in.refHeight * 100.0;
        }
    }
    trailer.headingOffset = 0;
    if (ext[0] == 0.0 || ext[1] == 0.0 || ext[2] == 0.0)
    {
        return;
    }
    switch (in.trailerKind)
    {
    case 1:
        if (!in.hasDrawbarItem)
        {
            trailer.scale[0] = (in.drawbar + in.length - in.overhang) * 100.0 / ext[0];
            trailer.scale[1] = in.width * 100.0 / ext[1];
            trailer.offset[0] = cx - (in.coupling + in.overhang) * 100.0;
            break;
        }
        {
            const std::array<double, 3>& dMin = in.drawbarMin;
            const std::array<double, 3>& dMax = in.drawbarMax;
            const std::array<double, 3> dExt = {dMax[0] - dMin[0], dMax[1] - dMin[1], dMax[2] - dMin[2]};
            // The drawbar model's coupling eye and hinge take 96 units of its length and lift it by 17.
            if (dExt[0] != 96.0 && dExt[1] != 0.0 && dExt[2] != 0.0)
            {
                drawbar.scale[0] = in.drawbar * 100.0 / (dExt[0] - 96.0);
                drawbar.scale[1] = in.frontTrack * 100.0 / dExt[1];
                drawbar.scale[2] = (trailer.offset[2] - in.frontRadius * 100.0 - 17.0) / dExt[2];
                drawbar.offset[0] = (-(dMin[0] + dMax[0]) / 2.0 - 48.0) * drawbar.scale[0] - in.drawbar * 50.0;
                drawbar.offset[1] = -(dMin[1] + dMax[1]) / 2.0 * drawbar.scale[1];
                drawbar.offset[2] = (-dMin[2] - 8.5) * drawbar.scale[2] + in.frontRadius * 100.0 - in.refHeight * 100.0;
            }
            trailer.offset[0] = (in.overhang - in.length * 0.5 + in.coupling) * 100.0 + cx;
            trailer.scale[0] = in.length * 100.0 / ext[0];
            trailer.scale[1] = in.width * 100.0 / ext[1];
        }
        break;
    case 2:
        trailer.scale[0] = in.length * 100.0 / ext[0];
        trailer.scale[1] = in.width * 100.0 / ext[1];
        trailer.offset[0] = trailer.scale[0] * cx - in.length * 50.0 + in.drawbar * 100.0;
        break;
    case 3:
    {
        double reach = in.length;
        if (in.wheelbase == 0.0)
        {
            trailer.scale[0] = (in.length - in.overhang + in.drawbar) * 100.0 / ext[0];
            trailer.scale[1] = (in.frontWidth + in.frontTrack) * 100.0 / ext[1];
            reach = in.length - in.overhang;
        }
        else
        {
            trailer.scale[0] = (in.length + in.drawbar) * 100.0 / ext[0];
            trailer.scale[1] = in.width * 100.0 / ext[1];
        }
        trailer.offset[0] = trailer.scale[0] * cx - (reach + in.drawbar) * 50.0;
        break;
    }
    default:
        break;
    }
    trailer.offset[1] = -(min[1] + max[1]) / 2.0;
}

void FitTwoWheelerByWheelNodes(const TwoWheelerFitInput& in, VehicleBodyFit& fit)
{
    const std::array<double, 3>& min = in.boundsMin;
    const std::array<double, 3>& max = in.boundsMax;
    const std::array<double, 3> ext = {max[0] - min[0], max[1] - min[1], max[2] - min[2]};
    if (!in.hasWheelNodes)
    {
        return;
    }
    const double spacing = in.frontWheelX - in.rearWheelX;
    if (spacing != 0.0)
    {
        fit.scale[0] = in.wheelbase * 10000.0 / spacing;
        fit.offset[0] = -fit.scale[0] / 200.0 * (in.rearWheelX + in.frontWheelX);
    }
    if (ext[1] != 0.0)
    {
        fit.scale[1] = in.width * 10000.0 / ext[1];
    }
    if (ext[2] != 0.0)
    {
        fit.scale[2] = in.height * 10000.0 / ext[2];
        fit.offset[2] =
            (in.height - in.refHeight) * 100.0 + (-(min[2] + max[2]) / 2.0 - ext[2] / 2.0) * fit.scale[2] / 100.0;
    }
}
