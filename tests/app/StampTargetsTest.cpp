/*
 * Checks how a list of photo paths and one output argument turn into a plan of stamp paths. A plan
 * carries its own problem, which refuses the whole batch, and each target carries another, which
 * fails that photo alone. The fixture builds real folders in a temporary directory, because the
 * answers depend on what already exists on disk.
 */
#include "app/StampTargets.h"

#include "tests/support/TestData.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

class StampTargetsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const QString& name) const { return folder.filePath(name); }

    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath("out"));
        ASSERT_TRUE(QDir(folder.path()).mkpath("one"));
        ASSERT_TRUE(QDir(folder.path()).mkpath("two"));
        // This is the very path that one/taken.jpg maps to in the folder out, so that photo meets
        // an existing file.
        writeFile(path("out/taken-stamp.jpg"), "old");
    }
};

TEST_F(StampTargetsTest, WhereEachStampGoes)
{
    // An empty output puts the stamp beside its photo. Only the last suffix is dropped, so
    // holiday.2023.heic gives holiday.2023-stamp.jpg.
    const struct {
        QStringList photos;
        QString output;
        QStringList stamps;
    } cases[] = {
        {{path("one/a.jpg")}, {}, {path("one/a-stamp.jpg")}},
        {{"holiday.2023.heic"}, {}, {"holiday.2023-stamp.jpg"}},
        {{path("one/a.jpg"), path("two/b.png")},
         path("out"),
         {path("out/a-stamp.jpg"), path("out/b-stamp.jpg")}},
        {{path("one/a.jpg")}, path("out"), {path("out/a-stamp.jpg")}},
        {{path("one/a.jpg")}, path("mine.png"), {path("mine.png")}},
    };
    for (const auto& c : cases) {
        const StampTargets::Plan plan = StampTargets::plan(c.photos, c.output, false);
        ASSERT_EQ(plan.problem, QString()) << c.output.toStdString();
        QStringList stamps;
        for (const StampTarget& target : plan.targets) {
            stamps << target.stamp;
            EXPECT_EQ(target.problem, QString()) << target.photo.toStdString();
        }
        EXPECT_EQ(stamps, c.stamps);
    }
}

TEST_F(StampTargetsTest, AnOutputThatCannotServeIsRefusedWhole)
{
    // Two photos cannot share one output file, so the output has to be a folder here.
    EXPECT_TRUE(StampTargets::plan({"a.jpg", "b.jpg"}, path("file.jpg"), false)
                    .problem.contains("existing folder"));
    // The trailing slash asks for a folder; without one, mine.png above is accepted though it does
    // not exist either.
    EXPECT_TRUE(
        StampTargets::plan({"a.jpg"}, path("missing/"), false).problem.contains("does not exist"));
}

// A stamp never lands on a file unasked, on a photo of the batch, or on another photo's stamp.
TEST_F(StampTargetsTest, PhotosThatWouldReplaceAFileFail)
{
    const QStringList photos = {path("one/taken.jpg"), path("one/a.jpg"), path("two/a.jpg"),
                                path("one/a-stamp.jpg")};
    for (bool overwrite : {false, true}) {
        const StampTargets::Plan intoFolder = StampTargets::plan(photos, path("out"), overwrite);
        EXPECT_EQ(intoFolder.targets[0].problem.contains("--overwrite"), !overwrite);
        EXPECT_EQ(intoFolder.targets[1].problem, QString());
        // Overwriting does not lift this: both a.jpg photos map to out/a-stamp.jpg, and the
        // earlier one keeps it.
        EXPECT_TRUE(intoFolder.targets[2].problem.contains("already the stamp of " + photos[1]));
        EXPECT_EQ(intoFolder.targets[3].problem, QString());

        const StampTargets::Plan beside = StampTargets::plan(photos, {}, overwrite);
        // Beside its photo, one/a.jpg would be stamped to one/a-stamp.jpg, which is photos[3].
        EXPECT_TRUE(beside.targets[1].problem.contains("one of the photos"));
    }
}

} // namespace
} // namespace quoralis::test
