// The lab: checks, previews and plays the game's content. See cli.h.
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return lab::RunLab(args, std::cout, std::cerr);
}
