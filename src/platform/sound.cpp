#include "platform/sound.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

#include "platform/wavefile.h"

TQtSoundService::~TQtSoundService() {
    delete effect_; // already gone when the application went first
}

void TQtSoundService::Play(const std::string& name, uint32_t flags) {
    Stop();
    if (name.empty())
        return;
    const std::string path = findFile(name);
    if (path.empty() || !IsCompleteWaveFile(path))
        return; // Qt would wait for the missing rest of a broken file, and take us with it
    QSoundEffect& sound = effect();
    sound.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    sound.setLoopCount((flags & kSndLoop) ? QSoundEffect::Infinite : 1);
    sound.play(); // starts once the file has loaded
}

void TQtSoundService::Stop() {
    if (effect_)
        effect_->stop();
}

std::string TQtSoundService::findFile(const std::string& name) const {
    const std::string directory =
        directory_.empty() ? QCoreApplication::applicationDirPath().toStdString() : directory_;
    return FindSoundFile(directory, name);
}

// Made on the first request, so a program that plays nothing never opens the audio device;
// owned by the application, so it goes before Qt does. An effect whose file failed to
// decode is not given another: a fresh one starts from a clean state.
QSoundEffect& TQtSoundService::effect() {
    if (effect_ && effect_->status() == QSoundEffect::Error)
        delete effect_;
    if (!effect_)
        effect_ = new QSoundEffect(QCoreApplication::instance());
    return *effect_;
}

namespace {

TQtSoundService qtService;
TSoundService* current = &qtService;

} // namespace

TSoundService& SoundService() {
    return *current;
}

TSoundService* ReplaceSoundService(TSoundService* service) {
    TSoundService* previous = current;
    current = service ? service : &qtService;
    return previous == &qtService ? nullptr : previous;
}
