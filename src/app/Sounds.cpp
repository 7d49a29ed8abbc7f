/*
 * Forwards sound requests to the sound manager, which is created only with the loading services;
 * until then an effect returns `kNoSound` and the other calls do nothing.
 */
#include "app/Sounds.h"

#include "app/services/GmSoundManager.h"

int playSound(Sound sound)
{
    return GmSoundManager::m_pInst ? GmSoundManager::m_pInst->PlayEffectSound(sound) : kNoSound;
}

void stopSound(int handle)
{
    if (GmSoundManager::m_pInst)
        GmSoundManager::m_pInst->StopEffectSoundHandle(handle);
}

void playMusic(Music music)
{
    if (GmSoundManager::m_pInst)
        GmSoundManager::m_pInst->PlayBackgroundSound(music);
}

void stopMusic()
{
    if (GmSoundManager::m_pInst)
        GmSoundManager::m_pInst->StopBackgroundSound();
}
