#pragma once
#include <string>

// The kind of a sound: music loops and may fade; effects play once or looping.
enum class AudioType { BGM = 0, SFX = 1 };

// One entry of the sound table: the short name the game plays and the file it stands for.
struct SmartAudioInfo {
    AudioType type = AudioType::BGM;
    std::string name;
    std::string file;
};

// One live sound, from its start until it ends, is stopped, or its fade-out ends.
struct SmartAudio {
    AudioType type = AudioType::BGM;
    std::string name;   // the table name it was played under
    std::string file;   // the file that was started
    int id = -1;        // the audio engine's id
    std::string key;    // "audio_key_bgm_<name>_<n>" / "audio_key_sfx_<name>_<n>": its fade timer
    bool loop = false;
};
