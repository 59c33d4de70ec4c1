// The sound module: Qt Multimedia's sound effect behind TSoundPlayer.
#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/soundplayer.h"

namespace {

class TQtSoundPlayer : public TSoundPlayer {
  public:
    // The effect is the application's to delete: this player goes with a static object, and
    // an exit() inside the event loop destroys that after Qt Multimedia's own state, where
    // deleting a live effect crashed or spun for ever.
    ~TQtSoundPlayer() override = default;

    void Play(const std::string& path, bool loop) override {
        QSoundEffect& sound = effect();
        setSource(sound, path);
        sound.setLoopCount(loop ? QSoundEffect::Infinite : 1);
        sound.play(); // starts once the file has loaded
    }

    void Stop() override {
        if (effect_)
            effect_->stop();
    }

    void Prepare(const std::string& path) override {
        QSoundEffect& sound = effect();
        if (!sound.isPlaying())
            setSource(sound, path);
    }

  private:
    // A source set again would be loaded again; the one prepared is kept.
    static void setSource(QSoundEffect& sound, const std::string& path) {
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
        if (sound.source() != url)
            sound.setSource(url);
    }

    // Owned by the application, so it goes before Qt Multimedia's state does. An effect
    // whose file failed to decode is not given another: a fresh one starts from a clean state.
    QSoundEffect& effect() {
        if (effect_ && effect_->status() == QSoundEffect::Error)
            delete effect_;
        if (!effect_)
            effect_ = new QSoundEffect(QCoreApplication::instance());
        return *effect_;
    }

    QPointer<QSoundEffect> effect_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TSoundPlayer* TarnbellMakeSoundPlayer() {
    return new TQtSoundPlayer;
}
