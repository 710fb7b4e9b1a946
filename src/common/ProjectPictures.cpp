/*
 * Expands the STASHWISE_PICTURES list three times: into a table of accessor and file names, into
 * an index enum in the same order, and into one accessor per picture that loads its index. Every
 * load goes through one static array of slots, whether it comes from an accessor or by name
 * through Picture. As a result, a picture that has loaded is never read from disk again.
 */
#include "common/ProjectPictures.h"

#include <QImageReader>
#include <array>

#include "toolkit/FolderItem.h"

namespace ProjectPictures {

namespace {

struct Entry {
  const char* name;
  const char* file;
};

#define STASHWISE_PICTURE_ENTRY(name, file) Entry{#name, file},
// The table and the enum below expand the same list in the same order, so kEntries[k_picAdd] is
// picAdd's entry.
constexpr Entry kEntries[] = {STASHWISE_PICTURES(STASHWISE_PICTURE_ENTRY)};
#undef STASHWISE_PICTURE_ENTRY

constexpr int kCount = int(std::size(kEntries));

enum Index : int {
#define STASHWISE_PICTURE_INDEX(name, file) k_##name,
  STASHWISE_PICTURES(STASHWISE_PICTURE_INDEX)
#undef STASHWISE_PICTURE_INDEX
};

// One slot per picture: null until its file has loaded, then kept.
std::array<QImage, kCount>& slots() {
  static std::array<QImage, kCount> s;
  return s;
}

QString& folderOverride() {
  static QString path;
  return path;
}

toolkit::FolderItem resourcesFolder() {
  if (!folderOverride().isEmpty()) return toolkit::FolderItem(folderOverride());
  return toolkit::SpecialFolder::Resources();
}

QImage load(int index) {
  QImage& slot = slots()[size_t(index)];
  // A null slot means the picture is not loaded yet or an earlier read failed, so the load is
  // tried again.
  if (!slot.isNull()) return slot;
  // The folder is looked up afresh for every load that is still needed.
  const toolkit::FolderItem folder = resourcesFolder();
  if (!folder.IsValid()) return QImage();
  const toolkit::FolderItem file = folder.Child(QString::fromLatin1(kEntries[index].file));
  if (!file.Exists()) return QImage();
  QImageReader reader(file.NativePath());
  // A failed read stores a null image, which keeps the slot open for the next call.
  slot = reader.read();
  return slot;
}

int indexOf(const QString& name) {
  for (int i = 0; i < kCount; ++i)
    if (name == QLatin1String(kEntries[i].name) || name == QLatin1String(kEntries[i].file)) return i;
  return -1;
}

} // namespace

#define STASHWISE_PICTURE_DEFINE(name, file) \
  QImage name() { return load(k_##name); }
STASHWISE_PICTURES(STASHWISE_PICTURE_DEFINE)
#undef STASHWISE_PICTURE_DEFINE

QImage Picture(const QString& name) {
  const int i = indexOf(name);
  return i < 0 ? QImage() : load(i);
}

QString FileName(const QString& name) {
  const int i = indexOf(name);
  return i < 0 ? QString() : QString::fromLatin1(kEntries[i].file);
}

QStringList Names() {
  QStringList names;
  for (const Entry& e : kEntries) names << QString::fromLatin1(e.name);
  return names;
}

void SetResourcesFolder(const QString& path) { folderOverride() = path; }

void ForgetLoadedPictures() {
  for (QImage& slot : slots()) slot = QImage();
}

} // namespace ProjectPictures
