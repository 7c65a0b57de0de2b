#include "core/unattended.h"
#include "codewizard.h"

// Started by the designer with the made form's path; needs no window.
int main(int argc, char **argv)
{
    return RunCommandLine(argc, argv, CodeWizard::Run);
}
