#include "tests/glimmerstrand_cli/tool_fixture.h"
#include "tests/support/files.h"

using testing::ElementsAre;

namespace {

using CliSettingsFile = ToolTest;

TEST_F(CliSettingsFile, EachBlockIsAPassAndValuesCarryOver)
{
    writeSettings("<first><iterations>2</iterations><quality>High</quality>"
                  "<log_csv>A.csv</log_csv></first>"
                  "<second><quality>low</quality></second>"
                  "<empty/>"
                  "<last><iterations>1</iterations><log_csv/></last>");

    const Outcome outcome = run({"-xml", "runs.xml"});

    EXPECT_THAT(outcome.values("-iteration"), ElementsAre("1", "2", "1", "2", "1", "2", "1"));
    EXPECT_THAT(outcome.values("-shaders_quality"), ElementsAre("2", "2", "0", "0", "0", "0", "0"));
    EXPECT_THAT(outcome.values("-log_frames"),
                ElementsAre("A.csv", "A.csv", "A.csv", "A.csv", "A.csv", "A.csv", ""));
    EXPECT_EQ(outcome.output + outcome.errors, "");
    EXPECT_EQ(outcome.status, 0);
}

TEST_F(CliSettingsFile, TheCommandLineWinsAndThenTheFirstElement)
{
    writeSettings("<a><dof>1</dof><MODE>Scene 3</MODE><sound>1</sound><sound>0</sound></a>"
                  "<b><dof>2</dof><SOUND>0</SOUND><xml>other.xml</xml><mode>frame 4</mode></b>");

    EXPECT_THAT(run({"-dof", "0", "-xml", "runs.xml"}).lines(),
                ElementsAre("-log_step 0.000000 -mode 0 -scene 3 -iteration 1 -sound 1 -dof 0",
                            "-log_step 0.000000 -mode 0 -frame 4 -iteration 1 -sound 1 -dof 0"));
}

TEST_F(CliSettingsFile, AModeTextHoldsTheModeAndItsNumber)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"Scenes 12 more", "-scene 12 "},
        {"\n  scene\t\n+2\n", "-scene 2 "},
        {"frame -2", "-frame -2 "},
        {"frame 007", "-frame 7 "},
        {"frame 0x10", "-frame 0 "},
        {"frame12", "-frame 0 "},
        {"fram", "-frame 0 "},
        {"frame" + QByteArray(5000, 'e') + " 5", "-frame 5 "},
        {"frame 4294967297", "-frame 2147483647 "},
        {"fra", ""},
        {"benchmark 3", ""},
        {"", ""},
    };
    for (const auto &[text, piece] : cases) {
        writeSettings("<a><mode>" + text + "</mode></a>");
        EXPECT_THAT(run({"-xml", "runs.xml"}).lines(),
                    ElementsAre("-log_step 0.000000 -mode 0 " + piece + "-iteration 1"))
            << text.left(40).constData();
    }
}

TEST_F(CliSettingsFile, TheFirstPathThatIsNotEmptyNamesTheFile)
{
    writeSettings("<a><dof>1</dof></a>");
    const std::pair<QStringList, QString> cases[] = {
        {{"--xml", "runs.xml"}, "1"},
        {{"-xml", "", "-xml", "runs.xml", "-xml", "missing.xml"}, "1"},
        {{"-api", "-xml", "runs.xml"}, "1"},
        {{"-XML", "runs.xml", "-xmlfile", "runs.xml", "xml", "runs.xml"}, ""},
        {{"-xml", ""}, ""},
        {{"runs.xml", "-xml"}, ""},
    };
    for (const auto &[arguments, dof] : cases) {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        const Outcome outcome = run(arguments);
        EXPECT_THAT(outcome.values("-dof"), ElementsAre(dof));
        EXPECT_EQ(outcome.output + outcome.errors, "");
        EXPECT_EQ(outcome.status, 0);
    }
}

TEST_F(CliSettingsFile, AnUnusableFileGivesOnePassAndAFailure)
{
    const QByteArray blocks = "\n<a><dof>1</dof></a>\n<b/>\n";
    writeFile(path("empty.xml"), "");
    writeFile(path("malformed.xml"), "<glimmerstrand>" + blocks + "<c></d>\n</glimmerstrand>");
    writeFile(path("twice.xml"), "<glimmerstrand>" + blocks + "</glimmerstrand>\n<glimmerstrand/>");
    writeFile(path("trailing.xml"), "<glimmerstrand>" + blocks + "</glimmerstrand>\r\n\r\n end\n");
    writeFile(path("capital.xml"), "<Glimmerstrand>" + blocks + "</Glimmerstrand>");
    const std::pair<QString, QString> cases[] = {
        {"missing%s.xml", "missing%s.xml: No such file or directory\n"},
        {"tool", "tool: Is a directory\n"},
        {"empty.xml", "empty.xml: No document element found at line 1\n"},
        {"malformed.xml", "malformed.xml: Start-end tags mismatch at line 4\n"},
        {"twice.xml", "twice.xml: Second root element at line 5\n"},
        {"trailing.xml", "trailing.xml: Text outside the root element at line 6\n"},
        {"capital.xml", ""},
    };
    for (const auto &[file, reason] : cases) {
        SCOPED_TRACE(qPrintable(file));
        const Outcome outcome = run({"-xml", file, "-sound", "0"});
        EXPECT_EQ(outcome.output, reason + "Incorrect XML file format!\n");
        EXPECT_THAT(outcome.lines(),
                    ElementsAre("-log_step 0.000000 -mode 0 -iteration 1 -sound 0"));
        EXPECT_EQ(outcome.status, 1);
    }
}

TEST_F(CliSettingsFile, ARootWithoutBlocksGivesOnePass)
{
    writeSettings("<!-- <a/> --><?b c?> text");

    const Outcome outcome = run({"-xml", "runs.xml", "-dof", "1"});

    EXPECT_THAT(outcome.values("-dof"), ElementsAre("1"));
    EXPECT_EQ(outcome.output + outcome.errors, "");
    EXPECT_EQ(outcome.status, 0);
}

TEST_F(CliSettingsFile, AVanishedFileEndsTheSeriesAfterThatPass)
{
    writeSettings("<a><dof>1</dof></a><b><dof>2</dof></b><c><dof>3</dof></c>");
    letEngine("rm -f runs.xml");

    const Outcome outcome = run({"-xml", "runs.xml"});

    EXPECT_THAT(outcome.values("-dof"), ElementsAre("1", "1"));
    EXPECT_EQ(outcome.output, "runs.xml: No such file or directory\nIncorrect XML file format!\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST_F(CliSettingsFile, EachPassSeesTheFileAsItIsThen)
{
    letEngine("cp edited.xml runs.xml");
    const auto depthsAfterEditing = [this](const QByteArray &blocks) {
        writeFile(path("edited.xml"), "<glimmerstrand>" + blocks + "</glimmerstrand>");
        writeSettings("<a><dof>1</dof></a><b><dof>2</dof></b>");
        return run({"-xml", "runs.xml"}).values("-dof");
    };

    EXPECT_THAT(depthsAfterEditing("<a/><b><dof>5</dof></b><c><dof>6</dof></c>"),
                ElementsAre("1", "5", "6"));
    EXPECT_THAT(depthsAfterEditing("<a><dof>7</dof></a>"), ElementsAre("1", "1"));
}

} // namespace
