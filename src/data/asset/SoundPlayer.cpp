/*
 * Starts sounds by name and remembers the channel of the latest play under each key, so that a key
 * can be stopped later. A play passes the key's block first, then the music or the effect switch,
 * depending on the key. The static methods work on the one instance, which holds the channels,
 * blocks and switches.
 */
#include "data/asset/SoundPlayer.h"

#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundChannel.h"
#include "util/SoundKeyConst.h"

namespace velku {

bool SoundPlayer::playSound(const std::string& name, bool loop, const std::string& key,
                            std::function<void()> callback) {
  const auto sound = GameAssetManager::getInstance().makeInstance(SWFDomains::SOUND, name).sound();
  if (!sound) return false;
  auto& player = getInstance();
  const std::string& channelKey = key.empty() ? name : key;
  if (player.blocked_[channelKey]) return false;
  // The key decides, not the name: any sound played under a music key obeys the music switch.
  if (!(isMusicKey(channelKey) ? player.musicOn_ : player.effectsOn_)) return false;

  auto channel = sound->play(loop ? LOOP_FOREVER : 0);
  if (channel && !loop && callback) channel->setOnComplete(std::move(callback));
  // Taken before the move below, which empties the local pointer.
  const bool started = channel != nullptr;
  // A sound already stored under the key plays on, out of reach of its key.
  player.channels_[channelKey] = std::move(channel);
  return started;
}

void SoundPlayer::stopSound(const std::string& key) {
  auto& channels = getInstance().channels_;
  const auto it = channels.find(key);
  if (it == channels.end() || !it->second) return;
  it->second->stop();
  // The entry is emptied rather than erased, which lets controlSE call this while it iterates over
  // the same map.
  it->second = nullptr;
}

void SoundPlayer::controlBGM(bool on) {
  auto& player = getInstance();
  // Set before the restart below, since playSound refuses music keys while the switch is off.
  player.musicOn_ = on;
  if (!on) {
    for (const auto* musicKey : {&SoundKeyConst::BGM, &SoundKeyConst::FEVER_BGM, &SoundKeyConst::NOVEL_BGM})
      stopSound(*musicKey);
  } else if (!player.channels_[SoundKeyConst::BGM]) {
    // Only the background music comes back, and only when its key is empty, so switching on twice
    // does not start it twice. The other music keys stay silent until played again.
    playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
  }
}

void SoundPlayer::controlSE(bool on) {
  auto& player = getInstance();
  player.effectsOn_ = on;
  if (on) return;
  for (const auto& [key, channel] : player.channels_)
    if (!isMusicKey(key)) stopSound(key);
}

void SoundPlayer::blockSound(const std::string& key) { getInstance().blocked_[key] = true; }

void SoundPlayer::unblockSound(const std::string& key) { getInstance().blocked_[key] = false; }

void SoundPlayer::stopAllSound() { platform::SoundMixer::getInstance().stopAll(); }

bool SoundPlayer::isMusicKey(const std::string& key) {
  return key == SoundKeyConst::BGM || key == SoundKeyConst::FEVER_BGM || key == SoundKeyConst::NOVEL_BGM;
}

}  // namespace velku
