#include "platform/speaker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <dlfcn.h>

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// How long the end waits for an engine busy with the speech service; a thread held longer
// by a service that hangs is left to the end of the process, with what it holds.
constexpr int kEndWaitMs = 2000;

// What the engine's thread holds. The thread deletes it as it ends, so that a thread held
// past the speaker's end by a service that hangs still finds it whole.
struct TEngineSide {
    std::function<std::unique_ptr<TSpeechEngine>()> make;
    std::unique_ptr<TSpeechEngine> engine;
    std::mutex mutex;
    QObject* home = nullptr; // guarded by mutex; nullptr once the speaker has ended

    // Queued from the engine's thread to the program's; dropped once the speaker has ended.
    void AtHome(std::function<void()> work) {
        std::lock_guard lock(mutex);
        if (home)
            QMetaObject::invokeMethod(home, std::move(work), Qt::QueuedConnection);
    }
};

class TThreadedSpeaker : public TSpeaker {
  public:
    explicit TThreadedSpeaker(std::function<std::unique_ptr<TSpeechEngine>()> make)
        : make_(std::move(make)) {}
    ~TThreadedSpeaker() override { End(); }

    void Start(std::function<void()> started) override {
        if (started_) {
            if (started)
                started();
            return;
        }
        if (started)
            waiting_.push_back(std::move(started));
        if (thread_)
            return;
        // Answers land on home, which goes with the application and ends the thread first.
        home_ = new QObject(QCoreApplication::instance());
        QObject::connect(home_, &QObject::destroyed, [this] { End(false); });
        TEngineSide* side = side_ = new TEngineSide{make_, nullptr, {}, home_};
        thread_ = new QThread;
        thread_->setObjectName("speech");
        // On the engine's thread as it ends, its event loop over or never begun.
        QObject::connect(thread_, &QThread::finished, [side] {
            side->engine.reset();
            delete side;
        });
        inbox_ = new QObject;
        inbox_->moveToThread(thread_);
        thread_->start();
        OnThread([this, side] {
            side->engine = side->make();
            side->AtHome([this, problem = side->engine->Problem()] {
                started_ = true;
                problem_ = problem;
                for (const std::function<void()>& started : std::exchange(waiting_, {}))
                    started();
            });
        });
    }
    bool Started() override { return started_; }
    std::string Problem() override { return problem_; }
    void Say(const std::string& text, std::function<void()> said) override {
        Start({});
        said_ = std::move(said);
        const uint64_t words = ++words_;
        OnThread([this, side = side_, text, words] {
            side->engine->Say(text, [this, side, words] {
                side->AtHome([this, words] {
                    if (words != words_)
                        return; // stopped, or other words began since
                    if (std::function<void()> said = std::exchange(said_, nullptr))
                        said();
                });
            });
        });
    }
    void Stop() override {
        said_ = nullptr;
        ++words_;
        if (thread_)
            OnThread([side = side_] { side->engine->Stop(); });
    }

  private:
    // Queued to the engine's thread, after every request before it.
    void OnThread(std::function<void()> work) {
        QMetaObject::invokeMethod(inbox_, std::move(work), Qt::QueuedConnection);
    }
    // The thread's event loop ends, and with it the engine, on its thread: this needs no
    // event delivered, as none is once the application is going. Home goes last, unless it is
    // going now.
    void End(bool deleteHome = true) {
        if (!thread_)
            return;
        {
            std::lock_guard lock(side_->mutex);
            side_->home = nullptr;
        }
        thread_->quit();
        if (thread_->wait(QDeadlineTimer(kEndWaitMs))) {
            delete inbox_;
            delete thread_;
        }
        side_ = nullptr;
        inbox_ = nullptr;
        thread_ = nullptr;
        if (QObject* home = std::exchange(home_, nullptr); home && deleteHome) {
            QObject::disconnect(home, nullptr, nullptr, nullptr);
            delete home;
        }
        waiting_.clear();
        said_ = nullptr;
        started_ = false;
        problem_.clear();
    }

    std::function<std::unique_ptr<TSpeechEngine>()> make_;
    // All on the program's thread alone.
    TEngineSide* side_ = nullptr;
    QThread* thread_ = nullptr;
    QObject* inbox_ = nullptr; // lives on the engine's thread
    QObject* home_ = nullptr;
    std::vector<std::function<void()>> waiting_;
    std::function<void()> said_;
    uint64_t words_ = 0;
    bool started_ = false;
    std::string problem_;
};

// Stands for the module where it could not be loaded.
class TNoEngine : public TSpeechEngine {
  public:
    std::string Problem() override {
        return QCoreApplication::translate("speaker", "the speech module could not be loaded")
            .toStdString();
    }
    void Say(const std::string&, std::function<void()> said) override { said(); }
    void Stop() override {}
};

// The module, from beside the program, from the module directory beside an installed
// program's bin/, or else from where the build put it; never unloaded, as Qt keeps objects
// of it until the application ends.
std::unique_ptr<TSpeechEngine> LoadEngine(const std::string& program) {
    void* module = nullptr;
    for (const std::string& path :
         {program + "/tarnbell_speech.so", program + "/" TARNBELL_INSTALLED_SPEECH_MODULE,
          std::string(TARNBELL_SPEECH_MODULE)}) {
        if ((module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) != nullptr)
            break;
    }
    const auto make =
        module ? reinterpret_cast<TMakeSpeechEngine>(dlsym(module, kMakeSpeechEngineSymbol))
               : nullptr;
    if (!make)
        return std::make_unique<TNoEngine>();
    return std::unique_ptr<TSpeechEngine>(make());
}

TSpeaker& ModuleSpeaker() {
    static const std::unique_ptr<TSpeaker> speaker =
        MakeThreadedSpeaker([program = QCoreApplication::applicationDirPath().toStdString()] {
            return LoadEngine(program);
        });
    return *speaker;
}

TSpeaker* current = nullptr;

} // namespace

std::unique_ptr<TSpeaker>
MakeThreadedSpeaker(std::function<std::unique_ptr<TSpeechEngine>()> make) {
    return std::make_unique<TThreadedSpeaker>(std::move(make));
}

TSpeaker& Speaker() {
    return current ? *current : ModuleSpeaker();
}

TSpeaker* ReplaceSpeaker(TSpeaker* speaker) {
    return std::exchange(current, speaker);
}
