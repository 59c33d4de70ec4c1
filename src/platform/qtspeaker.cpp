// The speaker of Qt TextToSpeech, in the module tarnbell_speech.so (platform/speaker.h).
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>

#include <utility>

#include "platform/speaker.h"

namespace {

class TQtSpeaker : public TSpeaker {
  public:
    TQtSpeaker() {
        // The engine the desktop offers first (speech-dispatcher on Linux), in the language
        // the program speaks; it goes with the application, before the module's statics.
        engine_ = new QTextToSpeech(QCoreApplication::instance());
        engine_->setLocale(QLocale());
        QObject::connect(engine_, &QTextToSpeech::stateChanged, engine_,
                         [this](QTextToSpeech::State state) { changed(state); });
    }
    void Say(const std::string& text, std::function<void()> said) override {
        if (!engine_)
            return;
        said_ = std::move(said);
        speaking_ = false;
        engine_->say(QString::fromStdString(text));
        if (engine_->state() == QTextToSpeech::Error)
            finish();
    }
    void Stop() override {
        said_ = nullptr;
        if (engine_)
            engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
    }
    std::string Problem() override {
        if (QTextToSpeech::availableEngines().isEmpty())
            return QCoreApplication::translate("speaker", "no speech engine is installed")
                .toStdString();
        if (engine_ && engine_->state() != QTextToSpeech::Error)
            return {};
        // The engine's own reason is in English alone.
        return QCoreApplication::translate("speaker", "the speech service could not be reached")
            .toStdString();
    }

  private:
    // Words are over when the engine is ready again after speaking, or has failed.
    void changed(QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking)
            speaking_ = true;
        else if (state == QTextToSpeech::Error || (state == QTextToSpeech::Ready && speaking_))
            finish();
    }
    void finish() {
        speaking_ = false;
        if (std::function<void()> said = std::exchange(said_, nullptr))
            said();
    }

    QPointer<QTextToSpeech> engine_;
    std::function<void()> said_;
    bool speaking_ = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TSpeaker* TarnbellMakeSpeaker() {
    return new TQtSpeaker;
}
