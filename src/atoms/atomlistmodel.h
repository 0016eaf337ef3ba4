#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

// The lines of the listing, kept light: short lines side by side in one
// buffer, a long one in a string of its own, so that a row costs its text and
// a few bytes, and a long line is never copied to be shown.
class ListLines
{
public:
    void append(const QString &line);
    qsizetype size() const { return qsizetype(m_rows.size()); }
    QString at(qsizetype row) const;
    // Gives back the room the buffers grew into while lines were appended.
    void squeeze();

private:
    // A short line's start in m_text and its length, or a long line's index
    // in m_long with its length -1.
    struct Row
    {
        qint64 start;
        qint64 length;
    };
    std::vector<Row> m_rows;
    QString m_text;
    std::vector<QString> m_long;
};

// List1's rows: one line of text each, selectable, in file order.
class AtomListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    AtomListModel(ListLines lines, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    ListLines m_lines;
};
