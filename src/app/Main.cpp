#include "app/AppMain.h"
#include "platform/System.h"
#include "util/Heap.h"

#include <span>

int main(int argc, char** argv)
{
    Platform::InstallCrashHandler();
    const int exitCode = AppMain(std::span(argv, argc).subspan(argc > 0 ? 1 : 0));
    Heap::ReportLeaks();
    return exitCode;
}
