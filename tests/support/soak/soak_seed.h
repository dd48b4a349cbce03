#pragma once
// A random soak's seed. A soak's choices and, against the stand-in, its draws all follow from
// one seed, and the stand-in's clock is held and moved only with the terminal's, so a seed repeats
// its run however loaded the machine is. The seed is printed as the run starts and, with the
// command that repeats it, when the run fails; an environment variable tries another.
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

class SoakSeed {
 public:
  // The run's own `seed`, unless the environment variable `variable` names another.
  SoakSeed(const char* variable, quint32 seed);
  ~SoakSeed();
  SoakSeed(const SoakSeed&) = delete;
  SoakSeed& operator=(const SoakSeed&) = delete;

  quint32 value() const { return seed_; }
  // The stand-in's arguments for the run: its draws from the seed, its clock held.
  QStringList standinArguments() const;

 private:
  const char* variable_;
  quint32 seed_;
};

}  // namespace testsupport
