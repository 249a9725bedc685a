#include "app/view3d/sign_models.h"

#include "platform/basilo/directories.h"

#include <string>

namespace
{
constexpr int kFirstRoundSign = 29;
constexpr int kFirstRectangularSign = 97;
constexpr int kFirstSpecialSign = 142;

struct SpecialSign
{
    const char* picture;
    const char* model;
};

// Tried in this order: a shorter name inside a longer one ("vorrangstrasse.png" in "ende_vorrangstrasse.png")
// comes after it.
constexpr SpecialSign kSpecialSigns[] = {
    {"vorrang_geben.png", "\\Standard3D/Verkehrszeichen_Vorrang.veskpkg"},
    {"andreaskreuz.png", "\\Standard3D/Verkehrszeichen_Andreas1hoch.veskpkg"},
    {"andreaskreuz_doppelt.png", "\\Standard3D/Verkehrszeichen_Andreas2hoch.veskpkg"},
    {"andreaskreuz_doppeltliegend.png", "\\Standard3D/Verkehrszeichen_Andreas2quer.veskpkg"},
    {"andreaskreuz_liegend.png", "\\Standard3D/Verkehrszeichen_Andreas1quer.veskpkg"},
    {"ende_vorrangstrasse.png", "\\Standard3D/Verkehrszeichen_RauteEnde.veskpkg"},
    {"vorrangstrasse.png", "\\Standard3D/Verkehrszeichen_RauteAnfang.veskpkg"},
    {"stop.png", "\\Standard3D/Verkehrszeichen_Stop.veskpkg"},
};
} // namespace

SignModel TrafficSignModel(int signNumber, const CString& pictureName)
{
    if (signNumber < kFirstRoundSign)
    {
        return {"\\Standard3D/Verkehrszeichen_Dreieck.veskpkg", kTriangularSignKind, true};
    }
    if (signNumber < kFirstRectangularSign)
    {
        return {"\\Standard3D/Verkehrszeichen_Kreis.veskpkg", kRoundSignKind, true};
    }
    if (signNumber < kFirstSpecialSign)
    {
        return {"\\Standard3D/Verkehrszeichen_Rechteck.veskpkg", kRectangularSignKind, true};
    }
    const std::string name = pictureName.GetString();
    for (const SpecialSign& special : kSpecialSigns)
    {
        if (name.find(special.picture) != std::string::npos)
        {
            return {special.model, kSpecialSignKind, false};
        }
    }
    return {nullptr, kSpecialSignKind, false};
}

CString TrafficSignSkin(const CString& pictureName)
{
    return ChangeFileDirectoryPath(StripExtension(pictureName) + ".jpg", GetRootDirectory() + "/VerkehrszeichenSkins");
}
