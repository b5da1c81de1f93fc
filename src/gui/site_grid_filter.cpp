#include "gui/site_grid_filter.hpp"

#include <QDate>
#include <utility>

#include "gui/site_grid_model.hpp"

namespace tavrisk::gui {

SiteGridFilter::SiteGridFilter(SiteGridModel* rows, QObject* parent)
    : QSortFilterProxyModel(parent), rows_(rows) {
  setSourceModel(rows);
  // An edit that makes a row leave the filter (a category chosen under "category not set")
  // takes it out of the grid at once; a sorted column is kept in order too.
  setDynamicSortFilter(true);
}

void SiteGridFilter::SetFilter(SiteRowFilter filter) {
  SetFilter(std::move(filter), failingOnly_);
}

void SiteGridFilter::SetFilter(SiteRowFilter filter, bool failingOnly) {
  filter_ = std::move(filter);
  failingOnly_ = failingOnly;
  invalidateRowsFilter();
}

int SiteGridFilter::GridRow(int listRow) const {
  if (listRow < 0 || listRow >= rows_->rowCount()) return -1;
  const QModelIndex at = mapFromSource(rows_->index(listRow, 0));
  return at.isValid() ? at.row() : -1;
}

int SiteGridFilter::ListRow(int gridRow) const {
  if (gridRow < 0 || gridRow >= rowCount()) return -1;
  return mapToSource(index(gridRow, 0)).row();
}

QVariant SiteGridFilter::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::InitialSortOrderRole && orientation == Qt::Horizontal)
    return static_cast<int>(Qt::AscendingOrder);
  return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool SiteGridFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (sourceParent.isValid()) return false;
  const SiteRow* row = rows_->RowAt(sourceRow);
  return row && filter_.Matches(*row) && (!failingOnly_ || rows_->Failing(sourceRow));
}

bool SiteGridFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // Last Post in the order of its dates; a row never posted to ("Unknown", empty) comes
  // before them all.
  if (left.column() == kLastPostColumn) {
    const QDate leftDate = left.data(SiteGridModel::kDateRole).toDate();
    const QDate rightDate = right.data(SiteGridModel::kDateRole).toDate();
    if (leftDate.isValid() != rightDate.isValid()) return !leftDate.isValid();
    if (leftDate != rightDate) return leftDate < rightDate;
  }
  // Letter case aside, as a user reads the names; rows that compare equal keep the list's
  // order, whatever column was sorted before.
  const int order =
      QString::compare(left.data().toString(), right.data().toString(), Qt::CaseInsensitive);
  return order != 0 ? order < 0 : left.row() < right.row();
}

}  // namespace tavrisk::gui
