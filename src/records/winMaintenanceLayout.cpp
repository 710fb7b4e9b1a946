// The record window's layout: a 500 x 325 window, resizable up to 1000 x 600,
// filled by the page panel whose page 0 holds a maintenance record and page 1
// a warranty record. Labels are black on the maintenance page and dark blue on
// the warranty page; only the panel (all four edges), the Save/Close bars
// (right and bottom) and the view buttons (left and top) are anchored.
#include "records/winMaintenanceLayout.h"

#include "common/ProjectPictures.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace winMaintenanceLayout {

using namespace qelmar_WindowLayout::kinds;

namespace {

const QString kPanel = QStringLiteral("ppMaintenanceWarranty");
// The panel's pages as the layout layer counts them.
constexpr int kMaintenance = 1;
constexpr int kWarranty = 2;

const QStringList kFocus{"GotFocus", "LostFocus"};
const QStringList kDateField{"GotFocus", "LostFocus", "KeyDown"};
const QStringList kPictureButton{"MouseDown", "MouseUp", "MouseEnter"};
const QStringList kBar{"CloseIt", "SaveIt"};

PropertyList Colour(const QColor& c) { return {{"TextColor", c}}; }

// A text area of plain text with a vertical scroll bar only.
ControlDef NotesArea(const Place& at) {
  return TextArea(at, {{"Styled", false}}, kFocus);
}

// A picture button showing vcard_edit.png, its picture set before its other
// settings.
ControlDef ViewButton(const Place& at) {
  ControlDef def = Canvas(at, {}, kPictureButton);
  def.Props.prepend({"Backdrop", ProjectPictures::picVcardEdit()});
  return def;
}

// The delete buttons start hidden and disabled.
ControlDef DeleteButton(const Place& at) {
  return Canvas(at, {{"Visible", false}, {"Enabled", false}}, kPictureButton);
}

} // namespace

toolkit::PropertyList Window() {
  return {{"Placement", 0},
          {"Width", 500},
          {"Height", 325},
          {"MinWidth", 500},
          {"MinHeight", 325},
          {"MaxWidth", 1000},
          {"MaxHeight", 600},
          {"Frame", 0},
          {"Composite", false},
          {"HasBackColor", false},
          {"BackColor", kWhite},
          {"Title", "kWindowTitle"},
          {"Visible", true},
          {"FullScreen", false},
          {"MenuBarVisible", true},
          {"CloseButton", true},
          {"Resizeable", true},
          {"LiveResize", true},
          {"MaximizeButton", false},
          {"MinimizeButton", false},
          {"FullScreenButton", false},
          {"MacProcID", 0}};
}

QList<toolkit::ControlDef> Controls0() {
  const PropertyList black = Colour(kBlack);
  const int m = kMaintenance;
  const int w = kWarranty;
  return {
      PagePanel({kPanel, "", 0, 0, 1, 500, 325, "LTRB", 0}, 2),

      // The maintenance page.
      TextField({"tfMaintenanceDate", kPanel, m, 20, 62, 100, 22, "", 0}, {{"Alignment", 2}}, kDateField),
      Label({"lblItemName", kPanel, m, 20, 19, 460, 20, ""}, "", {{"TextColor", kBlack}, {"Bold", true}}),
      TextField({"tfMaintenanceCost", kPanel, m, 380, 62, 100, 22, "", 1}, {{"Alignment", 3}}, kFocus),
      Label({"lblDate", kPanel, m, 20, 43, 100, 20, ""}, "kDate", black),
      Label({"lblCost", kPanel, m, 379, 43, 100, 20, ""}, "kCost", black),
      Label({"lblNotes", kPanel, m, 20, 146, 226, 20, ""}, "kNotes", black),
      NotesArea({"taMaintenanceNotes", kPanel, m, 20, 165, 460, 83, "", 2}),
      ComboBox({"cbxMaintenanceType", kPanel, m, 146, 62, 207, 20, "", 3}, {}, {"Change"}),
      Label({"lblMaintenanceType", kPanel, m, 145, 43, 208, 20, ""}, "kMaintenanceType", black),
      ComboBox({"cbxServiceLocation", kPanel, m, 20, 113, 416, 20, "", 4}, {}, {"Change"}),
      Label({"lblServiceLocation", kPanel, m, 20, 94, 347, 20, ""}, "kServiceLocation", black),
      Label({"stMessage", kPanel, m, 54, 258, 184, 20, ""}, "", black),
      ViewButton({"cvViewLocation", kPanel, m, 448, 111, 32, 32, "LT"}),
      SaveCloseBar({"ccSaveCloseMaintenance", kPanel, m, 267, 283, 212, 25, "RB", 5}, {}, kBar),
      DeleteButton({"cvDeleteMaintenanceRecord", kPanel, m, 20, 259, 22, 20, ""}),

      // The warranty page.
      TextField({"tfWarrantyExpDate", kPanel, w, 20, 51, 100, 22, "", 0}, {{"Alignment", 2}}, kDateField),
      TextField({"tfWarrantyPolicyNumber", kPanel, w, 148, 100, 206, 22, "", 3}, {{"Alignment", 3}}, kFocus),
      Label({"lblExpDate", kPanel, w, 20, 34, 100, 20, ""}, "kExpDate"),
      Label({"lblPolicyNumber", kPanel, w, 147, 81, 100, 20, ""}, "kPolicyNumber"),
      Label({"lblNotes1", kPanel, w, 20, 175, 226, 20, ""}, "kNotes"),
      NotesArea({"taWarrantyNotes", kPanel, w, 20, 191, 460, 83, "", 5}),
      ComboBox({"cbxWarrantyType", kPanel, w, 147, 51, 207, 20, "", 1}, {}, {"Change"}),
      Label({"lblWarrantyType", kPanel, w, 146, 34, 208, 20, ""}, "kType"),
      ComboBox({"cbxWarrantyCompany", kPanel, w, 20, 144, 416, 20, "", 4}, {}, {"Change"}),
      Label({"lblCompany", kPanel, w, 20, 127, 347, 20, ""}, "kCompany"),
      Label({"stMessage1", kPanel, w, 54, 287, 184, 20, ""}, ""),
      ViewButton({"cvViewWarrantyCompany", kPanel, w, 448, 142, 32, 32, "LT"}),
      DeleteButton({"cvDeleteWarrantyRecord", kPanel, w, 20, 285, 22, 20, ""}),
      Label({"lblItemName1", kPanel, w, 20, 10, 460, 20, ""}, "", {{"Bold", true}}),
  };
}

QList<toolkit::ControlDef> Controls1() {
  const int w = kWarranty;
  return {
      SaveCloseBar({"ccSaveCloseWarranty", kPanel, w, 267, 283, 212, 24, "RB", 6}, {}, kBar),
      Label({"lblTerm", kPanel, w, 20, 81, 100, 20, ""}, "kTerm"),
      TextField({"tfWarrantyTerm", kPanel, w, 21, 100, 100, 22, "", 2}, {{"Alignment", 3}}, kFocus),
  };
}

} // namespace winMaintenanceLayout
