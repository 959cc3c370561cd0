/*
 * Turns a PDF sheet into pixels with external renderers and finds the boxes of the dark shapes on
 * it. The two renderers write a page into a temporary folder and load it back as an image, null on
 * failure. A grey page can go on to the shape search, which labels runs row by row, and its boxes
 * to the filter that drops those lying inside another.
 */
#include "tests/e2e/SheetRender.h"

#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <numeric>

namespace quoralis::test {

namespace {

// With -singlefile pdftoppm adds no page number, so the file is the prefix plus the extension,
// which must suit the format chosen in the options. The image is loaded before the folder removes
// itself on return.
QImage render(const QString& pdf, const QStringList& options, const char* extension)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    QProcess poppler;
    poppler.start(QStringLiteral("pdftoppm"),
                  options + QStringList{QStringLiteral("-singlefile"), pdf, prefix});
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0)
        return QImage();
    // A page at 600 dots per inch is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    return QImage(prefix + QLatin1String(extension));
}

// Groups labels that touch, by the smallest label of each group.
struct Groups {
    std::vector<int> parent;
    int add()
    {
        parent.push_back(int(parent.size()));
        return parent.back();
    }
    // Halves the path while climbing, so later lookups are shorter. A root is its own parent.
    int find(int label)
    {
        while (parent[label] != label)
            label = parent[label] = parent[parent[label]];
        return label;
    }
    void join(int a, int b)
    {
        a = find(a);
        b = find(b);
        // The smaller root stays on top, so a parent is never greater than its child.
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    }
};

struct Run {
    int start, end, label; // columns [start, end)
};

} // namespace

QImage SheetRender::grey(const QString& pdf, int dotsPerInch, int page)
{
    // Passing the page as both first and last renders that page alone. The conversion guarantees
    // the one byte per pixel that shapes() reads.
    return render(pdf,
                  {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"),
                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page)},
                  ".pgm")
        .convertToFormat(QImage::Format_Grayscale8);
}

QImage SheetRender::colour(const QString& pdf, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("page.ppm"));
    QProcess ghostscript;
    ghostscript.start(QStringLiteral("gs"),
                      {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                       QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=ppmraw"),
                       QStringLiteral("-r%1").arg(dotsPerInch), QStringLiteral("-dLastPage=1"),
                       QStringLiteral("-sOutputFile=") + page, pdf});
    if (!ghostscript.waitForFinished(60000) || ghostscript.exitCode() != 0)
        return QImage();
    QImageReader::setAllocationLimit(1024);
    return QImage(page).convertToFormat(QImage::Format_RGB32);
}

std::vector<QRect> SheetRender::shapes(const QImage& grey, int threshold)
{
    // Runs of dark pixels row by row, each joined to the runs it touches in the row above.
    Groups groups;
    std::vector<QRect> boxes;
    std::vector<Run> above, here;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        here.clear();
        for (int x = 0; x < grey.width();) {
            if (row[x] >= threshold) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < grey.width() && row[x] < threshold)
                ++x;
            Run run{start, x, -1};
            // Ends are exclusive, so equality means touching at a corner: [3, 5) meets [5, 7)
            // above through columns 4 and 5. The first match gives the label, and further ones
            // join their groups to it.
            for (const Run& other : above)
                if (other.start <= run.end && other.end >= run.start) {
                    if (run.label < 0)
                        run.label = other.label;
                    else
                        groups.join(run.label, other.label);
                }
            // Labels and boxes grow together, so a label is also its box's index.
            if (run.label < 0) {
                run.label = groups.add();
                boxes.emplace_back();
            }
            boxes[size_t(run.label)] |= QRect(start, y, x - start, 1);
            here.push_back(run);
        }
        std::swap(above, here);
    }
    // Groups may join after their boxes were begun, so each box is folded into its root's only
    // now. Labels that are not roots keep a null box, erased below.
    std::vector<QRect> merged(boxes.size());
    for (size_t label = 0; label < boxes.size(); ++label)
        merged[size_t(groups.find(int(label)))] |= boxes[label];
    std::erase_if(merged, [](const QRect& box) { return box.isNull(); });
    return merged;
}

std::vector<QRect> SheetRender::outermost(const std::vector<QRect>& shapes)
{
    std::vector<QRect> outer;
    for (const QRect& shape : shapes)
        if (std::none_of(shapes.begin(), shapes.end(), [&](const QRect& other) {
                // Equal boxes do not rule each other out, so duplicates all stay.
                return other != shape && other.contains(shape);
            }))
            outer.push_back(shape);
    return outer;
}

QString SheetRender::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program cannot start. The exit code plays no part in the result.
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace quoralis::test
