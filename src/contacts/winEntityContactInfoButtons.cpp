// The image buttons of the entity contacts window and its picture.
#include "contacts/winEntityContactInfo.h"

#define STASHWISE_BUTTON(name)                                                                  \
  bool winEntityContactInfo::name##_MouseDown(toolkit::Canvas*, int, int) { return true; } \
  void winEntityContactInfo::name##_MouseUp(toolkit::Canvas*, int, int) {}                  \
  void winEntityContactInfo::name##_Open(toolkit::Canvas*) {}                               \
  void winEntityContactInfo::name##_MouseEnter(toolkit::Canvas*) {}
STASHWISE_BUTTON(cvAddContact)
STASHWISE_BUTTON(cvDeleteContact)
STASHWISE_BUTTON(cvDeleteContactImage)
STASHWISE_BUTTON(cvAddContactImage)
#undef STASHWISE_BUTTON

void winEntityContactInfo::cvAddContactImage_DropObject(toolkit::Canvas*, const QMimeData*, int) {}
void winEntityContactInfo::cvContactImage_Open(toolkit::Canvas*) {}
void winEntityContactInfo::cvContactImage_DropObject(toolkit::Canvas*, const QMimeData*, int) {}
