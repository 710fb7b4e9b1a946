#include "reports/ReportQueries.h"

#include "db/mod_DB.h"

namespace reports {

namespace {

struct CompanyTable {
  const char* Field;
  const char* Table;
  const char* Column;
};

// The company fields: the detail table and its company column.
constexpr CompanyTable kCompanies[] = {
    {"Insurer", "Item_InsuranceDetails", "InsuranceCompany"},
    {"Appraiser", "Item_AppraisalDetails", "AppraisalCompany"},
    {"Service Location", "Item_MaintenanceDetails", "MaintCompany"},
};

// The Items columns a report may group by.
constexpr const char* kItemColumns[] = {"Location", "Category", "Condition", "Manufacturer",
                                        "Merchant", "Owner",    "Status"};

} // namespace

std::optional<ReportQueries> ReportQueries::For(const QString& field) {
  ReportQueries q;
  for (const CompanyTable& c : kCompanies) {
    if (field.compare(QLatin1String(c.Field), Qt::CaseInsensitive) != 0) continue;
    const QString table = QLatin1String(c.Table), column = QLatin1String(c.Column);
    q.company_ = true;
    q.column_ = column;
    q.groupSql_ = QStringLiteral("SELECT %1 FROM %2 GROUP BY %1 ORDER BY %1").arg(column, table);
    // One line per item, even when two items share a name or an item has two
    // records with the company.
    const QString head = QStringLiteral(
                             "Select items.itemname,  items.Price, items.Quantity, (items.Price*items.quantity) as "
                             "subtotal from items inner join %1 on %1.ItemID=items.id where %1.%2 ")
                             .arg(table, column);
    q.itemSql_ = head + QStringLiteral("= ? Group by items.id");
    q.itemNullSql_ = head + QStringLiteral("IS NULL Group by items.id");
    return q;
  }
  for (const char* name : kItemColumns) {
    if (field.compare(QLatin1String(name), Qt::CaseInsensitive) != 0) continue;
    const QString column = QLatin1String(name);
    q.column_ = column;
    // The total is the sum of the group's item lines, so it agrees with them.
    q.groupSql_ =
        QStringLiteral("SELECT %1, Sum(Quantity*Price) as Total FROM Items GROUP BY %1 ORDER BY %1").arg(column);
    const QString head =
        QStringLiteral("SELECT ItemName, Price, Quantity, (Quantity*Price) as SubTotal FROM Items WHERE %1 ").arg(column);
    q.itemSql_ = head + QStringLiteral("= ?");
    q.itemNullSql_ = head + QStringLiteral("IS NULL");
    return q;
  }
  return std::nullopt;
}

bool ReportQueries::Groups(QList<ReportGroup>* out) const {
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(groupSql_);
  if (mod_DB::qelmar->Error()) return false;
  out->clear();
  out->reserve(rs.RecordCount());
  for (; !rs.AtEOF(); rs.MoveNext()) {
    const toolkit::DatabaseField value = rs.Field(column_);
    ReportGroup g;
    g.IsNull = value.IsNull();
    g.Value = value.StringValue().trimmed();
    if (!company_) g.Total = rs.Field(QStringLiteral("Total")).StringValue().trimmed();
    out->append(g);
  }
  return true;
}

toolkit::RowReader ReportQueries::Items(const ReportGroup& group) const {
  return group.IsNull ? mod_DB::qelmar->SQLRead(itemNullSql_) : mod_DB::qelmar->SQLRead(itemSql_, {group.Value});
}

} // namespace reports
