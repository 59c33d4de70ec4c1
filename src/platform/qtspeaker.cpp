// The engine of Qt TextToSpeech, in the module tarnbell_speech.so (platform/speaker.h), made,
// asked and ended on the speaker's thread, where its state changes come.
#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>

#include <memory>
#include <utility>

#include "platform/speaker.h"

namespace {

class TQtSpeechEngine : public TSpeechEngine {
  public:
    TQtSpeechEngine() {
        // The engine the desktop offers first (speech-dispatcher on Linux), in the language
        // the program speaks.
        engine_ = std::make_unique<QTextToSpeech>();
        engine_->setLocale(QLocale());
        QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, engine_.get(),
                         [this](QTextToSpeech::State state) { changed(state); });
    }
    void Say(const std::string& text, std::function<void()> said) override {
        said_ = std::move(said);
        speaking_ = false;
        engine_->say(QString::fromStdString(text));
        if (engine_->state() == QTextToSpeech::Error)
            finish();
    }
    void Stop() override {
        said_ = nullptr;
        engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
    }
    std::string Problem() override {
        if (QTextToSpeech::availableEngines().isEmpty())
            return QCoreApplication::translate("speaker", "no speech engine is installed")
                .toStdString();
        if (engine_->state() != QTextToSpeech::Error)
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

    std::unique_ptr<QTextToSpeech> engine_;
    std::function<void()> said_;
    bool speaking_ = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TSpeechEngine* TarnbellMakeSpeechEngine() {
    return new TQtSpeechEngine;
}
