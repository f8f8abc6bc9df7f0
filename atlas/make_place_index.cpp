// Writes the index of the world place list, for the program's data package:
//   vantaro-place-index places.tsv.gz places.idx
// The programs map it instead of parsing the list's text at every start.

#include <iostream>
#include <string>

#include "atlas/place_index.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vantaro-place-index PLACE_LIST.tsv.gz INDEX.idx\n";
        return 2;
    }
    std::string problem;
    if (!vantaro::WritePlaceIndex(argv[1], argv[2], problem)) {
        std::cerr << "vantaro-place-index: " << problem << "\n";
        return 1;
    }
    return 0;
}
