#include "print/pdf_page.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace vielnis {

QByteArray pdfOfPage(const QString &title, QPageLayout::Orientation orientation,
                     const std::function<void(QPagedPaintDevice &page)> &print) {
    QByteArray pdf;
    QBuffer file(&pdf);
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Vielnis"));
        // The margins a printer's own page would keep, so that the page looks
        // as a printed one.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        print(writer);
    } // the writer finishes the file as it goes
    return pdf;
}

} // namespace vielnis
