/*
 * Sends keys, presses, drags and a render to a slider with small synthetic pictures, and checks
 * its value, geometry and reports. The fixture's OnChange handler appends the current value to a
 * list, and startAt sets a value and then empties that list, so a test sees just the reports its
 * own input caused. Positions are taken from thumbRect and rulerRect after the value is set,
 * because the thumb moves with the value. Values run from 5 at the bottom to 50 at the top.
 */
#include "platform/TRxSlider.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace quoralis {
namespace {

const QColor paper(250, 250, 240); // the pictures' background, made transparent

// Pictures of the artwork's sizes: a dark ball and a black bar, each on paper.
QImage thumbPicture()
{
    // The 15-pixel ball leaves a one-pixel rim of paper, so the corners must turn transparent
    // while the centre stays dark.
    QImage picture(17, 17, QImage::Format_RGB32);
    picture.fill(paper);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 60, 40));
    painter.drawEllipse(QRect(1, 1, 15, 15));
    return picture;
}

QImage rulerPicture()
{
    QImage picture(8, 134, QImage::Format_RGB32);
    picture.fill(paper);
    // The bar fills columns 2 to 5, leaving two columns of paper on either side. The temporary
    // painter ends with this statement, before the picture is returned.
    QPainter(&picture).fillRect(QRect(2, 2, 4, 130), Qt::black);
    return picture;
}

// The size slider as the window sets it up, recording every value it reports.
class TRxSliderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The columns pressed in the ruler test depend on this width of 25.
        slider.setGeometry(0, 0, 25, 152);
        slider.SetPictures(thumbPicture(), rulerPicture());
        slider.show();
        slider.OnChange = [this](QWidget*) { reported.push_back(slider.Value()); };
    }

    // The value is set before the list is cleared, so the report of the starting value itself is
    // dropped. Values out of range are allowed here and end up clamped.
    void startAt(int value)
    {
        slider.SetValue(value);
        reported.clear();
    }

    TRxSlider slider{nullptr, QStringLiteral("ScrollBar1")};
    std::vector<int> reported;
};

TEST_F(TRxSliderTest, KeysStepAndJumpAndReportOnlyChanges)
{
    struct Case {
        int start;
        int key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // Where expected equals start, the key must do nothing and report nothing: at the ends of the
    // range, or with a modifier held.
    const Case cases[] = {
        {16, Qt::Key_Up, Qt::NoModifier, 17},     {16, Qt::Key_Down, Qt::NoModifier, 15},
        {16, Qt::Key_Home, Qt::NoModifier, 5},    {16, Qt::Key_End, Qt::NoModifier, 50},
        {50, Qt::Key_End, Qt::NoModifier, 50},    {50, Qt::Key_Up, Qt::NoModifier, 50},
        {5, Qt::Key_Down, Qt::NoModifier, 5},     {16, Qt::Key_Up, Qt::ControlModifier, 16},
        {16, Qt::Key_End, Qt::ShiftModifier, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " key " << c.key);
        startAt(c.start);
        QTest::keyClick(&slider, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(slider.Value(), c.expected);
        EXPECT_EQ(reported.size(), c.expected == c.start ? 0u : 1u);
    }

    // End twice: one change.
    startAt(16);
    QTest::keyClick(&slider, Qt::Key_End);
    QTest::keyClick(&slider, Qt::Key_End);
    EXPECT_EQ(reported, std::vector<int>{50});
}

TEST_F(TRxSliderTest, ValueIsClampedAndMaxIsAtTheTop)
{
    startAt(100);
    EXPECT_EQ(slider.Value(), 50);
    // Values grow upwards while y grows downwards, so the maximum puts the thumb's top edge on the
    // ruler's top edge.
    EXPECT_EQ(slider.thumbRect().top(), slider.rulerRect().top());
    startAt(-3);
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_EQ(slider.thumbRect().bottom(), slider.rulerRect().bottom());
}

TEST_F(TRxSliderTest, PressOnTheRulerStepsOnceTowardsThePointer)
{
    struct Case {
        int x;
        bool above;
        int expected;
    };
    // The ruler spans x 8 to 15; presses count up to 3 pixels beside it.
    const Case cases[] = {
        {11, true, 17}, {5, true, 17}, {18, false, 15}, {4, true, 16}, {19, false, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << (c.above ? " above" : " below"));
        startAt(16);
        const QRect thumb = slider.thumbRect();
        // Twenty pixels clear of the thumb makes this a press on the ruler and not the start of a
        // drag. Columns 5 and 18 are three pixels outside 8 to 15 and count; 4 and 19 are one
        // further and do not.
        const QPoint at(c.x, c.above ? thumb.top() - 20 : thumb.bottom() + 20);
        QTest::mousePress(&slider, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);
        EXPECT_EQ(slider.Value(), c.expected);
        EXPECT_EQ(reported.size(), c.expected == 16 ? 0u : 1u);
    }
    EXPECT_EQ(slider.focusWidget(), &slider); // the window itself is never active offscreen
}

TEST_F(TRxSliderTest, HoldingOnTheRulerRepeatsUntilReleased)
{
    startAt(16);
    // Close to the ruler's top, many steps away from value 16, so the thumb cannot reach the
    // pointer while the button is held.
    const QPoint far(11, slider.rulerRect().top() + 2);
    QTest::mousePress(&slider, Qt::LeftButton, {}, far);
    EXPECT_EQ(slider.Value(), 17);
    QTRY_COMPARE_WITH_TIMEOUT(slider.Value(), 18, 5000);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, far);
    // Read after the release, since the repeat may have stepped beyond 18 by then. The wait that
    // follows would expose a repeat still running.
    const int released = slider.Value();
    QTest::qWait(900);
    EXPECT_EQ(slider.Value(), released);
}

TEST_F(TRxSliderTest, DraggingTheThumbReportsEveryValueOnTheWay)
{
    startAt(5);
    QPoint at = slider.thumbRect().center();
    QTest::mousePress(&slider, Qt::LeftButton, {}, at);
    // One pixel at a time, so no value is jumped over: by the pictures' heights the thumb travels
    // 134 - 17 = 117 pixels for 45 steps, about 2.6 pixels each. The pointer goes on past the
    // ruler's top, where the value must stay at 50 without further reports.
    while (at.y() > 0) {
        at.ry() -= 1;
        QTest::mouseMove(&slider, at);
    }
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);

    std::vector<int> everyValue;
    // Starts at 6 because pressing the thumb at 5 changes nothing. Comparing whole lists also
    // rules out repeats and wrong order.
    for (int value = 6; value <= 50; ++value)
        everyValue.push_back(value);
    EXPECT_EQ(reported, everyValue);
    EXPECT_EQ(slider.thumbRect().top(), slider.rulerRect().top());
}

TEST_F(TRxSliderTest, PicturesBackgroundIsTransparent)
{
    startAt(16);
    QImage image(slider.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // Empty flags leave out the window background, which the default flags would paint over the
    // magenta.
    slider.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect thumb = slider.thumbRect();
    EXPECT_EQ(image.pixelColor(thumb.topLeft()), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(thumb.center()), QColor(40, 60, 40));
    // At value 16 the thumb sits near the bottom, so row 20 shows the ruler alone: paper in its
    // first column, the bar in its fourth.
    EXPECT_EQ(image.pixelColor(slider.rulerRect().left(), 20), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(slider.rulerRect().left() + 3, 20), QColor(Qt::black));
}

} // namespace
} // namespace quoralis
