#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/win_app.h"

namespace
{
constexpr const char* kSection = "Farben";

struct ColorEntry
{
    const char* key;
    COLORREF* color;
};

std::vector<ColorEntry> Entries()
{
    return {
        {"EditText", &KesCfg.mEditFarben.mText},
        {"EditHintergrund", &KesCfg.mEditFarben.mHintergrund},
        {"EditGeschuetzt", &KesCfg.mEditFarben.mHintergrundGeschuetzt},
        {"Gitter", &KesCfg.mGitterFarbe},
        {"Ellipse", &KesCfg.mEllipsenFarbe},
    };
}
} // namespace

void ReadRegistryColors()
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
    {
        return;
    }
    for (const ColorEntry& entry : Entries())
    {
        // -1 is no colour (colours use the low 24 bits), so it marks a missing value.
        const UINT value = app->GetProfileInt(kSection, entry.key, -1);
        if (value != static_cast<UINT>(-1))
        {
            *entry.color = value & 0x00FFFFFFu;
        }
    }
}

void WriteRegistryColors()
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
    {
        return;
    }
    for (const ColorEntry& entry : Entries())
    {
        app->WriteProfileInt(kSection, entry.key, static_cast<int>(*entry.color));
    }
}
