#pragma once

namespace Varkos::Fighter {

enum class FightSound { TimeExpired, Stopped, ChampionFight, ChampionVictory, ChampionDefeat };

/// The ring's bell, buzzer and stings. They are interface sounds, which the stage cannot see.
class IFightSounds {
public:
    virtual ~IFightSounds() = default;
    virtual void Preload() = 0;
    virtual void Play(FightSound sound, float volume) = 0;
};

} // namespace Varkos::Fighter
