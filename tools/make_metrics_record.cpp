// Writes the table of every quantity the clock size decides (see metrics_record.h).
// The committed table was made on x86-64, where long double is the 80-bit extended
// type the metrics were tuned with; the layout tests hold every platform to it.
//
//   make-metrics-record OUT.txt
#include <cstdio>

#include "metrics_record.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-metrics-record OUT.txt\n");
        return 2;
    }
    // Binary, so that Windows too ends the lines with LF alone, as the committed record does.
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    BuildDotSprites();
    for (const TRecordedQuantity& quantity : RecordedQuantities())
        std::fprintf(out, "%s\n", RecordLine(quantity).c_str());
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
