/*
 * Starts the installed edition, handing TestDRVM the desktop set of native extensions.
 */
#include "utils/test/Launch.h"

int main(int argc, char** argv) {
    return launch(argc, argv, [](Host host) { return std::make_shared<TestDRVM>(host, NativeExtensions::desktop()); });
}
