// Starts the engine's system layer, prints the engine's version text and stops the layer again.
#include "engine/base/c_runtime.h"
#include "engine/base/error_output.h"
#include "engine/base/string.h"
#include "engine/base/system.h"

int main()
{
    if (!Vesk::System::Init())
    {
        VESK_PRINT_ERROR("Failed to start the system layer");
        return 1;
    }
    Vesk::System::PrintToStdOut("%s\n", Vesk::System::GetVersionText().Begin());
    Vesk::System::DeInit();
    return 0;
}
