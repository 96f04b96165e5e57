#include "app/page_loop.h"

namespace {

// One pass after the welcome page said Continue; the result decides whether
// the next pass starts (1) or the loop ends.
int RunFormPass(CPageHost& pages) {
    const int address = pages.ShowPage(PageKind::Address);
    if (pages.EndRequested())
        return kEndCancel;
    PageKind form;
    if (address == kEndRegister)
        form = PageKind::Registration;
    else if (address == kEndOrder)
        form = PageKind::Order;
    else
        return kEndOk;
    const int formEnd = pages.ShowPage(form);
    if (pages.EndRequested())
        return kEndCancel;
    if (formEnd == kEndCancel)
        return kEndOk;
    return pages.ShowPage(PageKind::Email);
}

} // namespace

void RunPageLoop(CPageHost& pages) {
    while (pages.ShowPage(PageKind::Welcome) == kEndOk && !pages.EndRequested()) {
        if (RunFormPass(pages) != kEndOk || pages.EndRequested())
            break;
    }
}
