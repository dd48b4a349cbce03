// Encoding a ticket id in every symbology, ours against the zint library in the same run, and
// drawing a Code 128 symbol. The run ends with one line per symbology: both times and their ratio.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "utils/barcodes/codabar.h"
#include "utils/barcodes/code11.h"
#include "utils/barcodes/code128.h"
#include "utils/barcodes/code39.h"
#include "utils/barcodes/code93.h"
#include "utils/barcodes/datamatrix.h"
#include "utils/barcodes/draw/barcode.h"
#include "utils/barcodes/ean.h"
#include "utils/barcodes/msi.h"
#include "utils/barcodes/two_of_five.h"

namespace {

// The same characters as the code128 row of the table, held as UTF-32 because the drawing
// benchmarks build their QString with fromUcs4.
constexpr char32_t kTicket[] = U"TKT-0012345678";

// One row drives two benchmarks, so both encoders work on the same ticket data. The callable
// returns the size of the encoded output, which lets encoders with different result types share
// one signature and makes zero mean failure.
struct Case {
  const char* name;
  const char* text;        // what both encoders are given
  const char* zintText;    // zint's input where it differs (Codabar carries its start and stop)
  int symbology;
  int option2;  // zint's check-digit option, set to match ours
  int option3;
  std::function<std::size_t(std::u32string_view)> ours;
};

std::u32string widen(const char* s) {
  std::u32string out;
  // Going through unsigned char stops sign extension where char is signed: byte 0xE9 becomes
  // U+00E9, not 0xFFFFFFE9. Each byte becomes one character, so UTF-8 sequences are not decoded.
  for (; *s; ++s) out.push_back(char32_t(static_cast<unsigned char>(*s)));
  return out;
}

const std::vector<Case>& cases() {
  using namespace barcodes;
  // The list is static because main registers lambdas that hold references to its elements and run
  // long after the registering loop. The EAN rows share one zint symbology and differ in length:
  // 12 digits for EAN-13 and 7 for EAN-8, each one short of the full code, leaving the check digit
  // to the encoder.
  static const std::vector<Case> all = {
      {"code128", "TKT-0012345678", nullptr, BARCODE_CODE128, 0, 0,
       [](std::u32string_view t) { return Code128::getDigit(t).size(); }},
      {"datamatrix", "TKT-0012345678", nullptr, BARCODE_DATAMATRIX, 0, DM_SQUARE,
       [](std::u32string_view t) { return Datamatrix::getDigit(t, false).cells.size(); }},
      {"ean13", "590123412345", nullptr, BARCODE_EANX, 0, 0,
       [](std::u32string_view t) { return EAN::getDigit(t, "ean13").size(); }},
      {"ean8", "9638507", nullptr, BARCODE_EANX, 0, 0,
       [](std::u32string_view t) { return EAN::getDigit(t, "ean8").size(); }},
      {"int25", "1234567", nullptr, BARCODE_C25INTER, 1, 0,
       [](std::u32string_view t) { return BarcodeI25::getDigit(t, true, "int25").size(); }},
      {"std25", "1234567", nullptr, BARCODE_C25STANDARD, 1, 0,
       [](std::u32string_view t) { return BarcodeI25::getDigit(t, true, "std25").size(); }},
      {"code11", "0123-4567", nullptr, BARCODE_CODE11, 1, 0,
       [](std::u32string_view t) { return Code11::getDigit(t).size(); }},
      {"code39", "TKT-0012345678", nullptr, BARCODE_CODE39, 0, 0,
       [](std::u32string_view t) { return Code39::getDigit(t).size(); }},
      {"code93", "TKT-0012345678", nullptr, BARCODE_CODE93, 0, 0,
       [](std::u32string_view t) { return Code93::getDigit(t, true).size(); }},
      {"codabar", "40156789", "A40156789A", BARCODE_CODABAR, 0, 0,
       [](std::u32string_view t) { return Codabar::getDigit(t).size(); }},
      {"msi", "1234567", nullptr, BARCODE_MSI_PLESSEY, 1, 0,
       [](std::u32string_view t) { return MSI::getDigit(t, true).size(); }},
  };
  return all;
}

void ours(benchmark::State& state, const Case& c) {
  // Widened once, ahead of the loop, so the conversion is not charged to the encoder.
  const std::u32string text = widen(c.text);
  for (auto _ : state) benchmark::DoNotOptimize(c.ours(text));
  // One more encode after timing checks that there was output. An empty result marks the run as an
  // error, which also keeps it out of the ratio table.
  if (c.ours(text) == 0) state.SkipWithError("our encoder gave nothing");
}

void zint(benchmark::State& state, const Case& c) {
  zint_symbol* symbol = ZBarcode_Create();
  const char* text = c.zintText ? c.zintText : c.text;
  const auto* data = reinterpret_cast<const unsigned char*>(text);
  const int length = static_cast<int>(std::strlen(text));
  for (auto _ : state) {
    // The symbol is reused, so the previous pass's output must be cleared before encoding again.
    // Clearing and setting the options fall inside the timed loop and count towards zint's time.
    ZBarcode_Clear(symbol);
    symbol->symbology = c.symbology;
    symbol->option_2 = c.option2;
    symbol->option_3 = c.option3;
    // Codes below ZINT_ERROR are warnings and still yield a symbol, so they are accepted. On an
    // error the break, rather than a return, lets the symbol be deleted below.
    if (ZBarcode_Encode(symbol, data, length) >= ZINT_ERROR) {
      state.SkipWithError(symbol->errtxt);
      break;
    }
    benchmark::DoNotOptimize(symbol->encoded_data[0][0]);
  }
  ZBarcode_Delete(symbol);
}

// Painting the drawn symbol into an image, as a ticket page would take it.
void BM_Code128_PaintIntoImage(benchmark::State& state) {
  barcodes::Barcode code(QString::fromUcs4(kTicket), QStringLiteral("code128"), 50, 0, 2);
  code.setDisplayedHeight(25);
  QImage image(320, 40, QImage::Format_RGB32);
  for (auto _ : state) {
    // Each pass starts from a blank image, so the fill is part of the measured time. The painter
    // is scoped to the pass and ends its work on the image before the next fill.
    image.fill(Qt::white);
    QPainter painter(&image);
    code.paint(painter, QPointF(10, 5));
  }
}
BENCHMARK(BM_Code128_PaintIntoImage);

// Setting the text (encode and rebuild the rectangles) and painting it.
void BM_Code128_DrawAndPaint(benchmark::State& state) {
  // Starts with no text because each pass sets it, unlike the benchmark above, which encodes
  // outside the loop.
  barcodes::Barcode code(QString(), QStringLiteral("code128"), 50, 0, 2);
  const QString ticket = QString::fromUcs4(kTicket);
  QImage image(320, 60, QImage::Format_RGB32);
  for (auto _ : state) {
    code.setBarcodeText(ticket);
    image.fill(Qt::white);
    QPainter painter(&image);
    code.paint(painter, QPointF(10, 5));
  }
}
BENCHMARK(BM_Code128_DrawAndPaint);

// Keeps each encoder's time per symbology to print the ratios after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Failed runs have no usable time, and aggregate rows such as the mean over repetitions
      // would overwrite a real measurement.
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.benchmark_name();
      const auto slash = name.find('/');
      if (slash == std::string::npos || name.rfind("BM_Encode", 0) != 0) continue;
      // "BM_Encode/code128/ours" leaves "code128/ours" here, which the next slash splits into the
      // symbology and the encoder. With repetitions, the last run's time is the one kept.
      const std::string rest = name.substr(slash + 1);
      const auto second = rest.find('/');
      if (second == std::string::npos) continue;
      times_[rest.substr(0, second)][rest.substr(second + 1)] = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [symbology, t] : times_) {
      const auto o = t.find("ours"), z = t.find("zint");
      // A benchmark filter or a failed run can leave only one of the pair, and then no line is
      // printed. The zero check guards the division.
      if (o == t.end() || z == t.end() || o->second <= 0) continue;
      // The ratio is zint's time over ours: 200 ns against 1000 ns prints 5.0x, so a value above 1
      // means ours is faster.
      std::printf("%-10s ours %8.0f ns zint %8.0f ns ratio %.1fx\n", symbology.c_str(), o->second, z->second,
                  z->second / o->second);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const Case& c : cases()) {
    // Registration must come before the run call, which is when these lambdas execute. Their names
    // must keep the three-part form that the reporter splits.
    benchmark::RegisterBenchmark((std::string("BM_Encode/") + c.name + "/ours").c_str(),
                                 [&c](benchmark::State& s) { ours(s, c); });
    benchmark::RegisterBenchmark((std::string("BM_Encode/") + c.name + "/zint").c_str(),
                                 [&c](benchmark::State& s) { zint(s, c); });
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
