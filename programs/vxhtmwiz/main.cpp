#include "core/unattended.h"
#include "htmwizcommand.h"

// The HTML wizard: a form as a web page. It needs no window.
int main(int argc, char **argv)
{
    return RunCommandLine(argc, argv, HtmlWizard::Run);
}
