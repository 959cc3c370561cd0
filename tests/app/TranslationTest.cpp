#include "app/TForm1.h"
#include "platform/TEdit.h"
#include "platform/TFileDialog.h"
#include "platform/TFontComboBox.h"
#include "tests/support/FakeServices.h"
#include "translations/ProgramLanguage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTranslator>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// The pseudo-language marks every translated text with this letter.
const QChar Marker(0x0416); // Cyrillic capital Zhe

// In the pseudo-language (every text lengthened and marked), the window shows no text in
// English: the names and descriptions screen readers read, the labels' and buttons' texts, the
// tooltips, the colour list's rows and the dialogs' titles and filters are all translated.
class PseudoLanguageTest : public ::testing::Test {
protected:
    QTranslator pseudo;

    void SetUp() override
    {
        ASSERT_TRUE(pseudo.load(QStringLiteral(QUORALIS_PSEUDO_CATALOGUE)));
        QCoreApplication::installTranslator(&pseudo);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&pseudo); }
};

TEST_F(PseudoLanguageTest, NoTextOfTheWindowIsLeftInEnglish)
{
    FakeServices fake;
    TForm1 form(fake.services);
    // The product's name and the names of fonts are the same in every language.
    const auto kept = [&](QWidget* widget, const QString& text) {
        return text == QLatin1String("Quoralis") || widget == static_cast<QWidget*>(form.ComboBox1);
    };
    QStringList english;
    const auto check = [&](QWidget* widget, const QString& what, const QString& text) {
        if (!text.trimmed().isEmpty() && !text.contains(Marker) && !kept(widget, text))
            english << QStringLiteral("%1 %2: %3").arg(widget->objectName(), what, text);
    };
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    widgets.prepend(&form);
    for (QWidget* widget : std::as_const(widgets)) {
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
            check(widget, QStringLiteral("name"), accessible->text(QAccessible::Name));
            check(widget, QStringLiteral("description"),
                  accessible->text(QAccessible::Description));
        }
        check(widget, QStringLiteral("tooltip"), widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            check(widget, QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            check(widget, QStringLiteral("text"), button->text());
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                check(widget, QStringLiteral("row"), list->itemText(i));
                check(widget, QStringLiteral("row's name"),
                      list->itemData(i, Qt::AccessibleTextRole).toString());
            }
        }
    }
    for (const TFileDialog* dialog : {&form.OpenPictureDialog1, &form.SavePictureDialog1}) {
        check(&form, QStringLiteral("dialog title"), dialog->Title);
        const QStringList parts = dialog->Filter.split(QLatin1Char('|'));
        for (qsizetype i = 0; i < parts.size(); i += 2)
            check(&form, QStringLiteral("dialog filter"), parts[i]);
    }
    EXPECT_TRUE(english.isEmpty()) << english.join(QLatin1Char('\n')).toStdString();
}

// The caption the window starts with is whole in every language: nothing of it is left off.
TEST(TranslatedWindowTest, EachLanguagesFirstCaptionFitsTheStamp)
{
    for (const QString& language : ProgramLanguage::translated()) {
        ASSERT_EQ(ProgramLanguage::install({language}), language);
        FakeServices fake;
        TForm1 form(fake.services);
        form.ImageNextClick();
        form.ImageNextClick();
        EXPECT_EQ(form.caption().text, form.Edit1->Text()) << language.toStdString();
        EXPECT_TRUE(form.captionNote->isHidden()) << language.toStdString();
    }
    ProgramLanguage::install(QStringList());
}

} // namespace
} // namespace quoralis::test
