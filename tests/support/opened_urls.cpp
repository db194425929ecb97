/*
 * Routes URLs of four schemes that are opened through QDesktopServices into the list of the living
 * OpenedUrls object.
 */
#include "tests/support/opened_urls.h"

#include <QDesktopServices>

namespace {

constexpr const char *SCHEMES[] = {"file", "http", "https", "mailto"};

} // namespace

OpenedUrls::OpenedUrls()
{
    for (const char *scheme : SCHEMES)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

OpenedUrls::~OpenedUrls()
{
    for (const char *scheme : SCHEMES)
        QDesktopServices::unsetUrlHandler(scheme);
}
