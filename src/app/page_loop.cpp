#include "app/page_loop.h"

namespace {

// One pass after the welcome page said Continue; the result decides whether
// the next pass starts (1) or the loop ends.
int RunFormPass(CPageHost& pages) {
    const int address = pages.ShowPage(PageKind::Address);
    PageKind form;
    if (address == kEndRegister)
        form = PageKind::Registration;
    else if (address == kEndOrder)
        form = PageKind::Order;
    else
        return kEndOk;
    if (pages.ShowPage(form) == kEndCancel)
        return kEndOk;
    return pages.ShowPage(PageKind::Email);
}

} // namespace

void RunPageLoop(CPageHost& pages) {
    while (pages.ShowPage(PageKind::Welcome) == kEndOk) {
        if (RunFormPass(pages) != kEndOk)
            break;
    }
}
