#include "core/unattended.h"
#include "toolcommands.h"

// The form frame without a window, for scripts and tests.
int main(int argc, char **argv)
{
    return RunCommandLine(argc, argv, ToolCommands::Run);
}
