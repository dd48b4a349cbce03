/*
 * Hands out playable sounds and keeps a registry of the living ones so that all can be silenced
 * together. Callers own what create() returns, while playFresh() parks its instances in fresh_
 * until they end. Each Sound reports to the observer through its library and removes itself from
 * live_ when destroyed, so the two classes must take care over which of them goes first.
 */
#include "platform/sound/sound_library.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/sound/sound_names.h"
#include "platform/trace/trace.h"

namespace platform {
namespace {

// The trace says once per run that the terminal is silent, however many libraries are made.
void traceSilentOnce(const QString& why) {
  static bool said = false;
  if (said) return;
  said = true;
  trace("sound", why);
}

}  // namespace

Sound::Sound(SoundLibrary* library, const QString& name, QSoundEffect* effect)
    : library_(library), name_(name), effect_(effect) {}

Sound::~Sound() {
  if (library_) library_->forget(this);
}

// The observer is told before the effect is checked, so a silent sound still reports its plays. A
// loop count of 0 becomes 1, and a negative one repeats without end.
void Sound::play(int loops) {
  if (loops == 0) loops = 1;
  if (library_) library_->notify({SoundEvent::Kind::Play, name_, loops});
  if (!effect_) return;
  effect_->stop();
  effect_->setLoopCount(loops < 0 ? QSoundEffect::Infinite : loops);
  effect_->play();
}

void Sound::stop() {
  if (library_) library_->notify({SoundEvent::Kind::Stop, name_, 0});
  silence();
}

void Sound::silence() {
  if (effect_) effect_->stop();
}

bool Sound::playing() const { return effect_ && effect_->isPlaying(); }

SoundLibrary::SoundLibrary(Output output, QObject* parent) : QObject(parent) {
  if (output == Output::Silent) {
    silent_ = true;
  } else if (QMediaDevices::defaultAudioOutput().isNull()) {
    silent_ = true;
    traceSilentOnce(QStringLiteral("no audio output device: the terminal plays no sound"));
  }
}

SoundLibrary::~SoundLibrary() {
  // Clearing fresh_ runs ~Sound, which edits live_ through forget(), so it comes before the loop.
  // Sounds still held by callers are then detached and will not call back into a dead library.
  fresh_.clear();
  for (Sound* s : std::as_const(live_)) s->library_ = nullptr;
}

bool SoundLibrary::knows(const QString& name) const { return !soundFile(name).isEmpty(); }

std::unique_ptr<Sound> SoundLibrary::create(const QString& name) {
  const QString file = soundFile(name);
  // Each unknown name is traced once per library, however often it is asked for.
  if (file.isEmpty() && !unknownTraced_.contains(name)) {
    unknownTraced_.insert(name);
    trace("sound", QStringLiteral("no library sound \"%1\"; it stays silent").arg(name));
  }
  QSoundEffect* effect = nullptr;
  if (!silent_ && !file.isEmpty()) {
    effect = new QSoundEffect;
    // Connected before the source is set, so an error raised while loading is not missed.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, name] {
      if (effect->status() == QSoundEffect::Error) {
        trace("sound", QStringLiteral("sound \"%1\" cannot be played").arg(name));
      }
    });
    // soundFile() returns a path such as :/sounds/click.wav; the prefix turns it into the URL
    // qrc:/sounds/click.wav.
    effect->setSource(QUrl(QStringLiteral("qrc") + file));
  }
  std::unique_ptr<Sound> sound(new Sound(this, name, effect));
  live_.insert(sound.get());
  return sound;
}

void SoundLibrary::playFresh(const QString& name, int loops) {
  pruneFresh();
  auto sound = create(name);
  sound->play(loops);
  // Without this the sound would be destroyed on return and cut off. One without an effect has
  // nothing to finish and is let go.
  if (sound->effect_) fresh_.push_back(std::move(sound));
}

void SoundLibrary::pruneFresh() {
  std::erase_if(fresh_, [](const std::unique_ptr<Sound>& s) {
    const auto status = s->effect_->status();
    // A sound still loading is not playing yet but has a play waiting, so it is kept. The effect
    // needs no null check because playFresh() stores only sounds that have one.
    return status != QSoundEffect::Loading && status != QSoundEffect::Null && !s->effect_->isPlaying();
  });
}

void SoundLibrary::stopAll() {
  notify({SoundEvent::Kind::StopAll, QString(), 0});
  // Uses silence(), not stop(), so the observer gets the single StopAll event. fresh_ is cleared
  // after the loop because that removes entries from live_.
  for (Sound* s : std::as_const(live_)) s->silence();
  fresh_.clear();
}

void SoundLibrary::notify(const SoundEvent& event) const {
  if (observer_) observer_(event);
}

}  // namespace platform
