#include "common/mod_TranslateStrings.h"

#include <QCoreApplication>

namespace mod_TranslateStrings {

// The language argument is kept for the callers' sake; the installed
// translators already follow the user's language.
QString Lookup(const char* key, const QString& english, const QString& /*language*/) {
  const QString translated = QCoreApplication::translate("mod_TranslateStrings", key);
  if (translated == QLatin1String(key)) return english;
  return translated;
}

#define STASHWISE_DEFINE_STRING(name, english)                                   \
  QString name(const QString& language) {                                        \
    return Lookup("mod_TranslateStrings." #name, QStringLiteral(english), language); \
  }
STASHWISE_STRINGS(STASHWISE_DEFINE_STRING)
#undef STASHWISE_DEFINE_STRING

} // namespace mod_TranslateStrings
