/*
 * Builds the Save/Close bar as a toolkit container whose own settings and two buttons come from
 * property lists. Layout supplies the bar's settings and CreateControls its buttons. The
 * file-scope gKind makes the kind known before any window asks for it. Event_Open moves both
 * buttons back into place, resets their captions and makes Save the default again. Each button's
 * Action slot only raises the matching signal for the host.
 */
#include "common/ccSaveClose.h"

#include <QColor>

#include "common/mod_TranslateStrings.h"

namespace {

using toolkit::ControlDef;
using toolkit::PropertyList;

// The bar's own settings; a host's instance then places and sizes it.
PropertyList BarSettings() {
  // Only the right and bottom edges are locked, so the bar moves with its host's lower right
  // corner instead of stretching.
  return {{"Left", 32},
          {"Top", 32},
          {"Width", 212},
          {"Height", 22},
          {"LockLeft", false},
          {"LockTop", false},
          {"LockRight", true},
          {"LockBottom", true},
          {"TabPanelIndex", 0},
          {"TabIndex", 0},
          {"Visible", true},
          {"Enabled", true},
          {"AutoDeactivate", true},
          {"HelpTag", ""},
          {"UseFocusRing", false},
          {"AcceptFocus", false},
          {"AcceptTabs", true},
          {"HasBackColor", false},
          {"BackColor", QColor(255, 255, 255)},
          {"EraseBackground", true},
          {"Transparent", true}};
}

ControlDef Button(const QString& name, int left, int tabIndex, const QString& caption, bool isDefault, bool isCancel,
                  bool enabled) {
  // Both buttons share these looks; they differ only in name, place, tab order, caption and the
  // default, cancel and enabled flags.
  return {QStringLiteral("PushButton"),
          {{"TextUnit", 0},
           {"Name", name},
           {"Index", toolkit::kNoControlSet},
           {"Left", left},
           {"Top", 0},
           {"Width", 100},
           {"Height", 22},
           {"LockLeft", true},
           {"LockTop", true},
           {"LockRight", false},
           {"LockBottom", false},
           {"TabIndex", tabIndex},
           {"TabStop", true},
           {"Caption", caption},
           {"Default", isDefault},
           {"Cancel", isCancel},
           {"Enabled", enabled},
           {"Visible", true},
           {"AutoDeactivate", true},
           {"HelpTag", ""},
           {"ButtonStyle", 0},
           {"TextFont", "System"},
           {"Bold", false},
           {"Italic", false},
           {"Underline", false}},
          {QStringLiteral("Action")}};
}

// Windows can create the bar by kind as soon as the program is linked with it.
const QString gKind = ccSaveClose::Kind();

} // namespace

ccSaveClose::ccSaveClose(QWidget* parent) : toolkit::ContainerControl(parent) {
  setObjectName(QStringLiteral("ccSaveClose"));
  Build();
}

QString ccSaveClose::Kind() {
  // The lambda runs only on the first call, so the kind is registered once however often Kind is
  // called.
  static const QString kind = [] {
    const QString name = QStringLiteral("ccSaveClose");
    toolkit::RegisterControlKind(name, [](QWidget* parent) -> QWidget* { return new ccSaveClose(parent); });
    return name;
  }();
  return kind;
}

void ccSaveClose::Layout() { ApplyOwnSettings(BarSettings()); }

void ccSaveClose::CreateControls() { _CreateControls0(); }

void ccSaveClose::_CreateControls0() {
  // Close sits at 0 and Save at 112, each 100 wide, which leaves a 12-pixel gap and ends at 212,
  // the bar's width. The captions kSave and kClose are replaced in Event_Open.
  CreateControl(Button(QStringLiteral("pbSave"), 112, 0, QStringLiteral("kSave"), true, false, false));
  CreateControl(Button(QStringLiteral("pbClose"), 0, 1, QStringLiteral("kClose"), false, true, true));
}

toolkit::PushButton* ccSaveClose::pbSave() const { return Control<toolkit::PushButton>(QStringLiteral("pbSave")); }

toolkit::PushButton* ccSaveClose::pbClose() const { return Control<toolkit::PushButton>(QStringLiteral("pbClose")); }

void ccSaveClose::Event_Open() {
  // Enabled states are the host's: Save stays as it is, Close too.
  pbSave()->move(112, pbSave()->y());
  pbClose()->move(0, pbClose()->y());
  // Save takes the translated text with its mnemonic; Close gets a fixed word.
  pbSave()->SetCaption(mod_TranslateStrings::kSave());
  pbClose()->SetCaption(QStringLiteral("Close"));
  pbSave()->SetDefault(true);
}

void ccSaveClose::pbSave_Action(QWidget*) { Q_EMIT SaveIt(); }

void ccSaveClose::pbClose_Action(QWidget*) { Q_EMIT CloseIt(); }
