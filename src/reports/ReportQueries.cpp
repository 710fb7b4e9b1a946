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

// The statements of a grouping by `column` (a column reference from the
// tables above): the groups of the rows of `from`, with `totals` selected
// beside each group's value, and a group's items as `itemHead` + a condition on
// the column + `itemTail`. A NULL reads as the empty text, so the two make one
// group; every other value is its own group and finds its items by equality,
// bound as it was read.
void ReportQueries::SetStatements(const QString& column, const QString& from, const QString& totals,
                                  const QString& itemHead, const QString& itemTail) {
  const QString value = QStringLiteral("IFNULL(%1, '')").arg(column);
  groupSql_ = QStringLiteral("SELECT %1%2 FROM %3 GROUP BY %1 ORDER BY %1").arg(value, totals, from);
  itemSql_ = itemHead + column + QStringLiteral(" = ?") + itemTail;
  itemNoValueSql_ = itemHead + QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column) + itemTail;
}

std::optional<ReportQueries> ReportQueries::For(const QString& field) {
  ReportQueries q;
  for (const CompanyTable& c : kCompanies) {
    if (field.compare(QLatin1String(c.Field), Qt::CaseInsensitive) != 0) continue;
    const QString table = QLatin1String(c.Table);
    q.company_ = true;
    // One line per item, even when two items share a name or an item has two
    // records with the company.
    q.SetStatements(QStringLiteral("%1.%2").arg(table, QLatin1String(c.Column)), table, QString(),
                    QStringLiteral("Select items.itemname,  items.Price, items.Quantity, (items.Price*items.quantity) "
                                   "as subtotal from items inner join %1 on %1.ItemID=items.id where ")
                        .arg(table),
                    QStringLiteral(" Group by items.id"));
    return q;
  }
  for (const char* name : kItemColumns) {
    if (field.compare(QLatin1String(name), Qt::CaseInsensitive) != 0) continue;
    // The total is the sum of the group's item lines, so it agrees with them.
    q.SetStatements(QLatin1String(name), QStringLiteral("Items"), QStringLiteral(", Sum(Quantity*Price) as Total"),
                    QStringLiteral("SELECT ItemName, Price, Quantity, (Quantity*Price) as SubTotal FROM Items WHERE "),
                    QString());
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
    const toolkit::DatabaseField value = rs.IdxField(1);
    ReportGroup g;
    g.Stored = value.Value();
    g.NoValue = value.StringValue().isEmpty() && value.ValueType() == toolkit::DatabaseField::Type::Text;
    g.Value = value.StringValue().trimmed();
    if (!company_) g.Total = rs.Field(QStringLiteral("Total")).StringValue().trimmed();
    out->append(g);
  }
  return true;
}

toolkit::RowReader ReportQueries::Items(const ReportGroup& group) const {
  return group.NoValue ? mod_DB::qelmar->SQLRead(itemNoValueSql_) : mod_DB::qelmar->SQLRead(itemSql_, {group.Stored});
}

} // namespace reports
