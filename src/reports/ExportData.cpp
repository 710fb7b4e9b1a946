// The export itself: the checked data sets, each as one delimited file.
#include <QDir>
#include <QFileInfo>

#include "db/mod_DB.h"
#include "reports/ExportFiles.h"
#include "reports/winExportData.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/FolderItem.h"

namespace {

// Makes the folder when it is missing; false, once said, when it cannot be
// had as a folder.
bool folderReady(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir()) return true;
  const QString reason = info.exists() ? QStringLiteral("a file of that name is in the way")
                                       : QStringLiteral("it could not be created");
  if (!info.exists() && QDir().mkpath(path)) return true;
  toolkit::MsgBox(QStringLiteral("The folder %1 could not be used for the exported files (%2), so no file was written.")
                      .arg(mod_DB::QuotedPath(path), reason));
  return false;
}

} // namespace

void winExportData::ExportData() {
  const QDate day = toolkit::Today();
  const bool comma = rbSeparator(0)->Value();
  const char separator = comma ? ',' : '\t';
  const QString extension = comma ? QStringLiteral("csv") : QStringLiteral("tsv");
  const bool dateStamp = chkAddDateStamp()->Value();

  int checked = 0;
  for (int i = 0; i < ExportFiles::kDataSetCount; ++i) {
    if (chkReportTable(i)->Value()) ++checked;
    toolkit::YieldToEventLoop();
  }

  // The folder is chosen, and made, before any query runs.
  QString folder = toolkit::SpecialFolder::Desktop().NativePath();
  bool folderOk = folderReady(folder);
  if (folderOk && checked > 1) {
    folder = QDir(folder).filePath(ExportFiles::ExportFolderName());
    folderOk = folderReady(folder);
  }

  int written = 0;
  QStringList unread;  // the data sets whose query failed, each with the reason
  for (int i = 0; i < ExportFiles::kDataSetCount; ++i) {
    const ExportFiles::DataSet& set = ExportFiles::DataSets()[i];
    const bool wanted = chkReportTable(i)->Value() && !set.Query.isEmpty() && mod_DB::qelmar;
    bool done = !wanted || folderOk;  // a set that failed stays checked, to be tried again
    if (wanted && folderOk) {
      const QString caption = chkReportTable(i)->Caption();
      // Each row is written as it is read; an empty result writes nothing.
      toolkit::RowReader rows = mod_DB::qelmar->SQLRead(set.Query);
      if (rows.IsValid() && rows.Next()) {
        const QString path = QDir(folder).filePath(ExportFiles::FileName(caption, dateStamp, day, extension));
        QString reason;
        if (ExportFiles::WriteDelimitedFile(path, rows, separator, &reason)) {
          ++written;
        } else {
          done = false;
          if (!rows.Failed())
            toolkit::MsgBox(QStringLiteral("The file %1 could not be written (%2).")
                                .arg(mod_DB::QuotedPath(path), reason));
        }
      }
      if (!rows.IsValid() || rows.Failed()) {
        done = false;
        unread << QStringLiteral("The data set \u201C%1\u201D could not be read (%2), so no file was written for it.")
                      .arg(caption, mod_DB::qelmar->ErrorMessage());
      }
    }
    if (done) chkReportTable(i)->SetValue(false);
    toolkit::YieldToEventLoop();
  }

  // The data sets that could not be read are named once, in the closing
  // message when files were written.
  const QString failures = unread.join(QLatin1Char('\n'));
  if (written > 0) {
    toolkit::MsgBox(QStringLiteral("Files have been created and saved to your desktop") +
                    (failures.isEmpty() ? QString() : QStringLiteral("\n\n") + failures));
    close();
  } else if (!failures.isEmpty()) {
    toolkit::MsgBox(failures);
  }
}
