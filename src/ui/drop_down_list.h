#pragma once
// A drop-down list whose closed box shows a choice too long for it
// shortened with an ellipsis, whole in its tool tip; the opened list is made
// wide enough for the rows it shows.

#include <QComboBox>

namespace ui {

class CDropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit CDropDownList(QWidget* parent);
    void showPopup() override;
    // The current choice as the closed box shows it.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateToolTip();
};

} // namespace ui
