#pragma once
// The site grid's table: a read-only view of the workspace's site list, one row a SiteRow,
// the eleven columns in the order of the row's fields.

#include <QAbstractTableModel>
#include <vector>

#include "engines/site_row.hpp"

namespace tavrisk::gui {

class SiteGridModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit SiteGridModel(const std::vector<SiteRow>& rows, QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

  // The list was rebuilt: rows may have come, gone or moved.
  void Reload();
  // Rows edited in place.
  void RowChanged(int row);
  void AllRowsChanged();
  // The list's row shown as that row of the table; nullptr for none.
  [[nodiscard]] const SiteRow* RowAt(int row) const;

 private:
  const std::vector<SiteRow>& rows_;
  // The count the views were last told about; the list itself may already differ while the
  // core rebuilds it, until Reload.
  int count_ = 0;
};

}  // namespace tavrisk::gui
