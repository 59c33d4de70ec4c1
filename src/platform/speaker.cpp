#include "platform/speaker.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <memory>

namespace {

// Loads the module on the first question, from beside the program, from the module
// directory beside an installed program's bin/, or else from where the build put it; never
// unloaded, as Qt keeps objects of it until the application ends.
class TModuleSpeaker : public TSpeaker {
  public:
    void Say(const std::string& text, std::function<void()> said) override {
        if (TSpeaker* speaker = loaded())
            speaker->Say(text, std::move(said));
    }
    void Stop() override {
        if (speaker_)
            speaker_->Stop();
    }
    std::string Problem() override {
        if (TSpeaker* speaker = loaded())
            return speaker->Problem();
        return QCoreApplication::translate("speaker", "the speech module could not be loaded")
            .toStdString();
    }

  private:
    TSpeaker* loaded() {
        if (speaker_ || loadFailed_)
            return speaker_.get();
        const std::string program = QCoreApplication::applicationDirPath().toStdString();
        void* module = nullptr;
        for (const std::string& path :
             {program + "/tarnbell_speech.so", program + "/" TARNBELL_INSTALLED_SPEECH_MODULE,
              std::string(TARNBELL_SPEECH_MODULE)}) {
            if ((module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) != nullptr)
                break;
        }
        const auto make =
            module ? reinterpret_cast<TMakeSpeaker>(dlsym(module, kMakeSpeakerSymbol)) : nullptr;
        if (make)
            speaker_.reset(make());
        loadFailed_ = !speaker_;
        return speaker_.get();
    }

    std::unique_ptr<TSpeaker> speaker_;
    bool loadFailed_ = false;
};

TModuleSpeaker moduleSpeaker;
TSpeaker* current = &moduleSpeaker;

} // namespace

TSpeaker& Speaker() {
    return *current;
}

TSpeaker* ReplaceSpeaker(TSpeaker* speaker) {
    TSpeaker* previous = current;
    current = speaker ? speaker : &moduleSpeaker;
    return previous == &moduleSpeaker ? nullptr : previous;
}
