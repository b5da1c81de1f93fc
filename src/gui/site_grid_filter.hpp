#pragma once
// The site grid as the user narrows and orders it: the rows the filter lets through, sorted
// by the column whose heading was clicked. The list itself keeps its order; map an index of
// this model to the list's row with mapToSource.

#include <QSortFilterProxyModel>

#include "sitelist/site_row_filter.hpp"

namespace tavrisk::gui {

class SiteGridModel;

class SiteGridFilter final : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit SiteGridFilter(SiteGridModel* rows, QObject* parent = nullptr);

  void SetFilter(SiteRowFilter filter);
  [[nodiscard]] const SiteRowFilter& Filter() const { return filter_; }
  // With failingOnly, only the sites that keep failing (from the run history).
  void SetFilter(SiteRowFilter filter, bool failingOnly);
  [[nodiscard]] bool FailingOnly() const { return failingOnly_; }
  // The grid's row of a list row; -1 when the filter hides it.
  [[nodiscard]] int GridRow(int listRow) const;
  // The list's row of a grid row; -1 for none.
  [[nodiscard]] int ListRow(int gridRow) const;

  // A first click on a heading sorts A to Z (Qt's own first order is Z to A).
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

 protected:
  [[nodiscard]] bool filterAcceptsRow(int sourceRow,
                                      const QModelIndex& sourceParent) const override;
  [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  SiteGridModel* rows_;
  SiteRowFilter filter_;
  bool failingOnly_ = false;
};

}  // namespace tavrisk::gui
