#pragma once
// The order page's four card-number edits as one entry: they take digits
// (blanks and dashes in a paste skipped), typing a group's fourth digit moves
// on to the next group, and a whole number pasted into a group fills the
// groups from there, or is refused whole when they cannot hold it.

#include "dialogs/rules/card_number.h"

#include <QObject>
#include <array>

class QLineEdit;

class CCardNumberEntry : public QObject {
    Q_OBJECT
public:
    CCardNumberEntry(std::array<QLineEdit*, kCardGroups> groups, QObject* parent);

private:
    bool AcceptGroupText(int group, std::string& text);
    void Spread(int group, const std::string& digits);
    void MoveOnWhenFull(int group);
    CardGroups Texts() const;

    std::array<QLineEdit*, kCardGroups> m_groups;
};
