// The report's preview picture and its printing.
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "common/Numbers.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "reports/ReportGlobals.h"
#include "reports/ReportQueries.h"
#include "reports/winPrint.h"
#include "toolkit/DateValue.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Graphics.h"

namespace {

const QColor kBandGrey(239, 239, 239);

// The preview is drawn as a page at 72 pixels per inch, where a point is a
// pixel, so its text sizes are the page's own.
constexpr int kDotsPerMeterAt72 = 2835;

// A group's total as the report shows it: the currency symbol, then the
// amount to the cent.
QString GroupTotalText(const reports::ReportGroup& group) {
  return Numbers::WithCurrencySymbol(Numbers::Format(Numbers::Val(group.Total), QStringLiteral("###,##0.00")),
                                     gCurrencySymbol);
}

QString SubTotalText(const toolkit::RowReader& items) {
  return Numbers::Format(Numbers::Val(items.Text(reports::ReportQueries::kSubTotal).trimmed()),
                         QStringLiteral("###,##0.00"));
}

QString ItemNameOf(const toolkit::RowReader& items) {
  return items.Text(reports::ReportQueries::kItemName).trimmed();
}

// Draws a name with its left end at x, cut with "…" where it would run into
// the amount that starts at `end`: a blank's width stays free before it. A
// name that fits is drawn whole.
void DrawNameBefore(toolkit::Graphics& g, const QString& name, int x, int baseline, int end) {
  const int room = end - g.StringWidth(QStringLiteral(" ")) - x;
  if (g.StringWidth(name) <= room) g.DrawString(name, x, baseline);
  else if (room > 0) g.DrawString(name, x, baseline, room, true);
}

} // namespace

void winPrint::SubTitleBox(toolkit::Graphics& g, const QColor& c, int x, int y, int w, int h) {
  g.SetForeColor(c);
  g.FillRect(x, y, w, h);
}

QImage winPrint::DoReport() {
  QImage picture(std::max(1, int(PreviewPageWidth) - 2), std::max(1, int(PreviewPageHeight) - 2),
                 QImage::Format_RGB32);
  picture.setDotsPerMeterX(kDotsPerMeterAt72);
  picture.setDotsPerMeterY(kDotsPerMeterAt72);
  picture.fill(Qt::white);
  {
    toolkit::Graphics g(&picture);
    g.Painter()->setRenderHint(QPainter::TextAntialiasing);
    const int W = g.Width(), H = g.Height();
    Factor = double(H) / W - 1;
    Tsize = float(W) / 85.0f;
    g.SetTextFont(QStringLiteral("Arial"));
    ReportTitle_String = QStringLiteral("Items by ") + ReportField;
    setWindowTitle(QStringLiteral("Report Preview: ") + ReportTitle_String);

    const std::optional<reports::ReportQueries> queries = reports::ReportQueries::For(ReportField);
    QList<reports::ReportGroup> groups;
    if (queries && !queries->Groups(&groups)) {
      mod_DB::ShowDatabaseError(false, QString());
    } else if (queries) {
      g.SetTextSize(float(Tsize * 1.5f));
      double y = MarginTop_UInt8 + g.TextHeight() + res / 4;
      const int right = W - MarginRight_UInt8;
      const int itemLeft = int(MarginLeft_UInt8 + (res / 4) * Factor);
      for (const reports::ReportGroup& group : groups) {
        // The picture is one page: what would stand below it is never seen.
        if (y - g.TextHeight() >= H) break;
        const int th = g.TextHeight();
        SubTitleBox(g, kBandGrey, MarginLeft_UInt8, int(y) - th + 2, W - MarginLeft_UInt8 - MarginRight_UInt8, th + 2);
        const QString total = queries->CompanyGrouping() ? QString() : GroupTotalText(group);
        g.SetForeColor(Qt::black);
        g.SetBold(true);
        // Without a total the value may reach as far as a total would.
        const int totalLeft = right - g.StringWidth(total) - 4;
        DrawNameBefore(g, group.Value, MarginLeft_UInt8 + 2, int(y), totalLeft);
        g.DrawString(total, totalLeft, int(y));
        y += g.TextHeight();

        // Only the rows that reach the page are read.
        if (toolkit::RowReader items = queries->Items(group); items.IsValid()) {
          g.SetBold(false);
          while (y - g.TextHeight() < H && items.Next()) {
            const QString subtotal = SubTotalText(items);
            const int subtotalLeft = right - g.StringWidth(subtotal) - 4;
            DrawNameBefore(g, ItemNameOf(items), itemLeft, int(y), subtotalLeft);
            g.DrawString(subtotal, subtotalLeft, int(y));
            y += g.TextHeight();
            toolkit::YieldToEventLoop();
          }
        }
        y += g.TextHeight();
        toolkit::YieldToEventLoop();
      }
    }

    g.SetBold(true);
    g.SetTextSize(float(Tsize * 2.0f));
    g.DrawString(ReportTitle_String, int(W / 2.0 - g.StringWidth(ReportTitle_String) / 2.0), MarginTop_UInt8);
  }
  return picture;
}

