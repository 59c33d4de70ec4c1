// The language Tarnbell speaks: the first of the desktop's languages that it is translated
// into (QLocale::system() lists them from LANGUAGE, a list such as "pt_BR:pt:fr", then
// LC_ALL, LC_MESSAGES and LANG), or else English. Qt's own texts, such as the buttons of its
// message boxes, come in the same language where Qt ships them (qtbase_XX.qm), and the
// default QLocale is that language, so that dates name its months.
//
// English is the source text; its translation holds only the plural forms ("%n minute(s)"
// as "1 minute", "2 minutes"), and lies under every other language.
#pragma once

#include <QLocale>
#include <QString>

// Installs the translations for the first of locale's languages that has one, in place of
// any installed before; answers its name ("de", "pt_BR"), "en" for English.
QString InstallTranslations(const QLocale& locale);
