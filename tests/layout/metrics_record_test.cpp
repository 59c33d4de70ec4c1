// Every field of the metrics, for every clock size from 1 to 1000, and both window-height
// conversions must give exactly what the recorded table says, on every platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "metrics_record.h"

namespace {

// The recorded value for each argument of one quantity, decoded from its line.
using Recorded = std::map<int32_t, double>;

std::map<std::string, Recorded> ReadRecord() {
    std::map<std::string, Recorded> record;
    std::ifstream in(METRICS_RECORD);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, change;
        words >> name;
        Recorded& steps = record[name];
        while (words >> change) {
            const size_t equals = change.find('=');
            steps[std::stoi(change.substr(0, equals))] =
                std::strtod(change.c_str() + equals + 1, nullptr);
        }
    }
    return record;
}

// The value at n: the one recorded at the last change at or before n.
double ValueAt(const Recorded& steps, int32_t n) {
    return std::prev(steps.upper_bound(n))->second;
}

TEST(MetricsRecord, EveryQuantityMatchesTheRecordAtEveryArgument) {
    BuildDotSprites();
    const std::map<std::string, Recorded> record = ReadRecord();
    ASSERT_FALSE(record.empty()) << "cannot read " << METRICS_RECORD;
    for (const TRecordedQuantity& q : RecordedQuantities()) {
        const auto found = record.find(q.name);
        ASSERT_NE(found, record.end()) << q.name << " is not recorded";
        ASSERT_EQ(found->second.begin()->first, q.first) << q.name;
        for (int32_t n = q.first; n <= q.last; ++n) {
            const double value = q.value(n);
            const double expected = ValueAt(found->second, n);
            if (value != expected) {
                ADD_FAILURE() << q.name << " at " << n << " is " << value << " instead of "
                              << expected;
                break; // one report per quantity is enough to see the fault
            }
        }
    }
}

} // namespace
