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

struct Lookup
{
    const char *path;
    bool refused; // FindElement throws
};

class ElementIndexTest : public testing::TestWithParam<Lookup>
{
};

// The index must answer exactly as FindElement: the same node, the same
// elements created for a missing piece, the same refusal of a bad path,
// even after a lookup that appended an element to a section it holds.
TEST_P(ElementIndexTest, FindsWhatFindElementFinds)
{
    SkinDocument indexed;
    SkinDocument searched;
    ASSERT_TRUE(indexed.loadFromText(kSkin, nullptr));
    ASSERT_TRUE(searched.loadFromText(kSkin, nullptr));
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

INSTANTIATE_TEST_SUITE_P(Paths, ElementIndexTest,
                         testing::Values(Lookup{"SCREENS_MAIN_BUTTONS_BUTTON1", false},
                                         Lookup{"screens_main_buttons_button2", false},
                                         Lookup{"SCREENS_MAIN_BUTTONS_BUTTON2_X", false},
                                         Lookup{"SCREENS_MAIN_BUTTONS_BUTTON3", false},
                                         Lookup{"SCREENS_MAIN_LABELS_LABEL1", false},
                                         Lookup{"SCREENS__MAIN", true},
                                         Lookup{"SCREENS_MAIN_1X", true}));

} // namespace
