// C3D_Engine's graphics adapter report, taken from the OpenGL driver that the 3D view renders with.
#include "app/view3d/c3d_engine.h"
#include "platform/egl/egl_adapter.h"
#include "platform/egl/egl_context.h"
#include "platform/mfc/questions.h"
#include "platform/win32/windows.h"

#include <cstdio>

namespace
{
// The display format as its Direct3D number: 8-bit red, green and blue with 8 bits of padding.
constexpr int kDisplayFormatX8R8G8B8 = 22;
// The headless desktop has no refresh rate of its own: the usual one of a flat panel.
constexpr int kDisplayRefreshRate = 60;

template <std::size_t N> void SetText(char (&target)[N], const char* text)
{
    std::snprintf(target, N, "%s", text);
}

template <std::size_t N> void SetNumber(char (&target)[N], const char* format, int value)
{
    std::snprintf(target, N, format, value);
}

void ShowSystemError(const char* text)
{
    MessageBoxA(nullptr, text, "Fehler", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}
} // namespace

int C3D_Engine::QueryAdapter(unsigned adapter, std::uint64_t& highest)
{
    const Vesk::UInt32 count = Vesk::Platform::EglAdapter::GetCount();
    if (count == 0)
    {
        return 0;
    }
    highest = count - 1;

    Vesk::Platform::EglAdapterReport report;
    Vesk::String error;
    if (!Vesk::Platform::EglAdapter::Query(adapter, report, error))
    {
        char text[160];
        std::snprintf(text, sizeof(text),
                      "Fehler beim Abfragen der Adapterinformationen des %d. Adapters (GetAdapterIdentifier).",
                      static_cast<int>(adapter));
        AfxMessageBox(text, MB_OK);
        return 0;
    }
    SetText(AdapterDriver, report.version.Begin());
    SetText(AdapterDeviceName, report.renderer.Begin());
    SetText(AdapterDescription, report.vendor.Begin());

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    POINT origin{0, 0};
    if (!GetMonitorInfoA(MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY), &monitor))
    {
        AfxMessageBox("Fehler beim Abfragen des aktuellen Darstellungsmodus (GetAdapterDisplayMode).", MB_OK);
        return 0;
    }
    SetNumber(ModeWidth, "%dx", monitor.rcMonitor.right - monitor.rcMonitor.left);
    SetNumber(ModeHeight, "%dx", monitor.rcMonitor.bottom - monitor.rcMonitor.top);
    SetNumber(ModeRefreshRate, "%dx", kDisplayRefreshRate);
    SetNumber(ModeFormat, "%dx", kDisplayFormatX8R8G8B8);

    // A windowed back buffer of the display's format with alpha: 8-bit red, green, blue and alpha.
    const bool windowed = Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{8, 0, 0, 0});
    SetText(HardwareSupport, windowed ? "für gewünschten Modus verfügbar" : "für gewünschten Modus NICHT verfügbar");

    if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{0, 16, 0, 0}))
    {
        ShowSystemError("Das DeviceFormat D3DFMT_D16 ist nicht verfügbar.");
        return 0;
    }
    // The 16-bit depth buffer together with the display's colour format.
    if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{8, 16, 0, 0}))
    {
        ShowSystemError("D3DFMT_D16 kann nicht verwendet werden.");
        return 0;
    }
    if (report.maxTextureSize <= 0)
    {
        AfxMessageBox("Fehler beim Abfragen der Device-Eigenschaften.", MB_OK);
        return 1;
    }
    SetText(Anisotropic, report.anisotropicFiltering ? "Ja" : "Nein");
    SetNumber(MaxTextureWidth, " %d", report.maxTextureSize);
    SetNumber(MaxTextureHeight, " %d", report.maxTextureSize);
    return 1;
}
