#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundOutput.h"

#include <SDL.h>

#include <cstring>

namespace {

// SDL's dummy driver plays into nothing: for the game that is no device.
bool HasRealDriver()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::strcmp(driver, "dummy") != 0;
}

class SdlOutput final : public ISoundOutput {
public:
    std::vector<SoundDeviceInfo> ListDevices() override
    {
        std::vector<SoundDeviceInfo> devices;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return devices;
        if (HasRealDriver()) {
            const std::string module = SDL_GetCurrentAudioDriver();
            // −1: the driver cannot list its devices but has a default one.
            const int count = SDL_GetNumAudioDevices(0);
            if (count != 0)
                devices.push_back({false, "Primary Sound Driver", module});
            for (int i = 0; i < (count < 0 ? 1 : count); ++i) {
                const char* name = count < 0 ? nullptr : SDL_GetAudioDeviceName(i, 0);
                devices.push_back({true, name ? name : "Default sound device", module});
            }
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return devices;
    }

    // SDL converts to whatever the hardware takes, so every device mixes in
    // 16-bit stereo with a driver of its own.
    std::uint32_t Caps() override { return SOUND_CAPS_PRIMARY_STEREO | SOUND_CAPS_PRIMARY_16BIT; }

    bool Open(SoundMixer& mixer, std::uint32_t rate) override
    {
        if (device != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        SDL_AudioSpec wanted{};
        wanted.freq = static_cast<int>(rate);
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 512; // about 23 ms at 22050 Hz
        wanted.callback = Fill;
        wanted.userdata = &mixer;
        if (HasRealDriver())
            device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device, 0);
        return true;
    }

    void Close() override
    {
        if (device == 0)
            return;
        SDL_CloseAudioDevice(device);
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsAlive() override { return device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED; }

private:
    // Runs on SDL's audio thread.
    static void Fill(void* mixer, Uint8* stream, int length)
    {
        static_cast<SoundMixer*>(mixer)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                             static_cast<std::size_t>(length) / 4);
    }

    SDL_AudioDeviceID device = 0;
};

} // namespace

ISoundOutput& SdlSoundOutput()
{
    static SdlOutput output;
    return output;
}
