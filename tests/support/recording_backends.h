#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/services/device.h"
#include "engine/services/http.h"

/// A sound card that notes what it is asked to play.
class RecordingAudio : public engine::AudioBackend {
public:
    /// One voice, as it stands now. It plays until it is stopped or the test sets `ended`.
    struct Sound {
        /// The clip's asset path.
        std::string clip;
        float volume = 0;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };

    std::unique_ptr<engine::Voice> Play(const engine::AudioClip& clip, float volume,
                                        bool loop) override;

    /// The asset paths of all `sounds`.
    std::vector<std::string> Clips() const;

    /// Oldest first.
    std::vector<std::shared_ptr<Sound>> sounds;
};

/// A device that notes what it is asked to do, and whose answers the test sets.
class RecordingDevice : public engine::DeviceBackend {
public:
    struct Vibration {
        int milliseconds = 0;
        int amplitude = 0;

        bool operator==(const Vibration&) const = default;
    };

    void Vibrate(int milliseconds, int amplitude) override;
    bool OpenLink(const std::string& address) override;
    std::int64_t UptimeMilliseconds() override { return uptimeMilliseconds; }
    float PerformanceRating() override { return rating; }

    std::vector<Vibration> vibrations;
    std::vector<std::string> links;
    std::int64_t uptimeMilliseconds = 0;
    float rating = 0;
};

/// A network whose requests wait until the test answers them.
class RecordingHttp : public engine::HttpBackend {
public:
    struct Request {
        std::string address;
        std::optional<engine::HttpResult> result;
        /// Whether the requester has let go of it, answered or not.
        bool closed = false;

        void Succeed() { result.emplace(); }
        void Fail(std::string error = "No route to host") { result = {std::move(error)}; }
    };

    std::unique_ptr<engine::HttpTransfer> Get(const std::string& address) override;

    /// Oldest first.
    std::vector<std::shared_ptr<Request>> requests;
};

/// The bytes of a short, silent .wav file.
std::string SilentWav();
