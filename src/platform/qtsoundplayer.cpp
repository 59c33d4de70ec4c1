// The sound module: Qt Multimedia's sound effect behind TSoundPlayer.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/soundplayer.h"

namespace {

class TQtSoundPlayer : public TSoundPlayer {
  public:
    // The effect is the application's to delete: this player goes with a static object, and
    // an exit() inside the event loop destroys that after Qt Multimedia's own state, where
    // deleting a live effect crashed or spun for ever.
    ~TQtSoundPlayer() override = default;

    void Play(const std::string& path, bool loop, const TSoundLevel& level) override {
        QSoundEffect& sound = effect();
        setSource(sound, path);
        sound.setLoopCount(loop ? QSoundEffect::Infinite : 1);
        sound.setVolume(VolumeAfter(level, std::chrono::milliseconds(0)));
        sound.play(); // starts once the file has loaded
        if (level.FadeIn.count() > 0)
            fadeIn(sound, level);
        else if (fade_)
            fade_->stop(); // an earlier sound's fade must not raise this one
    }

    void Stop() override {
        if (fade_)
            fade_->stop();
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

    // Steps the volume of a sound that fades in, often enough that the steps are not heard
    // as steps. The timer is the application's, as the effect is, and holds what it needs
    // itself rather than this player.
    void fadeIn(QSoundEffect& sound, const TSoundLevel& level) {
        if (!fade_) {
            fade_ = new QTimer(QCoreApplication::instance());
            fade_->setInterval(kFadeStepMs);
        }
        QObject::disconnect(fade_, &QTimer::timeout, nullptr, nullptr);
        QElapsedTimer began;
        began.start();
        QObject::connect(fade_, &QTimer::timeout, fade_,
                         [timer = fade_, effect = QPointer<QSoundEffect>(&sound), level, began] {
                             const std::chrono::milliseconds elapsed(began.elapsed());
                             if (effect)
                                 effect->setVolume(VolumeAfter(level, elapsed));
                             if (elapsed >= level.FadeIn || !effect)
                                 timer->stop();
                         });
        fade_->start();
    }

    static constexpr int kFadeStepMs = 50;
    QPointer<QSoundEffect> effect_;
    QPointer<QTimer> fade_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TSoundPlayer* TarnbellMakeSoundPlayer() {
    return new TQtSoundPlayer;
}
