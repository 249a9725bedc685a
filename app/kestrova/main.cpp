// The program: the application object, run by the desktop's script when one is named, else by the message loop.
#include "app/shell/kes_app.h"
#include "app/shell/kes_id_names.h"
#include "platform/deskscript/desktop_script.h"

CKesApp theApp;

int main(int argc, char** argv)
{
    AfxSetCommandLine(argc, argv);
    const int scripted = KesDesktop::RunScriptFromEnvironment(theApp, &KesCommandNames());
    return scripted == -1 ? AfxWinMain() : scripted;
}
