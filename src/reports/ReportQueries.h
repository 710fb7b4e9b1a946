// The report's queries, shared by the preview and the printing: one query for
// the groups of the chosen field and one per group for its items.
//
// The field picks its queries from a fixed table: the company fields
// ("Insurer", "Appraiser", "Service Location", letter case ignored) group
// the insurance, appraisal and maintenance records by their company; the
// Items fields the Reports menu offers group the items by that column. Any
// other field has no queries. Group values are bound, never written into the
// statement.
#pragma once

#include <QString>
#include <optional>

#include "toolkit/SQLiteDatabase.h"

namespace reports {

// One group of the report, as its heading shows it.
struct ReportGroup {
  QString Value;     // trimmed; empty for NULL
  bool IsNull = false;
  QString Total;     // trimmed text of the group's total; empty for the company fields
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
  bool company_ = false;
  QString column_;      // the grouping column as the group rows name it
  QString groupSql_;
  QString itemSql_;     // ends in "= ?" or, for a NULL group, itemNullSql_
  QString itemNullSql_;
};

} // namespace reports
