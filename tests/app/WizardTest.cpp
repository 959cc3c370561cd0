/*
 * Walks the wizard forwards and backwards through its three steps and checks what each move shows,
 * keeps or resets. The tests compare the names of the visible components with one list per step,
 * then read the stamp kind, caption margins and preview picture from the form. Going back to step
 * 0 is the turning point: it drops the kind and the working images, while the caption text stays.
 */
#include "platform/TLabel.h"
#include "tests/app/FormFixture.h"

namespace quoralis::test {
namespace {

using WizardTest = FormFixture;

// The lists are sorted before each comparison, so their order here is free.
const QStringList stepZero{"Shape1",      "imgTop",    "text1",       "ImageChoose", "ImageHelp",
                           "btnBackGray", "ImageNext", "ImageCancel", "btnBottomOff"};
// dot2 stands for the white border, the kind a fresh step 1 starts with; the bleed kind shows dot1
// in its place.
const QStringList stepOne{"Shape1",      "imgTop",    "text2",        "bleedRb",
                          "BorderRb",    "dot2",      "ImageBack",    "ImageNext",
                          "ImageCancel", "ImageHelp", "btnBottomOff", "Image2"};
const QStringList stepTwo{"Shape1",     "imgTop", "ImageBack",   "ImageCancel", "ImageHelp",
                          "Image2",     "text3",  "imgSize",     "imgColor",    "imgCaption",
                          "imgFont",    "Edit1",  "editBorder",  "ComboBox1",   "ColorBox1",
                          "ScrollBar1", "Label1", "ImageBottom", "btnNextGray", "ImagePrint"};

TEST_F(WizardTest, EachStepShowsExactlyItsComponents)
{
    next();
    EXPECT_EQ(form->WizardStep, 1);
    EXPECT_EQ(seen(), sorted(stepOne));
    EXPECT_EQ(form->stampKind(), StampKind::WhiteBorder);
    EXPECT_EQ(form->CaptionMarginX, 9);
    EXPECT_EQ(form->CaptionMarginY, 6);

    next();
    EXPECT_EQ(form->WizardStep, 2);
    EXPECT_EQ(seen(), sorted(stepTwo));

    back();
    EXPECT_EQ(form->WizardStep, 1);
    EXPECT_EQ(seen(), sorted(stepOne));

    back();
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_EQ(seen(), sorted(stepZero));
    // No kind is set at step 0, which is why the next visit to step 1 starts from the white border
    // again.
    EXPECT_EQ(form->stampKind(), std::nullopt);
}

TEST_F(WizardTest, TheChosenKindSurvivesStepTwoButNotStepZero)
{
    next();
    form->bleedRbClick();
    EXPECT_EQ(form->stampKind(), StampKind::Bleed);
    EXPECT_EQ(form->CaptionMarginX, 3);
    EXPECT_EQ(form->CaptionMarginY, 1);
    // Kept as an object of its own, to be compared with the picture shown after the trip to step 2
    // and back.
    const TBitmap bleedPreview = form->Image2->picture();
    next();
    back();
    QStringList withBleedDot = stepOne;
    withBleedDot.replace(withBleedDot.indexOf("dot2"), "dot1");
    EXPECT_EQ(seen(), sorted(withBleedDot));
    EXPECT_EQ(form->Image2->picture(), bleedPreview);

    back();
    next();
    EXPECT_EQ(form->stampKind(), StampKind::WhiteBorder);
}

TEST_F(WizardTest, SwitchingKindsRecomposesThePreview)
{
    next();
    const TBitmap whiteBorder = form->Image2->picture();
    form->bleedRbClick();
    const TBitmap bleed = form->Image2->picture();
    EXPECT_NE(bleed, whiteBorder);
    EXPECT_EQ(bleed.pixel(0, 0), makeColor(50, 59, 58));
    // Switching back must give the first picture exactly, so a composition may not build on what
    // the previous kind left behind.
    form->BorderRbClick();
    EXPECT_EQ(form->Image2->picture(), whiteBorder);
    form->bleedRbClick();
    EXPECT_EQ(form->Image2->picture(), bleed);
}

TEST_F(WizardTest, NextWithoutAPictureShowsTheFrameAroundABlankInset)
{
    next();
    const TBitmap& preview = form->Image2->picture();
    EXPECT_EQ(preview.pixel(0, 0), makeColor(49, 57, 57));
    // These are opposite corners of the inset: with its first pixel at (18, 18), a 544 by 295
    // picture ends at 18 + 544 - 1 = 561 and 18 + 295 - 1 = 312.
    EXPECT_EQ(preview.pixel(18, 18), clWhite);
    EXPECT_EQ(preview.pixel(561, 312), clWhite);
}

TEST_F(WizardTest, BackToStepZeroClearsTheWorkingImagesAndKeepsTheCaption)
{
    // A single black pixel in each working image makes them differ from blank ones, so the
    // comparisons below fail if Back leaves either image as it was.
    form->Image->Bitmap().setPixel(0, 0, clBlack);
    form->ImageBorder->Bitmap().setPixel(5, 5, clBlack);
    next();
    next();
    form->Edit1->SetText(QStringLiteral("HELLO"));
    back();
    back();
    EXPECT_EQ(form->Image->picture(), TBitmap(544, 295));
    EXPECT_EQ(form->ImageBorder->picture(), TBitmap(580, 330));
    EXPECT_EQ(form->Image2->picture(), TBitmap(580, 330));
    // A further Back at step 0, as after a save, changes nothing more.
    back();
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_EQ(seen(), sorted(stepZero));
    // The caption lives on while its label is hidden, and the label shows it again at step 2.
    EXPECT_EQ(form->caption().text, QStringLiteral("HELLO"));
    next();
    next();
    EXPECT_TRUE(form->Label1->Visible());
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("HELLO"));
}

} // namespace
} // namespace quoralis::test
