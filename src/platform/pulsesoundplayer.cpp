// The sound module: a PulseAudio stream of our own for each sound, behind TSoundPlayer.
//
// Each stream asks for a buffer of two seconds, written ahead from the file (round and
// round for a loop), so the server and our thread wake about once a second while a sound
// plays. The first data goes out as soon as the server asks for it, and a prepared stream
// waits corked with its buffer full, so that Play only uncorks it. Everything runs on
// libpulse's own thread; a request takes its lock for a moment and never waits for the
// server.
#include <QCoreApplication>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/soundplayer.h"
#include "platform/wavefile.h"

namespace {

constexpr pa_usec_t kBufferUsec = 2'000'000;
constexpr pa_usec_t kFadeStepUsec = 50'000; // often enough not to be heard as steps

std::optional<pa_sample_spec> SampleSpec(const TWave& wave) {
    pa_sample_spec spec{};
    spec.rate = wave.Rate;
    spec.channels = uint8_t(wave.Channels);
    spec.format = wave.Float        ? PA_SAMPLE_FLOAT32LE
                  : wave.Bits == 8  ? PA_SAMPLE_U8
                  : wave.Bits == 16 ? PA_SAMPLE_S16LE
                  : wave.Bits == 24 ? PA_SAMPLE_S24LE
                                    : PA_SAMPLE_S32LE;
    if (wave.Channels > PA_CHANNELS_MAX || !pa_sample_spec_valid(&spec))
        return std::nullopt;
    return spec;
}

// One sound's stream and where its file has been written up to. Its members are used on
// libpulse's thread or under its lock.
struct TStream {
    std::string Path;
    TWave Wave;
    pa_sample_spec Spec{};
    pa_stream* Stream = nullptr;
    size_t Written = 0; // bytes of the file, counted round a loop
    bool Loop = false;
    bool Playing = false; // false while it waits, prepared and corked
    TSoundLevel Level;
    pa_usec_t Began = 0;
    pa_time_event* Fade = nullptr;
};

class TPulseSoundPlayer : public TSoundPlayer {
  public:
    ~TPulseSoundPlayer() override {
        if (!loop_)
            return;
        pa_threaded_mainloop_lock(loop_);
        close(playing_);
        close(prepared_);
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr); // no message for this
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    // The file is read under libpulse's lock: the stream that plays has seconds written ahead.
    void Play(const std::string& path, bool loop, const TSoundLevel& level) override {
        if (!lock())
            return;
        close(playing_);
        if (prepared_ && prepared_->Path == path)
            playing_ = std::move(prepared_);
        else
            playing_ = load(path);
        if (playing_) {
            playing_->Loop = loop;
            playing_->Level = level;
            playing_->Playing = true;
            playing_->Began = pa_rtclock_now();
            if (!playing_->Stream)
                connect(*playing_);
            else if (pa_stream_get_state(playing_->Stream) == PA_STREAM_READY)
                start(*playing_);
            // else it starts as its stream becomes ready
        }
        pa_threaded_mainloop_unlock(loop_);
    }

    void Stop() override {
        if (!loop_)
            return;
        pa_threaded_mainloop_lock(loop_);
        close(playing_);
        pa_threaded_mainloop_unlock(loop_);
    }

    // A stream of its own, so a sound that plays goes on.
    void Prepare(const std::string& path) override {
        if (!lock())
            return;
        if (!prepared_ || prepared_->Path != path) {
            close(prepared_);
            prepared_ = load(path);
            if (prepared_)
                connect(*prepared_);
        }
        pa_threaded_mainloop_unlock(loop_);
    }

  private:
    static std::unique_ptr<TStream> load(const std::string& path) {
        std::optional<TWave> wave = ReadWaveFile(path);
        const std::optional<pa_sample_spec> spec =
            wave ? SampleSpec(*wave) : std::optional<pa_sample_spec>();
        if (!spec || wave->Samples.empty())
            return nullptr;
        auto sound = std::make_unique<TStream>();
        sound->Path = path;
        sound->Wave = std::move(*wave);
        sound->Spec = *spec;
        return sound;
    }

