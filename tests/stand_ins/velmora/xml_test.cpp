/*
 * Writes small XML documents to the home folder, loads them with Velmora's Xml and checks the
 * element tree and the text it reports.
 */
#include "stand_ins/velmora/xml.h"
#include "tests/support/files.h"

#include <QDir>

#include <gtest/gtest.h>

using Velmora::Xml;

namespace {

Velmora::Ptr<Xml> load(const QByteArray &content)
{
    const QString path = QDir::home().filePath("document.xml");
    writeFile(path, content);
    const auto root = Xml::create();
    EXPECT_TRUE(root->load(qPrintable(path))) << content.constData();
    return root;
}

TEST(VelmoraXml, OnlyElementsAreChildrenAndTheyOutliveTheRoot)
{
    auto root = load("<?xml version='1.0'?><!-- a --><r>text<?b c?><x/><!-- d --><y><z/></y></r>");
    EXPECT_STREQ(root->name(), "r");
    ASSERT_EQ(root->child_count(), 2);

    // Holding a child must keep its own children alive after the last pointer to the root is gone.
    const auto second = root->child(1);
    root.reset();
    EXPECT_STREQ(second->child(0)->name(), "z");
}

TEST(VelmoraXml, TextIsWholeAndTrimmed)
{
    // Text inside a child element is left out, and the pieces around it are joined. Only the ends
    // are trimmed, so inner spaces stay.
    const std::pair<QByteArray, const char *> cases[] = {
        {"\r\n\t a  b \n", "a  b"},
        {"  ", ""},
        {"a<!-- b --> <?c d?>e<f>g</f>h", "a eh"},
        {"&lt;&amp;&#xE9;<![CDATA[<&>]]>", "<&\xC3\xA9<&>"},
    };
    for (const auto &[content, text] : cases)
        EXPECT_STREQ(load("<r>" + content + "</r>")->text(), text);
}

} // namespace
