#pragma once

#include "app/widgets/DataSource.h"

#include <QPlainTextEdit>
#include <QString>

// A text of several lines with a maximum length (DbPlainTextEdit). Dropped text is not inserted
// by the memo: it is handed to textDropped, cut to the maximum length, whose receiver
// decides (a view replaces the whole comment with it). Line breaks are written as the
// stored text had them (CR LF or LF) and count as stored.
class DbPlainTextEdit : public QPlainTextEdit, public DataFieldLink
{
    Q_OBJECT

public:
    explicit DbPlainTextEdit(QWidget* parent = nullptr);
    void setDataSource(DataSource* source, const QString& field) { bind(source, field); }
    void setMaxLength(int characters);  // 0: no limit; typing and pasting stop there
    int maxLength() const { return m_maxLength; }
    void setReadOnlyField(bool readOnly);
    bool readOnlyField() const { return m_readOnly; }
    QString text() const { return toPlainText(); }

Q_SIGNALS:
    void changed();
    void textDropped(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void reload() override;
    void writePending() override;
    void updateEditable() override;

    int storedLength(const QString& text) const;
    int room() const;
    QString fitted(QString text) const;
    QString storedText() const;

    int m_maxLength = 0;
    bool m_readOnly = false;
    bool m_loading = false;
    bool m_pending = false;
    bool m_crlf = false;  // the stored text breaks its lines with CR LF
};
