#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <functional>

class QPagedPaintDevice;
class QString;

namespace vielnis {

// One A4 page of the given orientation as a PDF file's bytes, titled and
// drawn by print as on a printer: what the browser, which has no printers,
// offers to download instead.
QByteArray pdfOfPage(const QString &title, QPageLayout::Orientation orientation,
                     const std::function<void(QPagedPaintDevice &page)> &print);

} // namespace vielnis
