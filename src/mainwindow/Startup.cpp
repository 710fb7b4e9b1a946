// The main window's opening: its start-up steps in their fixed order, the
// content panel's place, the item editor's tab captions and the resting
// pictures of the small add and delete buttons.
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "common/ListBoxPopup.h"
#include "common/ProjectPictures.h"
#include "common/mod_TranslateStrings.h"
#include "db/UserPrefs.h"
#include "update/cAutoUpdate.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"

namespace {

const QString kDefaultInventoryWidths =
    QStringLiteral("0, 200, 100, 100, 100, 100, 100, 100, 100, 100, 50, 100, 100, 0, 0, 0, 0, 0");
const QString kUnusableInventoryWidths =
    QStringLiteral("1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*, 1*");

void SetWidths(toolkit::ListBox* list, const QString& widths) {
  if (list) list->SetColumnWidths(widths);
}

// The resting pictures of the small add and delete buttons.
void Set_buttons(qelmar_Window& w) {
  namespace P = ProjectPictures;
  const QImage add = P::picAddLite(), del = P::picDeleteLite();
  for (toolkit::Canvas* c : {w.cvAddDocuments(), w.cvAddImage(), w.cvAddMaintenanceItem(), w.cvAddWarrantyItem()})
    if (c) c->SetBackdrop(add);
  for (toolkit::Canvas* c : {w.cvDeleteAppraisalInfo(), w.cvDeleteDocument(), w.cvDeleteImage(),
                             w.cvDeleteInsuranceInfo(), w.cvDeleteMaintenanceItem(), w.cvDeleteWarrantyItem()})
    if (c) c->SetBackdrop(del);
}

} // namespace

void qelmar_Window::Event_Open() {
  // 1. The window may grow up to the main screen.
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (!screens.isEmpty()) {
    const QRect available = screens.first()->availableGeometry();
    ApplyWindowSettings({{QStringLiteral("MaxHeight"), available.height()}});
    ApplyWindowSettings({{QStringLiteral("MaxWidth"), available.width()}});
  }
  // 2.
  setWindowTitle(QStringLiteral("Korvanta LLC - Stashwise"));
  // 3. - 8.
  RefreshMainMenu();
  Set_buttons(*this);
  LabelTranslations();
  LoadDateSettings();
  LoadInventoryList();
  LOAD_ALL_PMs();
  // 9. The check starts once the window is shown, and the window is in use
  // while the answer is awaited: the checker says what it found when it
  // comes. It keeps nothing of ours; the parent is this window, the one
  // GetMainWindowInstance hands out.
  if (gAutoUpdateCheck)
    QTimer::singleShot(0, this, [this] { std::make_shared<cAutoUpdate>()->CheckVersion(QStringLiteral("AutoCheck"), this); });
  // 10. Only the global changes; the saved preference stays as it was.
  if (gInventoryListColumnWidths.isEmpty() || gInventoryListColumnWidths == kUnusableInventoryWidths)
    gInventoryListColumnWidths = kDefaultInventoryWidths;
  // 11.
  SetWidths(InventoryList_Listbox(), gInventoryListColumnWidths);
  SetWidths(lbWarranties(), gWarrantyListColumnWidths);
  SetWidths(lbMaintenance(), gMaintenanceListColumnWidths);
  SetWidths(lbDocuments(), gDocumentsListColumnWidths);
  SetWidths(lbContacts(), gContactListColumnWidths);
}

void qelmar_Window::MainPanel_PagePanel_Open(toolkit::PagePanel* control) {
  const int left = MainMenu_Listbox()->width() + VerticalSplitter_Canvas()->width();
  ApplyTo(control, {{QStringLiteral("Top"), 1},
                    {QStringLiteral("Left"), left},
                    {QStringLiteral("Height"), Content()->height()},
                    {QStringLiteral("Width"), Content()->width() - left}});
}

void qelmar_Window::ItemEditor_TabPanel_Open(toolkit::TabPanel* control) {
  namespace T = mod_TranslateStrings;
  control->SetCaption(0, T::kGeneralInfo(QString()));
  control->SetCaption(1, T::kInsuranceAppraisal(QString()));
  control->SetCaption(2, T::kWarrantyMaintenance(QString()));
  control->SetCaption(3, T::KImages(QString()));
  control->SetCaption(4, QStringLiteral("Documents"));
}
