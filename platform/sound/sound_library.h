#pragma once
// Sounds by library name. create() gives a fresh playable instance; playFresh() plays a new
// instance that the library keeps until it ends. stopAll() silences every instance.
// With no audio output device the library plays silently and says so once in the trace;
// an observer sees every play and stop either way (tests use it).
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSoundEffect;

namespace platform {

class SoundLibrary;

struct SoundEvent {
  enum class Kind { Play, Stop, StopAll };
  Kind kind;
  QString name;   // empty for StopAll
  int loops = 0;  // Play only
};

class Sound {
 public:
  static constexpr int endless = -1;

  ~Sound();
  QString name() const { return name_; }
  // Plays from the start `loops` times in a row (endless loops until stopped); a play while
  // playing starts over.
  void play(int loops = 1);
  void stop();
  bool playing() const;

  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

 private:
  friend class SoundLibrary;
  Sound(SoundLibrary* library, const QString& name, QSoundEffect* effect);
  void silence();  // stop without telling the observer

  QPointer<SoundLibrary> library_;
  QString name_;
  std::unique_ptr<QSoundEffect> effect_;  // null when silent
};

class SoundLibrary : public QObject {
  Q_OBJECT
 public:
  enum class Output { Detect, Silent };
  using Observer = std::function<void(const SoundEvent&)>;

  explicit SoundLibrary(Output output = Output::Detect, QObject* parent = nullptr);
  ~SoundLibrary() override;

  bool silent() const { return silent_; }
  bool knows(const QString& name) const;
  // A fresh instance; an unknown name gives a silent one and a trace line.
  std::unique_ptr<Sound> create(const QString& name);
  void playFresh(const QString& name, int loops = 1);
  void stopAll();
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  friend class Sound;
  void notify(const SoundEvent& event) const;
  void forget(Sound* sound) { live_.remove(sound); }
  void pruneFresh();

  bool silent_ = false;
  Observer observer_;
  QSet<Sound*> live_;
  std::vector<std::unique_ptr<Sound>> fresh_;
  QSet<QString> unknownTraced_;
};

}  // namespace platform
