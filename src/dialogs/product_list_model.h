#pragma once
// The products of the catalogue as one list model that every product list
// of a page shows: the no-product item at row 0, record i at row i, in
// catalogue order. Names are read from the catalogue only when a row is
// first shown, so a page opens at once whatever the catalogue's size.

#include <QAbstractListModel>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

class CProductListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // `noProductText` is Windows-1252. An empty catalogue gives an empty
    // list, without even the no-product item.
    CProductListModel(const std::string& noProductText, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Puts the model on a product list; the lists keep their own selections.
    void AttachTo(QComboBox* list);

private:
    const QString& Name(int row) const;

    QString m_noProductText;
    int m_productCount;
    mutable std::vector<std::optional<QString>> m_names; // by record number - 1
};
