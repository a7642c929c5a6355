/*
 * Fakes for sound, network and device that note what the engine asks of them. Play and Get put a
 * shared record in a public list and hand the engine an object holding the same record, so a
 * change on either side shows on the other. The record stays in the list after the engine drops
 * its object.
 */
#include "support/recording_backends.h"

#include "engine/audio/audio_clip.h"

namespace {

class RecordingVoice : public engine::Voice {
public:
    explicit RecordingVoice(std::shared_ptr<RecordingAudio::Sound> sound)
        : _sound(std::move(sound)) {}
    // Dropping the voice is how the engine stops a sound, so the record is marked here.
    ~RecordingVoice() override { _sound->ended = true; }

    void SetVolume(float volume) override { _sound->volume = volume; }
    void SetPaused(bool paused) override { _sound->paused = paused; }
    bool HasEnded() const override { return _sound->ended; }

private:
    std::shared_ptr<RecordingAudio::Sound> _sound;
};

class RecordingTransfer : public engine::HttpTransfer {
public:
    explicit RecordingTransfer(std::shared_ptr<RecordingHttp::Request> request)
        : _request(std::move(request)) {}
    ~RecordingTransfer() override { _request->closed = true; }

    // Empty until the test calls Succeed or Fail on the request; later polls then keep giving that
    // same result.
    std::optional<engine::HttpResult> Poll() override { return _request->result; }

private:
    std::shared_ptr<RecordingHttp::Request> _request;
};

// Lowest byte first: 44100 is 0xAC44, so four bytes give 44 AC 00 00. A byteCount above 4 would
// shift by the full width of the value, which is undefined.
std::string LittleEndian(std::uint32_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    return bytes;
}

} // namespace

std::unique_ptr<engine::Voice> RecordingAudio::Play(const engine::AudioClip& clip, float volume,
                                                    bool loop) {
    sounds.push_back(std::make_shared<Sound>(Sound{clip.Path(), volume, loop}));
    return std::make_unique<RecordingVoice>(sounds.back());
}

std::vector<std::string> RecordingAudio::Clips() const {
    std::vector<std::string> clips;
    clips.reserve(sounds.size());
    for (const auto& sound : sounds) {
        clips.push_back(sound->clip);
    }
    return clips;
}

void RecordingDevice::Vibrate(int milliseconds, int amplitude) {
    vibrations.push_back({milliseconds, amplitude});
}

bool RecordingDevice::OpenLink(const std::string& address) {
    links.push_back(address);
    return true;
}

std::unique_ptr<engine::HttpTransfer> RecordingHttp::Get(const std::string& address) {
    requests.push_back(std::make_shared<Request>(Request{address}));
    return std::make_unique<RecordingTransfer>(requests.back());
}

std::string SilentWav() {
    constexpr std::uint32_t SampleRate = 44100;
    // 441 samples of two bytes, which is 10 ms at 44100 Hz.
    constexpr std::uint32_t DataBytes = 882;
    const std::string monoPcm16 = LittleEndian(1, 2) + LittleEndian(1, 2) +
                                  LittleEndian(SampleRate, 4) + LittleEndian(SampleRate * 2, 4) +
                                  LittleEndian(2, 2) + LittleEndian(16, 2);
    const std::string body = "WAVEfmt " + LittleEndian(monoPcm16.size(), 4) + monoPcm16 + "data" +
                             LittleEndian(DataBytes, 4) + std::string(DataBytes, '\0');
    // The RIFF size leaves out its own eight-byte header: 8 + 4 + 16 + 4 + 4 + 882 = 918, in a
    // file of 926 bytes.
    return "RIFF" + LittleEndian(body.size(), 4) + body;
}
