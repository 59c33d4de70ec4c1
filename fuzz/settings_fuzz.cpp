// settings.dat's content as both of its readers take it: the whole text or one refusal,
// then the lines of its keys and the size step, which stays on the ladder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/settingsfile.h"
#include "layout/ladder.h"
#include "layout/settingstext.h"

namespace {

void Expect(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TSettingsText text =
        SettingsTextOf(std::string(reinterpret_cast<const char*>(data), size));
    if (text.State != TSettingsState::Read) {
        Expect(text.State == TSettingsState::Unreadable && !text.Problem.empty());
        return 0;
    }
    Expect(text.Text.size() <= kMaxSettingsSize && text.Text.find('\0') == std::string::npos);
    std::istringstream lines(text.Text);
    for (const TSettingsLine& line : ParseSettings(lines))
        Expect(line.Value.empty() || (static_cast<unsigned char>(line.Value.front()) > ' ' &&
                                      static_cast<unsigned char>(line.Value.back()) > ' '));
    std::istringstream early(text.Text);
    if (const std::optional<int32_t> index = FindStoredSizeIndex(early))
        Expect(*index >= 0 && *index < kSizeSteps);
    return 0;
}
