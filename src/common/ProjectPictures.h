// The program's fixed pictures: toolbar icons, image-button faces, navigation
// icons, the preferences window's icons and colour bars, the pop-up cell marker
// and the About logo. Each is a file in the resources folder ("Resources" in the
// parent of the executable's folder), loaded at the first call that finds it
// and kept until the program ends, so every later call hands out the same
// picture without touching the disk. A file that is missing or not a picture
// gives a null QImage, and the next call looks for it again.
//
// Sizes of the files in resources/ (drawn by tools/make_pictures):
//   32 x 32   add, delete, update, group, home_page, vcard, vcard_edit,
//             color_swatch, comment, date_edit_32, highlight_32, cash_stack
//   22 x 20   adddark, addlite, deletedark, deletelite (image-button faces)
//   16 x 16   group_16, categories, factory, location_pin, user_detective,
//             drop, service_status
//   16 x 18   picMacCombo.jpg, picWinCombo.jpg (pop-up cell marker)
//   160 x 40  blue_pref, grey_pref, orange_pref, green_pref
//   71 x 355  korvanta_logo_vert
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace ProjectPictures {

// The pictures in the program's order: accessor name and file name.
#define STASHWISE_PICTURES(X)                        \
  X(picAdd, "add.png")                               \
  X(picDelete, "delete.png")                         \
  X(picDeleteDark, "deletedark.png")                 \
  X(picDeleteLite, "deletelite.png")                 \
  X(picAddDark, "adddark.png")                       \
  X(picAddLite, "addlite.png")                       \
  X(picColorSwatch, "color_swatch.png")              \
  X(picComment, "comment.png")                       \
  X(picVcardEdit, "vcard_edit.png")                  \
  X(picVcard, "vcard.png")                           \
  X(picMacCombo, "picMacCombo.jpg")                  \
  X(picWinCombo, "picWinCombo.jpg")                  \
  X(picDateEdit32, "date_edit_32.png")               \
  X(picBluePref, "blue_pref.png")                    \
  X(picGreyPref, "grey_pref.png")                    \
  X(picOrangePref, "orange_pref.png")                \
  X(picHighlight32, "highlight_32.png")              \
  X(picGreenPref, "green_pref.png")                  \
  X(picUpdate, "update.png")                         \
  X(picGroup16, "group_16.png")                      \
  X(picGroup, "group.png")                           \
  X(picHomePage, "home_page.png")                    \
  X(picKorvantaLogoVert, "korvanta_logo_vert.png")   \
  X(picCategories, "categories.png")                 \
  X(picFactory, "factory.png")                       \
  X(picLocationPin, "location_pin.png")              \
  X(picUserDetective, "user_detective.png")          \
  X(picDrop, "drop.png")                             \
  X(picServiceStatus, "service_status.png")          \
  X(picCashStack, "cash_stack.png")

// One accessor per picture. The result shares its data with the kept picture
// (same cacheKey on every call); null when the file did not load.
#define STASHWISE_PICTURE_DECLARE(name, file) QImage name();
STASHWISE_PICTURES(STASHWISE_PICTURE_DECLARE)
#undef STASHWISE_PICTURE_DECLARE

// The picture named by its accessor ("picAdd") or by its file name
// ("add.png"), through the same kept slot as the accessor. Any other name
// gives a null picture.
QImage Picture(const QString& name);

// The file name of a picture given by accessor or file name; empty for any
// other name.
QString FileName(const QString& name);

// The accessor names, in the program's order.
QStringList Names();

// Test hooks. SetResourcesFolder makes loads read from `path` instead of the
// resources folder beside the executable (an empty path restores the normal
// folder); ForgetLoadedPictures empties every slot.
void SetResourcesFolder(const QString& path);
void ForgetLoadedPictures();

} // namespace ProjectPictures
