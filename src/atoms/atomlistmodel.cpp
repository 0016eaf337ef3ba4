#include "atoms/atomlistmodel.h"

#include <climits>

namespace {

// Longer lines keep a string of their own: far above a line made for the
// listing, and short enough that a copy of one costs nothing to speak of.
constexpr qsizetype longLine = 4096;

}

void ListLines::append(const QString &line)
{
    if (line.size() < longLine) {
        m_rows.push_back({qint64(m_text.size()), qint64(line.size())});
        m_text.append(line);
        return;
    }
    m_rows.push_back({qint64(m_long.size()), -1});
    m_long.push_back(line);
    // The reader's buffer grew as the line came in; its spare room is let go.
    m_long.back().squeeze();
}

QString ListLines::at(qsizetype row) const
{
    const Row &entry = m_rows[std::size_t(row)];
    if (entry.length < 0)
        return m_long[std::size_t(entry.start)];
    return m_text.mid(entry.start, entry.length);
}

void ListLines::squeeze()
{
    m_rows.shrink_to_fit();
    m_text.squeeze();
    m_long.shrink_to_fit();
}

AtomListModel::AtomListModel(ListLines lines, QObject *parent)
    : QAbstractListModel(parent), m_lines(std::move(lines))
{
    m_lines.squeeze();
}

int AtomListModel::rowCount(const QModelIndex &parent) const
{
    // A list view counts its rows in int; the file's size limit keeps far below.
    return parent.isValid() ? 0 : int(std::min<qsizetype>(m_lines.size(), INT_MAX));
}

QVariant AtomListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return m_lines.at(index.row());
}

Qt::ItemFlags AtomListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
