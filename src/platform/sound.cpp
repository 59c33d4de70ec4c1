#include "platform/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class TQtSoundService : public TSoundService {
  public:
    void Play(const std::string& name, uint32_t flags) override {
        Stop();
        if (name.empty())
            return;
        QString path = QCoreApplication::applicationDirPath() + '/' + QString::fromStdString(name);
        if (QFileInfo(path).suffix().isEmpty())
            path += ".wav";
        if (!QFileInfo(path).isFile())
            return;
        QSoundEffect& sound = effect();
        sound.setSource(QUrl::fromLocalFile(path));
        sound.setLoopCount((flags & kSndLoop) ? QSoundEffect::Infinite : 1);
        sound.play(); // starts once the file has loaded
    }

    void Stop() override {
        if (effect_)
            effect_->stop();
    }

  private:
    // Made on the first request, so a program that plays nothing never opens the audio
    // device; owned by the application, so it goes before Qt does.
    QSoundEffect& effect() {
        if (!effect_)
            effect_ = new QSoundEffect(QCoreApplication::instance());
        return *effect_;
    }

    QPointer<QSoundEffect> effect_;
};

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
