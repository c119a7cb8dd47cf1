#include "utils/test/Launch.h"

int main(int argc, char** argv) {
    return launch(argc, argv, [](Host host) {
        // The window plays the embedding page.
        host.closeGame = [exit = host.exit] { exit(0); };
        return std::make_shared<Test>(host);
    });
}
