// Prints every message of the catalogue in its six variants as a Markdown table, to standard
// output or to the file named by the only argument.
#include <fstream>
#include <iostream>

#include "texts/message_table.h"
#include "texts/translation_table.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: facedown-text-table [output.md]\n";
        return 2;
    }
    const std::string table = fd::TranslationTableMarkdown(fd::MessageTable());
    if (argc == 1) {
        std::cout << table;
        return std::cout ? 0 : 1;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << table;
    if (!file) {
        std::cerr << "facedown-text-table: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
