// The main window's fifth creation step: the rest of the Personal page's
// fields, the work notes, and the company box with its first labels.
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;

QList<toolkit::ControlDef> Controls4() {
  const QString contacts = QStringLiteral("tpContacts");
  const QString company = QStringLiteral("gbCompInfo");
  const QStringList focus{"GotFocus", "LostFocus"};
  const PropertyList right{{"TextAlign", 2}};
  const int personal = 1;
  const int work = 2;

  return {
      // Personal page: phones, address, birth date, notes and group.
      Member(Label({"lblCell", contacts, personal, 489, 353, 125, 20, "LT"}, "kCell"), 1),
      TextField({"tfPersonalPhone", contacts, personal, 214, 369, 125, 22, "LT", 7}, {}, focus),
      Member(Label({"lblPhone", contacts, personal, 214, 353, 125, 20, "LT"}, "kPhone"), 1),
      Member(Label({"lblAddress1", contacts, personal, 214, 277, 263, 20, "LT"}, "kAddress1"), 0),
      TextField({"tfPersonalAddress1", contacts, personal, 214, 293, 263, 22, "LT", 2}, {}, focus),
      Member(Label({"lblAddress2", contacts, personal, 214, 315, 263, 20, "LT"}, "kAddress2"), 0),
      TextField({"tfPersonalAddress2", contacts, personal, 214, 331, 263, 22, "LT", 3}, {}, focus),
      Member(Label({"lblCity", contacts, personal, 489, 277, 140, 20, "LT"}, "kCity"), 0),
      TextField({"tfPersonalCity", contacts, personal, 489, 293, 125, 22, "LT", 4}, {}, focus),
      Member(Label({"lblState", contacts, personal, 489, 315, 140, 20, "LT"}, "kStateProvince"), 0),
      TextField({"tfPersonalStateProvince", contacts, personal, 489, 331, 125, 22, "LT", 5}, {}, focus),
      Member(Label({"lblPostalCode", contacts, personal, 626, 315, 92, 20, "LT"}, "kPostalCode"), 0),
      TextField({"tfPersonalPostalCode", contacts, personal, 626, 331, 92, 22, "LT", 6}, {}, focus),
      TextField({"tfBirthDate", contacts, personal, 489, 406, 125, 22, "LT", 11}, {},
                {"GotFocus", "LostFocus", "KeyDown"}),
      Label({"lblBirthDate", contacts, personal, 489, 390, 125, 20, "LT"}, "kBirthDate"),
      TextArea({"taPersonalNotes", contacts, personal, 214, 451, 400, 92, "LT", 12}, {}, focus),
      Member(Label({"lblNotes", contacts, personal, 214, 433, 241, 20, "LT"}, "kNotes"), 0),
      Label({"lblContactGroup", contacts, personal, 626, 239, 147, 20, "LT"}, "kGroup"),
      ComboBox({"cbx_ContactGroup", contacts, personal, 626, 255, 147, 20, "LT", 13}),

      // Work page: the notes and the company box.
      TextArea({"taWorkNotes", contacts, work, 220, 447, 263, 100, "LT", 7}, {}, focus),
      Member(Label({"lblNotes", contacts, work, 220, 430, 241, 20, "LT"}, "kNotes"), 1),
      GroupBox({"gbCompInfo", contacts, work, 519, 237, 438, 310, "LT", 45}, "kCompanyInformation"),
      Label({"lblcEmail", company, work, 540, 492, 100, 20, ""}, "kEmail", right),
      Label({"lblcWebsite", company, work, 540, 469, 100, 20, ""}, "kWebsite", right),
      Label({"lblcFax", company, work, 540, 446, 100, 20, ""}, "kFax", right),
      Label({"lblcPhone_2", company, work, 540, 422, 100, 20, ""}, "kPhone_2", right),
      Member(Label({"lblExtension", company, work, 772, 398, 75, 20, ""}, "kExtension", right), 1),
      Label({"lblcPhone_1", company, work, 540, 398, 100, 20, ""}, "kPhone_1", right),
      Member(Label({"lblPostalCode", company, work, 540, 375, 100, 20, "LT"}, "kPostalCode", right), 1),
      Member(Label({"lblState", company, work, 540, 352, 100, 20, "LT"}, "kStateProvince", right), 1),
  };
}

} // namespace qelmar_WindowLayout
