// Who makes Tarnbell and where to find them: the banner and the About box show these.
//
// The project has no web site or mail box of its own yet, so the addresses use the
// ".example" domain, which is reserved and never resolves: a click opens the browser on an
// address that cannot lead anyone to a stranger's site. Change them here, and only here,
// when the project has a home.
#pragma once

#include <QtGlobal> // the texts shown are marked for translation

inline constexpr const char* kMakerSite = "https://tarnbell.example/";
inline constexpr const char* kMakerMail = "hello@tarnbell.example";
inline constexpr const char* kMakerAuthorLine =
    QT_TRANSLATE_NOOP("Maker", "Written by the Tarnbell developers");
inline constexpr const char* kReleaseDate = QT_TRANSLATE_NOOP("Maker", "Released 15 December 2026");
// The version, which the build checks against the project's (CMakeLists.txt).
inline constexpr const char* kVersion = "1.1";
inline constexpr const char* kVersionLine = QT_TRANSLATE_NOOP("Maker", "Version 1.1");
// Short enough to fit a window of one timer at every size.
inline constexpr const char* kBannerCaption =
    QT_TRANSLATE_NOOP("Maker", "More small tools from the makers");

// The application id: the maker's domain reversed, then the program's name. The desktop
// entry, the icon files, the AppStream metainfo and the window class all go by it; the build
// reads it from here.
inline constexpr const char* kAppId = "example.tarnbell.Tarnbell";
