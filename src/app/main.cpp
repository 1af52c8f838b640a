// Whirlsteel: the program.
#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Whirlsteel: fight through chapters of arenas with orbiting blades."};
    app.set_version_flag("--version", "whirlsteel 0.1.0");
    CLI11_PARSE(app, argc, argv);
    std::puts("whirlsteel: the game itself is not built yet.");
    return 0;
}
