/*
 * Picks the program's language from a locale and installs up to three translators for it, then
 * makes it the default locale. The order of installing sets the order of searching.
 */
#include "app/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the build puts the program's .qm files among its resources.
const char* const kTranslations = ":/i18n";

struct TTranslators {
    QTranslator English;
    QTranslator Program;
    QTranslator Qt;
};

TTranslators& Installed() {
    // Static because the application keeps only pointers to the translators installed in it.
    static TTranslators translators;
    return translators;
}

} // namespace

QString InstallTranslations(const QLocale& locale) {
    TTranslators& installed = Installed();
    // Taken out before being loaded anew; removing one that was never installed does no harm.
    for (QTranslator* translator : {&installed.English, &installed.Program, &installed.Qt})
        QCoreApplication::removeTranslator(translator);
    // Installed first, so searched last: English plurals for what a translation lacks.
    if (installed.English.load("tarnbell_en", kTranslations))
        QCoreApplication::installTranslator(&installed.English);
    QString language = "en";
    if (installed.Program.load(locale, "tarnbell", "_", kTranslations)) {
        language = installed.Program.language();
        QCoreApplication::installTranslator(&installed.Program);
    }
    // Loaded for the language found, not for locale, so that Qt's texts do not differ in language
    // from the program's.
    if (installed.Qt.load(QLocale(language), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&installed.Qt);
    QLocale::setDefault(QLocale(language));
    return language;
}
