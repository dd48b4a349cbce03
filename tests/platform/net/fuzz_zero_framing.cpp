// The zero-byte framing of the text socket, fed a stream cut into reads at random places: the
// messages it gives are exactly the stream's zero-ended pieces, whatever the cuts, up to the
// first piece that passes the bound; from there on nothing more is taken.
#include "platform/net/zero_framing.h"

#include <algorithm>
#include <cstdlib>

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte seeds where the stream is cut into reads, the second sets a small bound.
  unsigned cut = data[0] | 1u;
  const qsizetype limit = data[1] == 0 ? platform::ZeroFraming::kDefaultLimit : qsizetype(data[1] % 64);
  const QByteArray stream(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

  platform::ZeroFraming framing(limit);
  QStringList got;
  for (qsizetype at = 0; at < stream.size();) {
    cut = cut * 1103515245u + 12345u;
    const qsizetype n = std::min<qsizetype>(stream.size() - at, 1 + (cut >> 16) % 97);
    got << framing.feed(stream.mid(at, n));
    at += n;
  }

  QList<QByteArray> pieces = stream.split('\0');
  const QByteArray unended = pieces.takeLast();
  QStringList expected;
  bool over = false;
  for (const QByteArray& p : pieces) {
    if (p.size() > limit) {
      over = true;
      break;
    }
    expected << QString::fromUtf8(p);
  }
  if (!over && unended.size() > limit) over = true;
  check(got == expected);
  check(framing.overflowed() == over);
  check(framing.pending() == (over ? 0 : unended.size()));

  // A framed text reads back as itself.
  for (const QString& m : got) {
    platform::ZeroFraming again;
    const QStringList back = again.feed(platform::ZeroFraming::frame(m));
    check(back.size() == 1 && back.first() == m && again.pending() == 0);
  }
  return 0;
}
