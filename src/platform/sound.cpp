#include "platform/sound.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include "platform/soundplayer.h"
#include "platform/wavefile.h"

TQtSoundService::TQtSoundService(std::vector<std::string> directories)
    : directories_(std::move(directories)) {}

TQtSoundService::~TQtSoundService() = default;

void TQtSoundService::Play(const std::string& name, uint32_t flags) {
    PlayAtLevel(name, flags, {});
}

void TQtSoundService::PlayAtLevel(const std::string& name, uint32_t flags,
                                  const TSoundLevel& level) {
    Stop();
    const std::string path = wholeFile(name);
    if (TSoundPlayer* sound = path.empty() ? nullptr : player())
        sound->Play(path, (flags & kSndLoop) != 0, level);
}

void TQtSoundService::Prepare(const std::string& name) {
    const std::string path = wholeFile(name);
    if (TSoundPlayer* sound = path.empty() ? nullptr : player())
        sound->Prepare(path);
}

// Qt would wait for the missing rest of a broken file, and take us with it.
std::string TQtSoundService::wholeFile(const std::string& name) const {
    if (name.empty())
        return {};
    const std::string path = findFile(name);
    return path.empty() || !IsCompleteWaveFile(path) ? std::string() : path;
}

void TQtSoundService::Stop() {
    if (player_)
        player_->Stop();
}

std::string TQtSoundService::findFile(const std::string& name) const {
    if (directories_.empty())
        return FindSoundFile(QCoreApplication::applicationDirPath().toStdString(), name);
    return FindSoundFile(directories_, name);
}

// Loaded on the first sound from beside the program, from the module directory beside an
// installed program's bin/, or else from where the build put it; never unloaded, as Qt
// keeps objects of it until the application ends.
TSoundPlayer* TQtSoundService::player() {
    if (player_ || loadFailed_)
        return player_.get();
    const std::string program = QCoreApplication::applicationDirPath().toStdString();
    void* module = nullptr;
    for (const std::string& path :
         {program + "/tarnbell_sound.so", program + "/" TARNBELL_INSTALLED_SOUND_MODULE,
          std::string(TARNBELL_SOUND_MODULE)}) {
        if ((module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) != nullptr)
            break;
    }
    const auto make =
        module ? reinterpret_cast<TMakeSoundPlayer>(dlsym(module, kMakeSoundPlayerSymbol))
               : nullptr;
    if (make)
        player_.reset(make());
    loadFailed_ = !player_;
    return player_.get();
}

namespace {

TQtSoundService qtService;
TSoundService* current = &qtService;

} // namespace

TSoundService& SoundService() {
    return *current;
}

void SetSoundDirectories(std::vector<std::string> directories) {
    qtService.SetDirectories(std::move(directories));
}

TSoundService* ReplaceSoundService(TSoundService* service) {
    TSoundService* previous = current;
    current = service ? service : &qtService;
    return previous == &qtService ? nullptr : previous;
}
