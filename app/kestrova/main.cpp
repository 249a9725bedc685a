// The program: the application object, run by the desktop's script when one is named, else on the screen (X11 or
// Wayland) when there is a display, or headless by the message loop when asked with --headless.
#include "app/shell/kes_app.h"
#include "app/shell/kes_id_names.h"
#include "platform/deskscript/desktop_script.h"
#include "platform/screen/sdl_screen.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

CKesApp theApp;

int main(int argc, char** argv)
{
    // "--headless" is the program's own choice of back end; the application never sees it.
    bool headless = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i)
    {
        if (i > 0 && std::strcmp(argv[i], "--headless") == 0)
        {
            headless = true;
            continue;
        }
        arguments.push_back(argv[i]);
    }
    AfxSetCommandLine(static_cast<int>(arguments.size()), arguments.data());
    const int scripted = KesDesktop::RunScriptFromEnvironment(theApp, &KesCommandNames());
    if (scripted != -1)
    {
        return scripted;
    }
    if (headless)
    {
        return AfxWinMain();
    }
    if (!KesScreen::CSdlScreen::DisplayAvailable())
    {
        std::fprintf(stderr, "kestrova needs a display (DISPLAY or WAYLAND_DISPLAY) or a desktop script "
                             "(KES_DESKTOP_SCRIPT, or --headless)\n");
        return 1;
    }
    KesScreen::CSdlScreen screen;
    std::string error;
    if (!screen.Open(&error))
    {
        std::fprintf(stderr, "kestrova cannot open the display: %s\n", error.c_str());
        return 1;
    }
    const int code = AfxWinMain();
    screen.Close();
    return code;
}
