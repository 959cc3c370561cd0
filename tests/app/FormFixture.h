#pragma once

#include "app/TForm1.h"
#include "platform/TEdit.h"
#include "platform/TImage.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestData.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace quoralis::test {

// A main window on the offscreen platform with stand-in desktop services.
class FormFixture : public ::testing::Test {
protected:
    FakeServices fake;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(fake.services);

    // The names of the components a user can see: shown, and inside the window's outline.
    QStringList seen() const
    {
        QStringList names;
        for (QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(form.get()) && form->windowRgn().intersects(child->geometry()))
                names << child->objectName();
        }
        names.sort();
        return names;
    }

    static QStringList sorted(QStringList names)
    {
        names.sort();
        return names;
    }

    // Whether a visible button shows the picture of the given holder.
    static bool shows(const TImage* button, const TImage* holder)
    {
        return button->picture() == holder->picture();
    }

    // Waits until the picture being loaded is fitted, or its failure shown.
    void waitForLoad()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->loading(); }, 20000));
    }

    void next() { form->ImageNextClick(); }
    void back() { form->ImageBackClick(); }
};

} // namespace quoralis::test