void winPrint::ScreenOrPrint() {
  if (ReportKind.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
    QImage picture = DoReport();
    ++previewsBuilt_;
    builtFor_ = QSize(int(PreviewPageWidth), int(PreviewPageHeight));
    res = cvDPI;
    mPicture = picture;
    if (toolkit::Canvas* canvas = cvDoc()) canvas->Refresh();
    return;
  }

  ReportKind = QStringLiteral("w");
  // A new setup for every run, at the printer's own resolution.
  QPrinter setup(QPrinter::HighResolution);
  if (!toolkit::PageSetupDialog(setup)) {
    toolkit::MsgBox(QStringLiteral("Report not printed due to cancelling the Page Setup dialog"), this);
    return;
  }
  if (!toolkit::PrinterDialog(setup)) {
    toolkit::MsgBox(QStringLiteral("Report not printed due to cancelling Printer Dialog"), this);
    return;
  }
  QPainter painter;
  if (!painter.begin(&setup)) {
    toolkit::MsgBox(QStringLiteral("Report not printed: the printer could not be started."), this);
    return;
  }
  const QRect area = setup.pageLayout().paintRectPixels(setup.resolution());
  {
    toolkit::Graphics g(&painter, area.width(), area.height());
    PrintExample(g, setup);
  }
  painter.end();
}

void winPrint::PrintExample(toolkit::Graphics& g, QPrinter& setup) {
  const QString dateText = toolkit::DateValue(toolkit::Today()).LongDate();
  xScaleFactor = setup.resolution() / 72.0;
  yScaleFactor = setup.resolution() / 72.0;
  int page = 1;
  ReportTitle_String = QStringLiteral("Items by ") + ReportField;
  setWindowTitle(QStringLiteral("Report Preview: ") + ReportTitle_String);
  const std::optional<reports::ReportQueries> queries = reports::ReportQueries::For(ReportField);
  QList<reports::ReportGroup> groups;
  const bool groupsRead = queries && queries->Groups(&groups);

  // Text sizes are points; the surface turns them into its own pixels, so the
  // body text of 9 points is 9 x yScaleFactor pixels high.
  constexpr double kBody = 9;
  const double W = g.Width(), H = g.Height();
  const double pt = xScaleFactor;
  g.SetTextSize(kBody);
  g.SetBold(false);
  g.SetForeColor(Qt::black);
  double titleBaseline = 8 * yScaleFactor + g.TextAscent();
  double line = titleBaseline + 3 * g.TextHeight();
  const auto centred = [&](const QString& text, double baseline) {
    g.DrawString(text, int((W - g.StringWidth(text)) / 2), int(baseline));
  };
  // Amounts stand right-aligned 2 points inside the right edge; the name
  // before one is cut where it would reach it.
  const auto amountLeft = [&](const QString& text) { return int(W - g.StringWidth(text) - 2 * pt); };

  g.SetBold(true);
  g.SetTextSize(kBody * 1.5);
  centred(ReportTitle_String, titleBaseline);
  g.SetTextSize(kBody);
  if (chkIncludeDate() && chkIncludeDate()->Value()) {
    titleBaseline += g.TextHeight();
    centred(dateText, titleBaseline);
    line += 2 * g.TextHeight();
  }

  // Each page keeps its foot for the page number; nothing else is drawn below
  // the foot's top, so no row, band or total falls off the page.
  g.SetBold(false);
  const double footTop = H - g.TextHeight() - pt;
  const auto fits = [&](double baseline, int rows) {
    return baseline + (rows - 1) * g.TextHeight() + (g.TextHeight() - g.TextAscent()) <= footTop;
  };
  const auto pageNumber = [&] {
    const bool bold = g.Bold();
    const double size = g.TextSize();
    g.SetBold(false);
    g.SetTextSize(kBody);
    g.SetForeColor(Qt::black);
    centred(QString::number(page), H - (g.TextHeight() - g.TextAscent()));
    g.SetBold(bold);
    g.SetTextSize(size);
  };
  const auto newPage = [&] {
    pageNumber();
    ++page;
    setup.newPage();
    g.SetBold(true);
    g.SetTextSize(kBody * 1.25);
    g.SetForeColor(Qt::black);
    centred(ReportTitle_String + QStringLiteral(" (contd)"), titleBaseline);
    g.SetBold(false);
    g.SetTextSize(kBody);
    line = titleBaseline + 3 * g.TextHeight();
  };

  if (queries && !groupsRead) {
    mod_DB::ShowDatabaseError(false, QString());
  } else if (queries) {
    for (const reports::ReportGroup& group : groups) {
      toolkit::RowReader items = queries->Items(group);
      // A heading starts a new page when it would not fit there with its
      // first row.
      g.SetBold(true);
      g.SetTextSize(kBody);
      const bool hasRows = items.IsValid() && items.Next();
      if (!fits(line, hasRows ? 2 : 1) && line > titleBaseline + 3 * g.TextHeight()) newPage();
      g.SetBold(true);
      SubTitleBox(g, kBandGrey, int(pt), int(line - g.TextHeight()), int(W - pt / 2), g.TextHeight());
      g.SetForeColor(Qt::black);
      const QString total = queries->CompanyGrouping() ? QString() : GroupTotalText(group);
      const int totalLeft = amountLeft(total);
      DrawNameBefore(g, group.Value, int(pt), int(line), totalLeft);
      g.DrawString(total, totalLeft, int(line));
      line += g.TextHeight();

      if (hasRows) {
        do {
          const QString subtotal = SubTotalText(items);
          g.SetBold(false);
          if (!fits(line, 1)) newPage();
          const int subtotalLeft = amountLeft(subtotal);
          DrawNameBefore(g, ItemNameOf(items), int(10 * xScaleFactor + xScaleFactor), int(line), subtotalLeft);
          g.DrawString(subtotal, subtotalLeft, int(line));
          line += g.TextHeight();
          toolkit::YieldToEventLoop();
        } while (items.Next());
      }
      line += g.TextHeight();
      toolkit::YieldToEventLoop();
    }
  }
  pageNumber();
}
