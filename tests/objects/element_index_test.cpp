#include "document/element_path.h"
#include "document/skin_error.h"
#include "document/skin_document.h"
#include "objects/element_index.h"

#include <gtest/gtest.h>

namespace {

// Two names repeated, a processing instruction that shares a name with an
// element (pugixml's child lookup finds either), and a lower-case element no
// path reaches.
const QByteArray kSkin = "<SKIN><SCREENS><MAIN><BUTTONS>"
                         "<BUTTON1><X>1</X></BUTTON1><?BUTTON2 pi?><BUTTON2><X>2</X></BUTTON2>"
                         "<BUTTON1><X>3</X></BUTTON1><button3/>"
                         "</BUTTONS></MAIN></SCREENS></SKIN>";

// The same section made wide enough to be indexed by name.
QByteArray wideSkin()
{
    QByteArray padding;
    for (int i = 0; i < 40; ++i)
        padding += "<PAD" + QByteArray::number(i) + "/>";
    QByteArray skin = kSkin;
    return skin.replace("<button3/>", "<button3/>" + padding);
}

struct Lookup
{
    const char *path;
    bool refused; // FindElement throws
};

class ElementIndexTest : public testing::TestWithParam<Lookup>
{
protected:
    void expectSameAsFindElement(const QByteArray &skin);
};

// The index must answer exactly as FindElement: the same node, the same
// elements created for a missing piece, the same refusal of a bad path,
// even after a lookup that appended an element to a section it holds.
void ElementIndexTest::expectSameAsFindElement(const QByteArray &skin)
{
    SkinDocument indexed;
    SkinDocument searched;
    ASSERT_TRUE(indexed.loadFromText(skin, nullptr));
    ASSERT_TRUE(searched.loadFromText(skin, nullptr));
    ElementIndex index(indexed);
    const QString path = QString::fromLatin1(GetParam().path);
    for (int round = 0; round < 2; ++round) {
        if (GetParam().refused) {
            EXPECT_THROW(index.find(path), SkinError);
            EXPECT_THROW(FindElement(searched, path), SkinError);
        } else {
            const pugi::xml_node found = index.find(path);
            const pugi::xml_node expected = FindElement(searched, path);
            EXPECT_STREQ(found.name(), expected.name());
            EXPECT_EQ(found.offset_debug(), expected.offset_debug());
            EXPECT_EQ(SerializedXml(found), SerializedXml(expected));
        }
        EXPECT_EQ(indexed.toBytes(), searched.toBytes()) << "round " << round;
    }
}

// Narrow sections are searched, wide ones indexed: both ways must agree.
TEST_P(ElementIndexTest, FindsWhatFindElementFinds)
{
    for (const QByteArray &skin : {kSkin, wideSkin()}) {
        SCOPED_TRACE(skin.size() == kSkin.size() ? "narrow section" : "wide section");
        expectSameAsFindElement(skin);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ElementIndexTest,
                         testing::Values(Lookup{"SCREENS_MAIN_BUTTONS_BUTTON1", false},
                                         Lookup{"screens_main_buttons_button2", false},
                                         Lookup{"SCREENS_MAIN_BUTTONS_BUTTON2_X", false},
                                         Lookup{"SCREENS_MAIN_BUTTONS_BUTTON3", false},
                                         Lookup{"SCREENS_MAIN_LABELS_LABEL1", false},
                                         Lookup{"SCREENS__MAIN", true},
                                         Lookup{"SCREENS_MAIN_1X", true}));

} // namespace
