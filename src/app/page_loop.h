#pragma once
// The loop over the modal pages: welcome, address, order or registration,
// e-mail. It knows the pages only by kind and end code, so it runs the same
// with the real pages and with stand-ins.

enum class PageKind { Welcome, Address, Order, Registration, Email };

// End codes of the pages.
constexpr int kEndOk = 1;
constexpr int kEndCancel = 2;
constexpr int kEndOrder = 1016;
constexpr int kEndRegister = 1017;

class CPageHost {
public:
    virtual ~CPageHost() = default;
    // Shows the page modally and returns its end code. The welcome page is
    // one object for the whole loop; every other page is made for one showing.
    virtual int ShowPage(PageKind kind) = 0;
    // True once the program is being ended from outside (a signal, the
    // session's end): the page on show was closed as cancelled, and the loop
    // shows no other page.
    virtual bool EndRequested() const { return false; }
};

// Runs passes until the welcome or the e-mail page ends with anything but 1,
// or an ending from outside is requested.
void RunPageLoop(CPageHost& pages);
