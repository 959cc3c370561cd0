/*
 * Turns a Markdown guide and one window picture into a PDF. The text is parsed into a
 * QTextDocument, the picture is registered under the name the guide uses, and pictures and tables
 * are then restyled in place. Printing comes last, so the layout sees the final sizes.
 */
#include "tools/helpgen/HelpBook.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace quoralis::helpgen {

namespace {

const QString pictureName = QStringLiteral("window.png");
// The picture's width on the page, in the document's units (96 to the inch): about 14 cm.
constexpr double pictureWidth = 530;

// Markdown leaves pictures at their own size and tables without room in their cells.
void fitToPage(QTextDocument& document, QSize picture)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            // Text gives an invalid image format here and is passed over; pictures under other
            // names keep their own size.
            QTextImageFormat image = piece.charFormat().toImageFormat();
            if (!image.isValid() || image.name() != pictureName)
                continue;
            image.setWidth(pictureWidth);
            // Keeps the proportions: a window of 1060 x 800 becomes 530 x 400.
            image.setHeight(pictureWidth * picture.height() / picture.width());
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    // Only direct children of the root frame are visited, so a table inside another table stays as
    // it is.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setBorder(0.5);
        format.setBorderBrush(QColor(160, 160, 160));
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }
}

} // namespace

QString HelpBook::title(const QString& markdown)
{
    // Whitespace must follow the first #, so "## Steps" does not match. Without a match the title
    // is empty.
    const QRegularExpression heading(QStringLiteral("^#\\s+(.+)$"),
                                     QRegularExpression::MultilineOption);
    return heading.match(markdown).captured(1).trimmed();
}

bool HelpBook::write(const QString& markdown, const QImage& window, const QString& pdfPath)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
    document.setMarkdown(markdown);
    // After the text: setting it clears the document's resources.
    document.addResource(QTextDocument::ImageResource, QUrl(pictureName), window);
    fitToPage(document, window.size());

    QPdfWriter pdf(pdfPath);
    if (!pdf.setPageSize(QPageSize(QPageSize::A4)))
        return false;
    pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(title(markdown));
    pdf.setCreator(QStringLiteral("Quoralis"));
    document.print(&pdf);
    // print() returns nothing, so the file itself is the evidence; a missing one has size 0 and
    // counts as failure.
    return QFileInfo(pdfPath).size() > 0;
}

} // namespace quoralis::helpgen
