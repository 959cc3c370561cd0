/*
 * Drives a live combo box of font families by calls, key strokes, painting and fonts installed at
 * run time, and checks its rows, its selected name and how often it reports a change. The tests
 * share a fixture that builds a new box for each test and counts OnChange calls in one running
 * total, so an expected count covers everything the test has done so far. Names are looked up in
 * the list the box builds from the installed families, which is why the tests compare against a
 * family known to be present.
 */
#include "platform/TFontComboBox.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace quoralis {
namespace {

// The tests see only the Liberation faces, so "Arial" is drawn in Liberation Sans.
const QString sans = QStringLiteral("Liberation Sans");

class TFontComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        TFont font;
        font.Name = QStringLiteral("Arial Narrow");
        font.Height = -16;
        combo.SetFont(font);
        // The handler is attached after SetFont, so nothing the font change may raise enters the
        // count.
        combo.OnChange = [this](QWidget*) { ++changes; };
    }

    TFontComboBox combo{nullptr, QStringLiteral("ComboBox1")};
    int changes = 0;
};

TEST_F(TFontComboBoxTest, ListsEveryFamilyOnceSortedWithoutRegardToCase)
{
    QStringList rows;
    for (int i = 0; i < combo.count(); ++i)
        rows.append(combo.itemText(i));
    EXPECT_EQ(rows, TFontComboBox::availableFamilies());
    EXPECT_TRUE(rows.contains(sans));
    // Strictly less, ignoring case, checks two things at once: the order, and that no two rows
    // differ merely in case.
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1].compare(rows[i], Qt::CaseInsensitive), 0) << rows[i].toStdString();
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.FontName(), QString());
}

TEST_F(TFontComboBoxTest, SettingFontNameSelectsByNameAndRaisesChangeOnlyForANewName)
{
    struct Step {
        QString set;
        QString expected;
        // The running total after the step, not the step's own share: 1, 1, 2, 3, 3.
        int changes;
    };
    const Step steps[] = {
        {sans, sans, 1},
        {sans, sans, 1},                                  // the same name: nothing
        {QStringLiteral("liberation SANS"), sans, 2},     // another case selects the row
        {QStringLiteral("No Such Family"), QString(), 3}, // clears the selection
        {QString(), QString(), 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.set.toStdString());
        combo.SetFontName(step.set);
        EXPECT_EQ(combo.FontName(), step.expected);
        EXPECT_EQ(changes, step.changes);
    }
}

TEST_F(TFontComboBoxTest, StartUpFamilyIsTheOneArialIsDrawnIn)
{
    EXPECT_EQ(TFontComboBox::resolveFamily(QStringLiteral("Arial")), sans);
    // A family that is installed comes back in the caller's own spelling, not in that of the list.
    EXPECT_EQ(TFontComboBox::resolveFamily(QStringLiteral("liberation serif")),
              QStringLiteral("liberation serif"));
    combo.SetFontName(TFontComboBox::resolveFamily(QStringLiteral("Arial")));
    EXPECT_EQ(combo.FontName(), sans);
}

TEST_F(TFontComboBoxTest, RebuildKeepsTheSelectionByName)
{
    const QString extraFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!QFile::exists(extraFile))
        GTEST_SKIP() << "no DejaVu Sans to install";

    combo.SetFontName(sans);
    // The return value is an id, or -1 when the file cannot be loaded. No event loop runs before
    // the checks below, so the list must be rebuilt during this call.
    const int extraFont = QFontDatabase::addApplicationFont(extraFile);
    ASSERT_GE(extraFont, 0);
    const QString extra = QFontDatabase::applicationFontFamilies(extraFont).value(0);
    EXPECT_GE(combo.findText(extra), 0);
    EXPECT_EQ(combo.FontName(), sans);
    // Still the one change from SetFontName: refilling the rows must not report when the name
    // survives.
    EXPECT_EQ(changes, 1);

    combo.SetFontName(extra);
    EXPECT_EQ(changes, 2);
    // Taking away the selected family leaves no row to keep, so the selection empties and that
    // counts as the third change.
    QFontDatabase::removeApplicationFont(extraFont);
    EXPECT_LT(combo.findText(extra), 0);
    EXPECT_EQ(combo.FontName(), QString());
    EXPECT_EQ(changes, 3);
}

TEST_F(TFontComboBoxTest, RowShowsTheMarkThenTheNameInItsFamily)
{
    EXPECT_EQ(combo.view()->sizeHintForRow(0), QFontMetrics(combo.font()).height() + 1);

    const int row = combo.findText(sans);
    // The image starts with undefined pixels, so the gap can be blank only if DrawItem first fills
    // the row with the white brush.
    QImage image(153, 19, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    combo.DrawItem(painter, row, image.rect(), false);
    painter.end();

    // Columns with ink: the mark from 2 on, nothing in the gap, the name from 26 on.
    auto inkInColumns = [&](int from, int to) {
        // The end column is excluded, so the ranges 0-2, 2-22, 22-26 and 26-40 meet without
        // overlapping.
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    EXPECT_FALSE(inkInColumns(0, 2));
    EXPECT_TRUE(inkInColumns(2, 22));
    EXPECT_FALSE(inkInColumns(22, 26));
    EXPECT_TRUE(inkInColumns(26, 40));
}

TEST_F(TFontComboBoxTest, TheDroppedListShowsTheWidestNameWhole)
{
    combo.resize(153, 27);
    combo.show();
    combo.showPopup();
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i) {
        QFont face = combo.font();
        face.setFamilies({combo.itemText(i)});
        widest = std::max(widest, QFontMetrics(face).horizontalAdvance(combo.itemText(i)));
    }
    // Names start at column 26. Unless the widest one overruns the 153 pixels, the next check
    // would pass with a list that never widened.
    ASSERT_GT(widest + 26, 153) << "a name wider than the closed box";
    EXPECT_GE(combo.view()->viewport()->width(), widest + 26);
    combo.hidePopup();
}

TEST_F(TFontComboBoxTest, TypingTheFirstLettersOfANameSelectsIt)
{
    combo.show();
    combo.setFocus();
    for (const char* typed : {"liberation se", "Liberation M"}) {
        SCOPED_TRACE(typed);
        QTest::qWait(500); // a new search, not the last one's continuation
        QTest::keyClicks(&combo, QString::fromLatin1(typed));
        EXPECT_TRUE(combo.FontName().startsWith(QString::fromLatin1(typed), Qt::CaseInsensitive))
            << combo.FontName().toStdString();
    }
    // Each letter that selects another row is a change: Mono, Sans, Serif, then Mono again.
    EXPECT_EQ(changes, 4);
}

} // namespace
} // namespace quoralis
