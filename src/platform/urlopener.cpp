/*
 * Sends an address to the replacement opener if one is set, or else to the desktop.
 */
#include "platform/urlopener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {

TUrlOpener& Replacement() {
    static TUrlOpener opener;
    return opener;
}

} // namespace

void OpenUrl(const std::string& url) {
    if (Replacement()) {
        Replacement()(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

TUrlOpener ReplaceUrlOpener(TUrlOpener opener) {
    // Moving leaves the slot in an unspecified state, so the assignment has to follow.
    TUrlOpener previous = std::move(Replacement());
    Replacement() = std::move(opener);
    return previous;
}
