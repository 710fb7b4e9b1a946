// The report's queries, shared by the preview and the printing: one query for
// the groups of the chosen field and one per group for its items.
//
// The field picks its queries from a fixed table: the company fields
// ("Insurer", "Appraiser", "Service Location", letter case ignored) group
// the insurance, appraisal and maintenance records by their company; the
// Items fields the Reports menu offers group the items by that column. Any
// other field has no queries. Group values are bound, never written into the
// statement, and a group's items are found by the value exactly as it is
// stored, blanks and all; the heading shows it trimmed. A missing value (NULL)
// and the empty text make one group, the first.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "toolkit/SQLiteDatabase.h"

namespace reports {

// One group of the report.
struct ReportGroup {
  QString Value;        // as the heading shows it: trimmed; empty for the group without a value
  QVariant Stored;      // the value as stored, which its items hold
  bool NoValue = false; // the group of NULL and the empty text
  QString Total;        // trimmed text of the group's total; empty for the company fields
};

class ReportQueries {
public:
  // The queries of `field`; nothing for a field outside the table.
  static std::optional<ReportQueries> For(const QString& field);

  // True for the company fields, whose headings carry no total.
  bool CompanyGrouping() const { return company_; }

  // Runs the group query on qelmar. False when it failed (qelmar keeps the
  // error); the groups come in the query's order.
  bool Groups(QList<ReportGroup>* out) const;
  // Runs the item query of one group, its rows read as they are drawn; an
  // invalid reader when it failed. Each row has the item's name in column
  // kItemName and quantity times price in column kSubTotal.
  static constexpr int kItemName = 0;
  static constexpr int kSubTotal = 3;
  toolkit::RowReader Items(const ReportGroup& group) const;

private:
  void SetStatements(const QString& column, const QString& from, const QString& totals, const QString& itemHead,
                     const QString& itemTail);

  bool company_ = false;
  QString groupSql_; // the group's value as its first column
  QString itemSql_;  // the items of one stored value, bound
  QString itemNoValueSql_;
};

} // namespace reports
