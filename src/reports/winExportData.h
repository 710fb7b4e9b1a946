// The export window: which data sets to write, comma- or tab-separated, and
// whether the file names carry today's date. Continue writes the files
// (ExportData, ExportData.cpp); Close leaves without writing anything.
//
// It exists at most once (GetExportWindowInstance) and takes the program's
// input while it is open. Closing it discards every choice: the next one
// starts from the design values.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class ccSaveClose;

class winExportData : public toolkit::Window {
  Q_OBJECT
public:
  winExportData();
  ~winExportData() override;

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  ccSaveClose* ccSaveClose1() const;
  toolkit::Label* Label1() const;
  toolkit::RadioButton* rbSeparator(int index) const;
  toolkit::CheckBox* chkReportTable(int index) const;
  toolkit::Label* Label2() const;
  toolkit::Label* Label3() const;
  toolkit::CheckBox* chkAddDateStamp() const;
  toolkit::Label* lblAddDateStamp() const;

  void Event_Open() override;

  // Writes each checked data set as one file: on the desktop, or in the
  // desktop folder "Stashwise Export Files" when more than one is checked.
  // Unchecks every data set; closes the window when a file was written.
  void ExportData();

public Q_SLOTS:
  void ccSaveClose1_SaveIt(ccSaveClose* control);
  void ccSaveClose1_CloseIt(ccSaveClose* control);
  void rbSeparator_Action(toolkit::RadioButton* control);


private:
  // "Example:  Inventory Items_<today>.<extension>".
  void ShowExample(const QString& extension);
};

// The open export window, or a new one, built, opened and shown.
winExportData* GetExportWindowInstance();
