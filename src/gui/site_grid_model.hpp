#pragma once
// The site grid's table: a read-only view of the workspace's site list, one row a SiteRow,
// the eleven columns in the order of the row's fields, then the site's last result and when
// the application was last seen listed there, from the run history.

#include <QAbstractTableModel>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engines/site_row.hpp"
#include "gui/post_date.hpp"
#include "history/site_standing.hpp"

namespace tavrisk {
class Clock;
}

namespace tavrisk::gui {

// The Last Post column, which sorts by the date its text names.
inline constexpr int kLastPostColumn = 9;
static_assert(std::string_view(kSiteRowCaptions[kLastPostColumn]) == "Last Post");
// "Last result": posted, failed or skipped in the last run that reached the site, with the
// date; its tooltip lists the last results.
inline constexpr int kLastResultColumn = static_cast<int>(kSiteRowColumns);
// "Listed": when the application was last seen on the site's listing page (Check Listings).
inline constexpr int kListedColumn = kLastResultColumn + 1;

class SiteGridModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The clock that writes the Last Post dates says how to read them back.
  SiteGridModel(const std::vector<SiteRow>& rows, const Clock& clock, QObject* parent = nullptr);

  // Under this role a Last Post cell is its date (a QDate), or no value when it names none;
  // its tooltip is that date in the user's long date form.
  static constexpr int kDateRole = Qt::UserRole + 1;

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
  // The sites' last results, as the run history has them now; problem: why there are none.
  void SetStandings(std::map<std::string, SiteStanding> standings, std::string problem = {});
  // Of each site, when the application was last seen listed there.
  void SetListed(std::map<std::string, std::string> seen);
  // The row's site keeps failing.
  [[nodiscard]] bool Failing(int row) const;

 private:
  const std::vector<SiteRow>& rows_;
  PostDateReader dates_;
  std::map<std::string, SiteStanding> standings_;
  std::string standingsProblem_;
  std::map<std::string, std::string> listed_;
  // The count the views were last told about; the list itself may already differ while the
  // core rebuilds it, until Reload.
  int count_ = 0;
};

}  // namespace tavrisk::gui
