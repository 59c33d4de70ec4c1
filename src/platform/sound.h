// The sound service: one sound at a time for the whole program, played in the background.
// A request names a .wav file of the sound directories - the program directory unless the
// program says otherwise - ("sethand.wav", or a base name to which ".wav" is added; the
// extension may be in any letter case) and replaces whatever plays; the stop request ends
// it. A name that is empty, or names no whole .wav file,
// plays nothing: there is no default sound. Tests put a service of their own in its place.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TSoundPlayer;

// Request flags, with the values of the system call the program was designed on.
constexpr uint32_t kSndSync = 0;
constexpr uint32_t kSndAsync = 1;
constexpr uint32_t kSndNoDefault = 2;
constexpr uint32_t kSndLoop = 8;

// How loud a sound plays: Volume scales its samples linearly (1 as recorded, 0.25 a
// quarter of the amplitude); with a FadeIn it starts silent and rises evenly to Volume over
// that time.
struct TSoundLevel {
    float Volume = 1.0f;
    std::chrono::milliseconds FadeIn{0};
    bool operator==(const TSoundLevel&) const = default;
};

class TSoundService {
  public:
    virtual ~TSoundService() = default;
    // Plays name once, or until the next request with kSndLoop. Playing never blocks.
    virtual void Play(const std::string& name, uint32_t flags) = 0;
    // Play at a level; a service that has no levels plays as Play does.
    virtual void PlayAtLevel(const std::string& name, uint32_t flags, const TSoundLevel&) {
        Play(name, flags);
    }
    virtual void Stop() = 0;
    // Readies name, so that a later Play of it starts at once; plays nothing, and leaves a
    // sound that plays alone.
    virtual void Prepare(const std::string& /*name*/) {}
};

// The service of the sound server over the .wav files of directories, the first that holds
// a name playing it; the program directory when there are none. The sound module is
// loaded on the first sound or preparation; without it the service stays silent.
class TQtSoundService : public TSoundService {
  public:
    explicit TQtSoundService(std::vector<std::string> directories = {});
    ~TQtSoundService() override;
    void Play(const std::string& name, uint32_t flags) override;
    void PlayAtLevel(const std::string& name, uint32_t flags, const TSoundLevel& level) override;
    void Stop() override;
    // Loads the sound module and the file.
    void Prepare(const std::string& name) override;
    void SetDirectories(std::vector<std::string> directories) {
        directories_ = std::move(directories);
    }

  private:
    std::string findFile(const std::string& name) const;
    // The path of name when it is a whole .wav file; empty otherwise.
    std::string wholeFile(const std::string& name) const;
    TSoundPlayer* player();

    std::vector<std::string> directories_;
    std::unique_ptr<TSoundPlayer> player_;
    bool loadFailed_ = false;
};

// The service in use: the sound server's, which stays silent without a server.
TSoundService& SoundService();

// Where the sound server's service finds the sounds, in order of precedence.
void SetSoundDirectories(std::vector<std::string> directories);

// Puts service in place of the one in use and answers the one it replaced; nullptr puts
// the sound server's service back.
TSoundService* ReplaceSoundService(TSoundService* service);
