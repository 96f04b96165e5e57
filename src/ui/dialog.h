#pragma once
// The base of every page: a modal dialog built from its template, with
// controls addressed by id, the data exchange and handlers connected by
// control id and notification kind.

#include "ui/dialog_template.h"
#include "ui/dialog_units.h"
#include "ui/page_reflow.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QComboBox;

namespace ui {

class CDataExchange;

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(const DialogTemplate& dialogTemplate);
    ~CDialog() override;

    // Opens the page (its opening code runs at every showing) and returns the
    // end code once the page has ended.
    int DoModal();
    void EndDialog(int code);

    // Runs the exchange; false when reading stopped at a failing control.
    bool UpdateData(bool saveAndValidate = true);

    QWidget* GetDlgItem(int id) const;
    QComboBox* GetComboBox(int id) const;
    // Texts are Windows-1252 on the program's side.
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    // The caption is also the page's name for assistive technology.
    void SetCaption(const std::string& text);
    void EnableDlgItem(int id, bool enable);
    bool IsDlgItemEnabled(int id) const;
    void SetDlgItemFont(int id, const QFont& font);
    void SetDlgItemPicture(int id, const QPixmap& picture);
    // Colours of a static text: the band behind its characters, and the characters.
    void SetTextColours(int id, std::optional<QColor> textBackground,
                        std::optional<QColor> textColour = std::nullopt);
    void FocusDlgItem(int id);
    // The control's name for assistive technology.
    void SetDlgItemName(int id, const std::string& name);
    // The tip shown when the pointer rests on the control, enabled or not.
    void SetDlgItemToolTip(int id, const std::string& text);
    // A static text the mouse can select and copy (context menu), without
    // taking a place in the Tab order.
    void MakeTextSelectable(int id);
    // The static text `labelId` names the control `id` alone.
    void SetLabelFor(int labelId, int id);
    // Alt+`letter` presses the button: the first such letter of its text is
    // marked, now and whenever its text changes; 0 or a letter the text
    // lacks marks none. Its text as the page reads it never holds the mark.
    void SetButtonLetter(int id, char letter);
    void AddComboString(int id, const std::string& text);
    // Whole text selected in an edit.
    void SelectAllText(int id);
    // Scrolls an edit so that its caret is in view.
    void ScrollCaretIntoView(int id);

    // A modal message box owned by the page, with an information icon and OK.
    void MessageBox(const std::string& text, const std::string& caption);

    // Handlers by control id and notification kind. They do not run while the
    // exchange writes members into the controls.
    void OnClicked(int id, std::function<void()> handler);
    void OnTextChanged(int id, std::function<void()> handler);
    void OnSelectionChanged(int id, std::function<void()> handler);

    const DialogTemplate& Template() const { return m_template; }

    // Showing fits the texts changed while the page was hidden first, so the
    // page is placed on the screen at its final size.
    void setVisible(bool visible) override;

    // The template's pictures that no code addresses: each with its picture id.
    struct Picture {
        int resource;
        QWidget* widget;
    };
    const std::vector<Picture>& Pictures() const { return m_pictures; }

protected:
    // The opening; the base writes the members into the controls once.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& exchange);
    // Button 1 and Enter where the page has no default button: read the
    // controls and end with 1 when that succeeds.
    virtual void OnOK();
    // Button 2, Escape and the close box: end with 2.
    virtual void OnCancel();

    void keyPressEvent(QKeyEvent* event) override;
    // A static text shown or hidden takes or gives back its room.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    friend class CDataExchange;
    void BuildControls();
    QWidget* CreateControl(const ControlTemplate& control);
    void FocusFirstTabStop();
    // Fits the text to its content now on a shown page; on a hidden one
    // when the page is shown, once, whatever changed in between.
    void FitStaticText(int id);
    void FitStaticTextNow(int id);
    // Every control at its template place, moved down by the texts above it
    // that push, and the page as tall as they make it.
    void PlaceControls();
    // The page's height the screen can show whole.
    int MaximumPageHeight() const;
    void ConnectStandardButtons();
    bool NotificationsBlocked() const { return m_writingDepth > 0; }
    QWidget* DefaultButton() const;

    const DialogTemplate& m_template;
    // Of the page's own font, which never changes: measured once.
    const DialogUnits m_units;
    std::unordered_map<int, QWidget*> m_controls;
    std::vector<const ControlTemplate*> m_order;
    // Parallel to m_order: each control's widget, and its place before the
    // texts above it push it down (a static text's: as fitted).
    std::vector<QWidget*> m_widgets;
    std::vector<QRect> m_builtPlaces;
    std::unordered_map<int, std::size_t> m_orderIndex; // control id -> index in m_order
    PageReflow m_reflow;
    std::vector<Picture> m_pictures;
    std::unordered_map<int, char> m_buttonLetters;
    std::vector<int> m_textsToFit; // static texts changed while the page was hidden
    int m_writingDepth = 0;
    int m_endCode = 0;
};

} // namespace ui
