#pragma once
// A dialog template is data: the page's size and caption and its controls in
// tab order, placed in dialog units. One builder turns it into widgets.

#include <span>

namespace ui {

enum class ControlKind {
    LeftText,
    RightText,
    CentredText,
    Edit,
    DropDownList,
    RadioButton,
    PushButton,
    Picture, // a bitmap filled at run time
    Icon,    // a step icon given by `resource`
};

enum ControlFlag : unsigned {
    kNone = 0,
    kHidden = 1u << 0,
    kDefaultButton = 1u << 1,
    kGroupStart = 1u << 2,
    kReadOnly = 1u << 3,
    kMultiLine = 1u << 4,
    kSorted = 1u << 5,
    kCentred = 1u << 6,    // an edit's text is centred
    kVScrollBar = 1u << 7, // a multi-line edit shows a vertical scroll bar
    kWantReturn = 1u << 8, // Enter in a multi-line edit makes a new line
};

struct ControlTemplate {
    int id; // -1 for controls no code addresses
    ControlKind kind;
    const char* text; // Windows-1252
    int x, y, width, height;
    unsigned flags = kNone;
    int resource = 0; // icon id for ControlKind::Icon
};

struct DialogTemplate {
    int id;
    int width, height;
    const char* caption; // Windows-1252
    std::span<const ControlTemplate> controls;
    bool minimizeBox = false;
};

// A drop-down list's template height is that of its opened list; closed, it
// is this high.
constexpr int kComboClosedHeight = 12;

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

} // namespace ui
