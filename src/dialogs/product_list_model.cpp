#include "dialogs/product_list_model.h"

#include "store/product_reader.h"
#include "ui/text_convert.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleFactory>

namespace {

// The lists drop down below the box and show a page of rows, as the
// platform's drop-down lists do. A style whose lists pop up over the box
// instead measures the text of every row each time the list opens, which
// takes a noticeable moment with a large catalogue.
class CDropDownListStyle : public QProxyStyle {
public:
    CDropDownListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for the whole run, deleted with the application object, after every page.
QStyle* DropDownListStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CDropDownListStyle;
        style->setParent(QApplication::instance());
    }
    return style;
}

} // namespace

CProductListModel::CProductListModel(const std::string& noProductText, QObject* parent)
    : QAbstractListModel(parent), m_noProductText(ui::ToQString(noProductText)),
      m_productCount(ProductCount(g_catalog)), m_names(static_cast<std::size_t>(m_productCount)) {}

int CProductListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || m_productCount == 0)
        return 0;
    return m_productCount + 1;
}

QVariant CProductListModel::data(const QModelIndex& index, int role) const {
    // A name too long for the closed list is whole in the opened list's tool tip.
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return index.row() == 0 ? m_noProductText : Name(index.row());
}

const QString& CProductListModel::Name(int row) const {
    std::optional<QString>& name = m_names[static_cast<std::size_t>(row - 1)];
    if (!name) {
        ProductRecord record;
        ReadProductInCatalog(g_catalog, row, record);
        name = ui::ToQString(PStrText(record.name));
    }
    return *name;
}

void CProductListModel::AttachTo(QComboBox* list) {
    if (!list)
        return;
    list->setStyle(DropDownListStyle());
    {
        // Taking the model selects its first row; that is no choice of the
        // customer's, so the page hears nothing of it.
        const QSignalBlocker quiet(list);
        list->setModel(this);
    }
    // Rows of one height let the opened list place a large catalogue without
    // measuring every name.
    if (auto* view = qobject_cast<QListView*>(list->view())) {
        view->setUniformItemSizes(true);
        // The drop-down part was made for the former style, without a scroll bar.
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}
