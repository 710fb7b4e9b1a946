// The menu item accessors: every call asks the window's menubar for the entry
// of that name anew, so nothing is cached and the bar's own item comes back.
#include <QAction>
#include <stdexcept>

#include "mainwindow/qelmar_Menubar.h"
#include "mainwindow/qelmar_Window.h"

namespace {

// Looks the bar up on each call. qobject_cast gives null both when there is no menu widget and
// when it is some other kind of widget.
QAction* MenuItemNamed(const qelmar_Window* window, const QString& name) {
  // menuWidget(), unlike menuBar(), does not make a bar where there is none.
  auto* bar = qobject_cast<qelmar_Menubar*>(window->menuWidget());
  // Both of those cases throw rather than return null, so an accessor called before the bar is
  // installed fails loudly.
  if (!bar) throw std::logic_error("The window has no menubar");
  // Whatever Item returns for the name is passed straight back, with no null check here.
  return bar->Item(name);
}

} // namespace

// #name turns the method's own name into the lookup key, so each accessor fetches the menubar
// entry spelled exactly like the method; renaming a method changes which entry it finds.
#define STASHWISE_MENU_ACCESSOR(name) \
  QAction* qelmar_Window::name() const { return MenuItemNamed(this, QStringLiteral(#name)); }

// Each line defines one const member of qelmar_Window. The names, including odd spellings such as
// klistEditorkCondition and kReportsKServiceLocation, must match the bar's entry names as they
// stand.
STASHWISE_MENU_ACCESSOR(FileMenu)
STASHWISE_MENU_ACCESSOR(FileNew)
STASHWISE_MENU_ACCESSOR(NewItem)
STASHWISE_MENU_ACCESSOR(NewContact)
STASHWISE_MENU_ACCESSOR(FileExportData)
STASHWISE_MENU_ACCESSOR(FileBackupData)
STASHWISE_MENU_ACCESSOR(FileQuit)
STASHWISE_MENU_ACCESSOR(EditMenu)
STASHWISE_MENU_ACCESSOR(EditUndo)
STASHWISE_MENU_ACCESSOR(UntitledMenu1)
STASHWISE_MENU_ACCESSOR(EditCut)
STASHWISE_MENU_ACCESSOR(EditCopy)
STASHWISE_MENU_ACCESSOR(EditPaste)
STASHWISE_MENU_ACCESSOR(EditClear)
STASHWISE_MENU_ACCESSOR(UntitledMenu0)
STASHWISE_MENU_ACCESSOR(EditSelectAll)
STASHWISE_MENU_ACCESSOR(UntitledSeparator)
STASHWISE_MENU_ACCESSOR(ToolsMenu)
STASHWISE_MENU_ACCESSOR(ToolskEstatePlanning)
STASHWISE_MENU_ACCESSOR(ToolskDonations)
STASHWISE_MENU_ACCESSOR(ToolskListEditor)
STASHWISE_MENU_ACCESSOR(kListEditorkLocation)
STASHWISE_MENU_ACCESSOR(kListEditorkCategory)
STASHWISE_MENU_ACCESSOR(klistEditorkCondition)
STASHWISE_MENU_ACCESSOR(kListEditorkStatus)
STASHWISE_MENU_ACCESSOR(kListEditorkOwner)
STASHWISE_MENU_ACCESSOR(kListEditorkMerchant)
STASHWISE_MENU_ACCESSOR(kListEditorkManufacturer)
STASHWISE_MENU_ACCESSOR(kListEditorkInsurer)
STASHWISE_MENU_ACCESSOR(kListEditorkAppraiser)
STASHWISE_MENU_ACCESSOR(kListEditorkServiceLocation)
STASHWISE_MENU_ACCESSOR(kListEditorkMaintenanceType)
STASHWISE_MENU_ACCESSOR(kListEditorkWarrantyCompany)
STASHWISE_MENU_ACCESSOR(kListEditorkWarrantyType)
STASHWISE_MENU_ACCESSOR(kListEditorkDocumentType)
STASHWISE_MENU_ACCESSOR(ToolsOptions)
STASHWISE_MENU_ACCESSOR(kReportsMenu)
STASHWISE_MENU_ACCESSOR(kReportskLocation)
STASHWISE_MENU_ACCESSOR(kReportskCategory)
STASHWISE_MENU_ACCESSOR(kReportskCondition)
STASHWISE_MENU_ACCESSOR(kReportskStatus)
STASHWISE_MENU_ACCESSOR(kReportskOwner)
STASHWISE_MENU_ACCESSOR(kReportskMerchant)
STASHWISE_MENU_ACCESSOR(kReportskManufacturer)
STASHWISE_MENU_ACCESSOR(kReportskInsurer)
STASHWISE_MENU_ACCESSOR(kReportskAppraiser)
STASHWISE_MENU_ACCESSOR(kReportsKServiceLocation)
STASHWISE_MENU_ACCESSOR(HelpMenu)
STASHWISE_MENU_ACCESSOR(HelpCheckforupdates)
STASHWISE_MENU_ACCESSOR(HelpkAbout)

#undef STASHWISE_MENU_ACCESSOR
