/*
 * Checks what assistive software learns about the skin objects by asking QAccessible for each
 * widget's interface. One test compares the role of every kind of object, the other the name given
 * for a button's caption.
 */
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/tcs_shape.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

// A class of the test's own: objects of a class derived from ours are
// answered at the first of our classes in their chain.
class DerivedButton : public TCSButton
{
public:
    using TCSButton::TCSButton;
};

TEST(ObjectAccessibility, EveryObjectHasTheRoleOfWhatItIs)
{
    // The area is the parent of all the objects below and deletes them when the test ends.
    QWidget area;
    const struct
    {
        QWidget *object;
        QAccessible::Role role;
    } cases[] = {
        {new TCSButton(&area), QAccessible::Button},
        {new DerivedButton(&area), QAccessible::Button},
        {new TCSLabel(&area), QAccessible::StaticText},
        {new TCSLabel2(&area), QAccessible::StaticText},
        {new TCSIcon(&area), QAccessible::Graphic},
        {new TCSShape(&area), QAccessible::Border},
        {new TCSMenu(&area), QAccessible::Grouping},
    };
    for (const auto &c : cases) {
        // QAccessible keeps and owns the interface, so it is not deleted here.
        QAccessibleInterface *object = QAccessible::queryAccessibleInterface(c.object);
        ASSERT_NE(object, nullptr) << c.object->metaObject()->className();
        EXPECT_EQ(object->role(), c.role) << c.object->metaObject()->className();
        EXPECT_EQ(object->object(), c.object);
    }
}

TEST(ObjectAccessibility, ACaptionIsNamedByItsText)
{
    TCSButton button;
    button.setButtonText(QStringLiteral("PLAY"));
    // The question goes to the caption label inside the button, not to the button itself.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button.Label1)->text(QAccessible::Name), QStringLiteral("PLAY"));
    // A name given on purpose still wins.
    button.Label1->setAccessibleName(QStringLiteral("Play button caption"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button.Label1)->text(QAccessible::Name),
              QStringLiteral("Play button caption"));
}

} // namespace
