// facedown-art OUTPUT_DIR: draws every generated picture of the game into OUTPUT_DIR.
#include <iostream>

#include "tools/art/art_writer.h"

int main(int argc, char** argv) {
    // The exit status is 2 for wrong arguments, 1 when some pictures failed and 0 when all went
    // well.
    if (argc != 2) {
        std::cerr << "usage: facedown-art OUTPUT_DIR\n";
        return 2;
    }
    fd::art::ArtWriter writer(argv[1]);
    writer.AddAll();
    writer.Write();
    std::cout << "facedown-art: wrote " << writer.written().size() << " pictures to " << argv[1]
              << "\n";
    // Comes after the success count, since a run can write some pictures and fail on others.
    if (writer.failures() > 0) {
        std::cerr << "facedown-art: " << writer.failures() << " pictures failed (see the log)\n";
        return 1;
    }
    return 0;
}
