// Encoding a ticket id, ours against the zint library, and drawing a Code 128 symbol.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <QImage>
#include <QPainter>
#include <cstring>

#include "utils/barcodes/code128.h"
#include "utils/barcodes/datamatrix.h"
#include "utils/barcodes/draw/barcode.h"

namespace {

constexpr char32_t kTicket[] = U"TKT-0012345678";
constexpr const char* kTicketBytes = "TKT-0012345678";

void zintEncode(benchmark::State& state, int symbology, int option3) {
  zint_symbol* symbol = ZBarcode_Create();
  const auto* data = reinterpret_cast<const unsigned char*>(kTicketBytes);
  const int length = static_cast<int>(std::strlen(kTicketBytes));
  for (auto _ : state) {
    ZBarcode_Clear(symbol);
    symbol->symbology = symbology;
    symbol->option_3 = option3;
    if (ZBarcode_Encode(symbol, data, length) >= ZINT_ERROR) state.SkipWithError(symbol->errtxt);
    benchmark::DoNotOptimize(symbol->encoded_data[0][0]);
  }
  ZBarcode_Delete(symbol);
}

void BM_Code128_Ours(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(barcodes::Code128::getDigit(kTicket));
}
BENCHMARK(BM_Code128_Ours);

void BM_Code128_Zint(benchmark::State& state) { zintEncode(state, BARCODE_CODE128, 0); }
BENCHMARK(BM_Code128_Zint);

void BM_DataMatrix_Ours(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(barcodes::Datamatrix::getDigit(kTicket, false));
}
BENCHMARK(BM_DataMatrix_Ours);

void BM_DataMatrix_Zint(benchmark::State& state) { zintEncode(state, BARCODE_DATAMATRIX, DM_SQUARE); }
BENCHMARK(BM_DataMatrix_Zint);

// Painting the drawn symbol into an image, as a ticket page would take it.
void BM_Code128_PaintIntoImage(benchmark::State& state) {
  barcodes::Barcode code(QString::fromUcs4(kTicket), QStringLiteral("code128"), 50, 0, 2);
  code.setDisplayedHeight(25);
  QImage image(320, 40, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    code.paint(painter, QPointF(10, 5));
  }
}
BENCHMARK(BM_Code128_PaintIntoImage);

// Setting the text (encode and rebuild the rectangles) and painting it.
void BM_Code128_DrawAndPaint(benchmark::State& state) {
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

}  // namespace

BENCHMARK_MAIN();
