#pragma once
// An application whose pages are a test's stand-ins: the real start-up,
// settings and shut-down run around them.

#include "application/order_form_app.h"

class CHostedApp : public COrderFormApp {
public:
    explicit CHostedApp(CPageHost& pages) : m_pages(pages) {}

protected:
    CPageHost& Pages() override { return m_pages; }

private:
    CPageHost& m_pages;
};