    // Takes libpulse's lock with the connection to the server made or on its way; false,
    // with the lock not taken, when there is no server to be had.
    bool lock() {
        if (!loop_) {
            loop_ = pa_threaded_mainloop_new();
            if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
                report("cannot start");
                return false;
            }
        }
        pa_threaded_mainloop_lock(loop_);
        if (context_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
            pa_context_unref(context_);
            context_ = nullptr; // the server went away: try again, it may be back
        }
        if (!context_) {
            pa_proplist* properties = pa_proplist_new();
            pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "tarnbell");
            context_ = pa_context_new_with_proplist(
                pa_threaded_mainloop_get_api(loop_),
                QCoreApplication::applicationName().toUtf8().constData(), properties);
            pa_proplist_free(properties);
            pa_context_set_state_callback(context_, &TPulseSoundPlayer::contextChanged, this);
            if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
                report(pa_strerror(pa_context_errno(context_)));
                pa_context_unref(context_);
                context_ = nullptr;
                pa_threaded_mainloop_unlock(loop_);
                return false;
            }
        }
        return true;
    }

    // One message for the whole run: a machine without a sound server stays silent.
    void report(const char* why) {
        if (reported_)
            return;
        reported_ = true;
        std::fprintf(stderr, "tarnbell: %s (%s)\n",
                     QCoreApplication::translate("TPulseSoundPlayer",
                                                 "no sound: cannot reach the sound server")
                         .toStdString()
                         .c_str(),
                     why);
    }

    static void contextChanged(pa_context* context, void* data) {
        auto* self = static_cast<TPulseSoundPlayer*>(data);
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            for (TStream* sound : {self->prepared_.get(), self->playing_.get()})
                if (sound && !sound->Stream)
                    self->connect(*sound);
        } else if (state == PA_CONTEXT_FAILED) {
            self->report(pa_strerror(pa_context_errno(context)));
            self->close(self->playing_);
            self->close(self->prepared_);
        }
    }

    // Connects sound's stream once the connection to the server is ready (until then the
    // context's callback comes back here); a prepared one starts corked.
    void connect(TStream& sound) {
        if (pa_context_get_state(context_) != PA_CONTEXT_READY)
            return;
        sound.Stream = pa_stream_new(context_, "alarm", &sound.Spec, nullptr);
        if (!sound.Stream)
            return;
        pa_stream_set_write_callback(sound.Stream, &TPulseSoundPlayer::writable, &sound);
        pa_stream_set_state_callback(sound.Stream, &TPulseSoundPlayer::streamChanged, this);
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(pa_usec_to_bytes(kBufferUsec, &sound.Spec));
        buffer.prebuf = uint32_t(pa_frame_size(&sound.Spec)); // starts on the first frame
        // The server's own request size: one near half the buffer leaves the sink no latency
        // of its own, and it woke two thousand times a second.
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        pa_cvolume volume;
        pa_cvolume_set(&volume, sound.Spec.channels, pa_sw_volume_from_linear(volumeNow(sound)));
        const auto flags =
            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_NOT_MONOTONIC |
                              (sound.Playing ? PA_STREAM_NOFLAGS : PA_STREAM_START_CORKED));
        if (pa_stream_connect_playback(sound.Stream, nullptr, &buffer, flags, &volume, nullptr) <
            0) {
            pa_stream_unref(sound.Stream);
            sound.Stream = nullptr;
            return;
        }
        if (sound.Playing)
            fadeOn(sound);
    }

    // A prepared stream played before it was ready starts now.
    static void streamChanged(pa_stream* stream, void* data) {
        auto* self = static_cast<TPulseSoundPlayer*>(data);
        TStream* sound = self->playing_.get();
        if (sound && sound->Stream == stream && pa_stream_get_state(stream) == PA_STREAM_READY &&
            pa_stream_is_corked(stream) == 1)
            self->start(*sound);
    }

    static float volumeNow(const TStream& sound) {
        if (!sound.Playing)
            return 0.0f;
        const auto elapsed = std::chrono::milliseconds((pa_rtclock_now() - sound.Began) / 1000);
        return VolumeAfter(sound.Level, elapsed);
    }

    // A prepared stream: its loop known now, filled further if it loops, at its level and
    // uncorked.
    void start(TStream& sound) {
        write(sound, pa_stream_writable_size(sound.Stream));
        setVolume(sound);
        pa_operation* uncork = pa_stream_cork(sound.Stream, 0, nullptr, nullptr);
        if (uncork)
            pa_operation_unref(uncork);
        fadeOn(sound);
    }

    void setVolume(TStream& sound) {
        pa_cvolume volume;
        pa_cvolume_set(&volume, sound.Spec.channels, pa_sw_volume_from_linear(volumeNow(sound)));
        pa_operation* set = pa_context_set_sink_input_volume(
            context_, pa_stream_get_index(sound.Stream), &volume, nullptr, nullptr);
        if (set)
            pa_operation_unref(set);
    }

    void fadeOn(TStream& sound) {
        if (sound.Level.FadeIn.count() > 0 && !sound.Fade)
            sound.Fade = pa_context_rttime_new(context_, pa_rtclock_now() + kFadeStepUsec,
                                               &TPulseSoundPlayer::fadeStep, this);
    }

    static void fadeStep(pa_mainloop_api* api, pa_time_event* event, const struct timeval*,
                         void* data) {
        auto* self = static_cast<TPulseSoundPlayer*>(data);
        TStream* sound = self->playing_.get();
        if (!sound || sound->Fade != event)
            return;
        if (pa_stream_get_state(sound->Stream) == PA_STREAM_READY)
            self->setVolume(*sound);
        if (pa_rtclock_now() - sound->Began >= pa_usec_t(sound->Level.FadeIn.count()) * 1000) {
            api->time_free(event);
            sound->Fade = nullptr;
        } else {
            pa_context_rttime_restart(self->context_, event, pa_rtclock_now() + kFadeStepUsec);
        }
    }

    static void writable(pa_stream*, size_t bytes, void* data) {
        write(*static_cast<TStream*>(data), bytes);
    }

    // Writes up to bytes more of the file: once through, or round and round a loop. A
    // prepared stream, not known to loop yet, takes the file once.
    static void write(TStream& sound, size_t bytes) {
        const std::vector<char>& samples = sound.Wave.Samples;
        if (bytes == size_t(-1))
            return;
        while (bytes > 0 && (sound.Loop || sound.Written < samples.size())) {
            const size_t at = sound.Written % samples.size();
            const size_t piece = std::min(bytes, samples.size() - at);
            if (pa_stream_write(sound.Stream, samples.data() + at, piece, nullptr, 0,
                                PA_SEEK_RELATIVE) < 0)
                return;
            sound.Written += piece;
            bytes -= piece;
        }
    }

    // Silences sound at once: its stream and what it holds of the file go.
    void close(std::unique_ptr<TStream>& sound) {
        if (!sound)
            return;
        if (sound->Fade)
            pa_threaded_mainloop_get_api(loop_)->time_free(sound->Fade);
        if (sound->Stream) {
            pa_stream_set_write_callback(sound->Stream, nullptr, nullptr);
            pa_stream_set_state_callback(sound->Stream, nullptr, nullptr);
            pa_stream_disconnect(sound->Stream);
            pa_stream_unref(sound->Stream);
        }
        sound.reset();
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::unique_ptr<TStream> playing_;
    std::unique_ptr<TStream> prepared_;
    bool reported_ = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TSoundPlayer* TarnbellMakeSoundPlayer() {
    return new TPulseSoundPlayer;
}
