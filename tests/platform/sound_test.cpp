// The sound service and its module, through the sound server, on real files.
#include "platform/sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Runs request on this thread while a watchdog waits for it; a request that has not
// returned after a minute has hung, and the watchdog ends the test program with a message,
// so that a hang fails the run instead of blocking it.
void ReturnsOrEndTheRun(const std::string& what, const std::function<void()>& request) {
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!returned.wait_for(lock, std::chrono::minutes(1), [&] { return done; })) {
            std::fprintf(stderr, "The sound request hung: %s\n", what.c_str());
            std::_Exit(EXIT_FAILURE);
        }
    });
    request();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    returned.notify_one();
    watchdog.join();
}

std::string Le32(uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

// A tenth of a second of 16-bit mono PCM at 8000 Hz.
std::string ValidWave() {
    const std::string format("\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00",
                             16);
    std::string samples;
    for (int i = 0; i < 800; ++i)
        samples += i % 16 < 8 ? std::string("\x00\x10", 2) : std::string("\x00\xf0", 2);
    const std::string chunks = "fmt " + Le32(16) + format + "data" + Le32(1600) + samples;
    return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

std::string RandomBytes(size_t count) {
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& b : bytes)
        b = char(generator());
    return bytes;
}

struct BrokenCase {
    const char* name;
    std::string bytes;
};

// A broken alarm file once left Qt's loader waiting, and the next request froze the
// window for good.
TEST(QtSoundService, EveryFileIsFollowedByARequestThatReturns) {
    const fs::path dir = fs::temp_directory_path() / "tarnbell_qt_sound";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string valid = ValidWave();
    std::ofstream(dir / "sethand.wav", std::ios::binary) << valid;
    const BrokenCase cases[] = {
        {"valid", valid},
        {"0 bytes", ""},
        {"bare header", valid.substr(0, 20)},
        {"cut to 1 KB", valid.substr(0, 1024)},
        {"random bytes", RandomBytes(4096)},
    };
    TQtSoundService service({dir.string()});
    for (const BrokenCase& c : cases) {
        std::ofstream(dir / "alarm01.wav", std::ios::binary | std::ios::trunc) << c.bytes;
        ReturnsOrEndTheRun(std::string(c.name) + ", the alarm", [&] {
            service.Play("alarm01", kSndAsync | kSndNoDefault | kSndLoop);
            QCoreApplication::processEvents();
        });
        ReturnsOrEndTheRun(std::string(c.name) + ", then the hand-set sound", [&] {
            service.Stop();
            service.Play("sethand.wav", kSndAsync | kSndNoDefault);
            QCoreApplication::processEvents();
        });
        ReturnsOrEndTheRun(std::string(c.name) + ", then another sound", [&] {
            service.Play("alarm01", kSndAsync | kSndNoDefault);
            service.Play("sethand.wav", kSndAsync | kSndNoDefault);
        });
    }
    // Qt's sample loader reads on a thread of its own: left unfinished at exit, what it
    // holds counts as leaked. A busy machine may need a moment to finish the last sound.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    fs::remove_all(dir);
}

// exit() from inside the event loop, as a library may call it, runs the teardown of the
// program's sound service while the application still lives: it once deleted the sound
// after Qt Multimedia's own state had gone, and crashed or spun for ever.
TEST(QtSoundServiceDeathTest, AnExitInsideTheEventLoopAfterASoundEndsWell) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path dir = fs::temp_directory_path() / "tarnbell_qt_sound_exit";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "alarm01.wav", std::ios::binary) << ValidWave();
    EXPECT_EXIT(
        {
            SetSoundDirectories({dir.string()});
            SoundService().Play("alarm01", kSndAsync | kSndNoDefault);
            QTimer::singleShot(500, [] { std::exit(0); });
            QCoreApplication::exec();
        },
        ::testing::ExitedWithCode(0), "");
    fs::remove_all(dir);
}

} // namespace
