#pragma once
// The exchange between a page's members and its controls. One pass runs all
// members in the page's fixed order; in the reading direction the first
// failure shows the field-check message, puts the focus on that control and
// leaves it and every later member untouched.

#include <cstdint>
#include <string>

namespace ui {

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate)
        : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate) {}

    bool Saving() const { return m_bSaveAndValidate; }
    bool Failed() const { return m_failed; }

    void Text(int id, std::string& value);
    // An unsigned decimal number; reading fails on anything else.
    void Text(int id, std::uint32_t& value);
    // A length limit: writing limits the edit, reading checks the text.
    void MaxChars(int id, const std::string& value, int maximum);
    // The position of the checked button in the group starting at `firstId`,
    // -1 when none is checked; a value outside the group unchecks them all.
    void Radio(int firstId, int& value);
    // The selected index of a list, -1 when nothing is selected.
    void ComboIndex(int id, int& value);

private:
    void Fail(int id, const std::string& message);

    CDialog& m_dialog;
    bool m_bSaveAndValidate;
    bool m_failed = false;
};

// Parses an unsigned decimal text as the field check does: blanks or tabs
// around, an optional '+', values above the 32-bit range held at its top.
bool ParseUnsignedField(const std::string& text, std::uint32_t& value);

} // namespace ui
