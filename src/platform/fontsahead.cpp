#include "platform/fontsahead.h"

#include <fontconfig/fontconfig.h>

std::jthread ReadFontConfigurationAhead() {
    // Fontconfig loads its current configuration once, safely from any thread; Qt's font
    // database then finds it loaded. Without a configuration Qt reports it as before.
    return std::jthread([] { FcInit(); });
}
