/*
 * Answers the grid's questions about cells and headings by looking each row up in the core's list
 * at the moment of asking, so an edit needs only a change signal and no copy. Two maps keyed by
 * the site's name add the run history: standings_ for the last results and the failing test,
 * listed_ for the last sighting. The views know only the rows count_ tells them of, so a rebuilt
 * list needs Reload and an edit in place needs RowChanged or AllRowsChanged.
 */
#include "gui/site_grid_model.hpp"

#include <QLocale>
#include <array>

#include "gui/core_texts.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

// The list is kept by reference, so it must outlive the model; only its contents may change.
SiteGridModel::SiteGridModel(const std::vector<SiteRow>& rows, const Clock& clock, QObject* parent)
    : QAbstractTableModel(parent),
      rows_(rows),
      dates_(clock),
      count_(static_cast<int>(rows.size())) {}

int SiteGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count_;
}

int SiteGridModel::columnCount(const QModelIndex& parent) const {
  // With eleven row fields kLastResultColumn is 11 and kListedColumn 12, which makes 13 columns.
  return parent.isValid() ? 0 : kListedColumn + 1;
}

QVariant SiteGridModel::data(const QModelIndex& index, int role) const {
  const bool dateRole = role == kDateRole || role == Qt::ToolTipRole;
  if ((role != Qt::DisplayRole && !dateRole) || !index.isValid() || index.row() >= count_ ||
      index.row() >= static_cast<int>(rows_.size()) || index.column() >= columnCount())
    return {};
  const SiteRow& row = rows_[static_cast<std::size_t>(index.row())];
  if (index.column() == kListedColumn) {
    const auto found = listed_.find(row.Site);
    if (role != Qt::DisplayRole || found == listed_.end()) return {};
    // At most the first ten characters are shown; a shorter text stays whole, since substr stops
    // at its end.
    return Q(found->second.substr(0, 10));
  }
  if (index.column() == kLastResultColumn) {
    if (role == kDateRole) return {};
    const auto found = standings_.find(row.Site);
    if (found == standings_.end()) return {};
    // front() needs at least one result, so a site without results must have no entry in
    // standings_ at all. The first result is the one the cell shows; the tooltip lists them in the
    // order given.
    const std::vector<SiteResult>& last = found->second.last;
    if (role == Qt::DisplayRole) return T(ResultShown(last.front()));
    QStringList lines;
    for (const SiteResult& result : last)
      lines << Q(result.run.application) + u": "_s + T(ResultShown(result));
    return lines.join(u'\n');
  }
  if (dateRole) {
    if (index.column() != kLastPostColumn) return {};
    const QDate date = dates_.Read(row.LastPost);
    // No value here becomes an invalid QDate in the filter's lessThan, which puts such rows first
    // in ascending order.
    if (!date.isValid()) return {};
    // The cell keeps the stored short form; its hint spells the day out in the user's
    // language, so "7/3/99" is not taken for the 3rd of July.
    return role == kDateRole ? QVariant(date)
                             : QVariant(QLocale().toString(date, QLocale::LongFormat));
  }
  // Names, types and categories are shown as they are; the other columns are the program's
  // words (a date is no marked text and stays as it is too).
  const auto column = static_cast<std::size_t>(index.column());
  const std::string_view text = SiteRowText(row, column);
  return column == 0 || column == 1 || column == 3 || column == 4 ? Q(text) : T(text);
}

namespace {
// What the one-letter columns stand for, shown when the pointer rests on their heading.
const char* ColumnHint(int section) {
  // The texts are only marked for translation here; headerData translates them with tr, which
  // finds them only while the context named here is the class's own.
  switch (section) {
    case 1:
      return QT_TRANSLATE_NOOP(
          "tavrisk::gui::SiteGridModel",
          "What the site accepts: freeware only (Free) or all, and 32-bit, 16-bit or both");
    case 5:
      return QT_TRANSLATE_NOOP("tavrisk::gui::SiteGridModel", "H: the site takes an HTTP post");
    case 6:
      return QT_TRANSLATE_NOOP("tavrisk::gui::SiteGridModel", "F: the site takes an FTP upload");
    case 7:
      return QT_TRANSLATE_NOOP("tavrisk::gui::SiteGridModel", "Z: the upload is zipped");
    case 8:
      return QT_TRANSLATE_NOOP("tavrisk::gui::SiteGridModel", "E: the site takes e-mail");
    case 10:
      return QT_TRANSLATE_NOOP("tavrisk::gui::SiteGridModel",
                               "P: post to this site in the next run");
    default:
      return nullptr;
  }
}
}  // namespace

QVariant SiteGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || orientation != Qt::Horizontal ||
      section < 0 || section >= columnCount())
    return QAbstractTableModel::headerData(section, orientation, role);
  // The two history columns are answered before the captions are indexed, because kSiteRowCaptions
  // has no entry for them.
  if (section == kListedColumn)
    return role == Qt::ToolTipRole ? tr("When the application was last seen on the site's "
                                        "listing page (Tools > Check Listings)")
                                   : tr("Listed");
  if (section == kLastResultColumn)
    return role != Qt::ToolTipRole     ? tr("Last result")
           : standingsProblem_.empty() ? tr("How the last runs that reached the site went "
                                            "(previews left out)")
                                       : T(standingsProblem_);
  if (role == Qt::ToolTipRole) {
    const char* hint = ColumnHint(section);
    return hint ? QVariant(tr(hint)) : QVariant();
  }
  return T(kSiteRowCaptions[static_cast<std::size_t>(section)]);
}

void SiteGridModel::Reload() {
  // count_ may change only between the two reset calls, which make the filter and the view drop
  // their old indexes. The grid loses its current row by this, so SitesTab::Refresh selects it
  // again afterwards.
  beginResetModel();
  count_ = static_cast<int>(rows_.size());
  endResetModel();
}

void SiteGridModel::RowChanged(int row) {
  if (row < 0 || row >= count_) return;
  // The filter tests and sorts the row again on this signal, so the row may move or leave the grid
  // before the call returns.
  emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole});
}

void SiteGridModel::AllRowsChanged() {
  if (count_ == 0) return;
  emit dataChanged(index(0, 0), index(count_ - 1, columnCount() - 1), {Qt::DisplayRole});
}

void SiteGridModel::SetStandings(std::map<std::string, SiteStanding> standings,
                                 std::string problem) {
  standings_ = std::move(standings);
  standingsProblem_ = std::move(problem);
  emit headerDataChanged(Qt::Horizontal, kLastResultColumn, kLastResultColumn);
  if (count_ > 0)
    emit dataChanged(index(0, kLastResultColumn), index(count_ - 1, kLastResultColumn),
                     {Qt::DisplayRole, Qt::ToolTipRole});
}

void SiteGridModel::SetListed(std::map<std::string, std::string> seen) {
  listed_ = std::move(seen);
  if (count_ > 0)
    emit dataChanged(index(0, kListedColumn), index(count_ - 1, kListedColumn), {Qt::DisplayRole});
}

bool SiteGridModel::Failing(int row) const {
  const SiteRow* site = RowAt(row);
  if (!site) return false;
  const auto found = standings_.find(site->Site);
  return found != standings_.end() && found->second.failing;
}

const SiteRow* SiteGridModel::RowAt(int row) const {
  // Both limits are checked because the list can be shorter than count_ before Reload. The pointer
  // leads into the list itself, so it must not be kept across a rebuild.
  if (row < 0 || row >= count_ || row >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(row)];
}

}  // namespace tavrisk::gui
