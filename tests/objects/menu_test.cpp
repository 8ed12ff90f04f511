/*
 * Exercises a button strip on a shown work area, from building its buttons out of the skin
 * document to drags, right-clicks and picture loading. Tests get their strip from makeMenu, which
 * loads a skin into the fixture's document, binds the strip to it by path and routes the strip's
 * mouse handlers into a MouseLog. Mouse actions then go through the fixture's window, and the
 * results are checked in the widgets, the log and the document's XML. Binding has to precede
 * ReadMenu, since the paths and the document are what it reads from.
 */
#include "object_fixture.h"

#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label.h"
#include "objects/tcs_menu.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Both %1 markers are filled by the first arg(), so the opening and closing tags always match; the
// next two calls fill %2 and %3.
QString menuButton(const char *name, int x, int tab)
{
    return QStringLiteral("<%1><X>%2</X><Y>5</Y><WIDTH>50</WIDTH><HEIGHT>30</HEIGHT><TABINDEX>%3</TABINDEX></%1>")
        .arg(QLatin1String(name))
        .arg(x)
        .arg(tab);
}

class MenuTest : public ObjectTest
{
protected:
    // Builds a strip from six child elements, of which NOTE has no position and must yield no
    // button. The TABINDEX values run backwards, 4 down to 0, so tab order cannot be mistaken for
    // document order. With Buttons::WhenShown the strip is returned hidden, leaving the caller to
    // choose what triggers the building.
    TCSMenu *makeMenu(TCSMenu::Buttons buttonsWhen = TCSMenu::Buttons::Now,
                      const QString &firstButton = menuButton("HOME", 0, 4))
    {
        const QString buttons = firstButton + menuButton("MUSIC", 60, 3)
                                + QStringLiteral("<NOTE><LABEL>a</LABEL></NOTE>") + menuButton("RADIO", 120, 2)
                                + menuButton("PHONE", 180, 1) + menuButton("SETUP", 240, 0);
        load(QStringLiteral("<SKIN><SCREENS><MAIN><MENU><X>10</X><Y>250</Y><WIDTH>380</WIDTH><HEIGHT>40</HEIGHT>"
                            "<BUTTONS>%1</BUTTONS></MENU></MAIN></SCREENS></SKIN>")
                 .arg(buttons)
                 .toUtf8()
                 .constData());
        auto *menu = new TCSMenu(area);
        menu->XPath = QStringLiteral("SCREENS_MAIN_MENU");
        menu->ButtonPath = QStringLiteral("SCREENS_MAIN_MENU_BUTTONS");
        menu->XMLDoc = &doc;
        log.attach(menu);
        menu->ReadMenu(buttonsWhen);
        if (buttonsWhen == TCSMenu::Buttons::Now)
            menu->show();
        return menu;
    }
    MouseLog log;
};

TEST_F(MenuTest, OneButtonPerPositionedElementNumberedInDocumentOrder)
{
    TCSMenu *menu = makeMenu();
    EXPECT_EQ(menu->geometry(), QRect(10, 250, 380, 40));
    QStringList names, captions, hints;
    for (TCSButton *button : menu->buttons()) {
        names.append(button->objectName());
        captions.append(button->buttonText());
        hints.append(button->Hint);
        EXPECT_EQ(button->parentWidget(), menu);
        EXPECT_EQ(button->XMLDoc, &doc);
        EXPECT_EQ(button->HelpKeyWord, button->XPath);
    }
    EXPECT_EQ(names, (QStringList{"Screen_1", "Screen_2", "Screen_3", "Screen_4", "Screen_5"}));
    EXPECT_EQ(captions, (QStringList{"HOME", "MUSIC", "RADIO", "PHONE", "SETUP"}));
    EXPECT_EQ(hints, captions);
    // RADIO is third although NOTE stands before it in the XML, so a skipped element takes up no
    // index either.
    EXPECT_EQ(menu->buttons()[2]->geometry(), QRect(120, 5, 50, 30)) << "relative to the strip";
    // The strip keeps its own tab order for its buttons: each TABINDEX was
    // applied, clamped, as its button joined the list.
    QList<int> order;
    for (TCSButton *button : menu->buttons())
        order.append(button->tabOrder());
    // Trace of the insertions: HOME asks for 4 but is alone and gets 0; MUSIC asks for 3 and is
    // clamped to 1; RADIO gets 2. PHONE then goes in at 1 and pushes MUSIC and RADIO back, and
    // SETUP goes in at 0 and pushes all four. That leaves SETUP, HOME, PHONE, MUSIC, RADIO.
    EXPECT_EQ(order, (QList<int>{1, 3, 4, 2, 0}));
}

// A strip that leaves its buttons builds the same ones, shown, when it is
// first shown, or when its buttons are asked for.
TEST_F(MenuTest, LeftButtonsAreBuiltWhenTheStripIsShownOrTheyAreAskedFor)
{
    for (const bool byShowing : {true, false}) {
        TCSMenu *menu = makeMenu(TCSMenu::Buttons::WhenShown);
        EXPECT_TRUE(menu->findChildren<TCSButton *>().isEmpty());
        if (byShowing)
            menu->show();
        // findChildren only looks at what exists, while buttons() itself triggers the building, so
        // the showing case must not use buttons() here or it would prove nothing about show().
        const QList<TCSButton *> built = byShowing ? menu->findChildren<TCSButton *>() : menu->buttons();
        QStringList names;
        for (TCSButton *button : built) {
            names.append(button->objectName());
            // Buttons built by asking are not visible yet because their parent strip is still
            // hidden.
            EXPECT_EQ(button->isVisible(), byShowing);
        }
        EXPECT_EQ(names, (QStringList{"Screen_1", "Screen_2", "Screen_3", "Screen_4", "Screen_5"})) << byShowing;
        // value(2) gives a null pointer when the list is too short, so a failed build shows up as
        // a wrong rectangle, not as a crash.
        EXPECT_EQ(built.value(2) ? built[2]->geometry() : QRect(), QRect(120, 5, 50, 30));
        EXPECT_EQ(menu->buttons(), built) << "built once";
        delete menu;
    }
}

// Left buttons are read as a load reads them: a malformed value is reported,
// never thrown out of the show, the buttons made so far stay, and a property
// the reading adds is no step to undo.
TEST_F(MenuTest, ReadingLeftButtonsReportsMalformedValuesAndRecordsNothing)
{
    TCSMenu *menu = makeMenu(TCSMenu::Buttons::WhenShown,
                             QStringLiteral("<HOME><X>0</X><Y>5</Y><WIDTH>50</WIDTH><HEIGHT>30</HEIGHT><!--FONTNAME-->"
                                            "</HOME><BAD><X>1</X><Y>wide</Y></BAD>"));
    QSignalSpy built(menu, &TCSMenu::leftButtonsBuilt);
    // Recording starts after the skin is loaded, so takeStep() below can only return something
    // that building the buttons recorded.
    doc.setRecording(true);
    menu->show();
    EXPECT_EQ(errors, QStringList{"SCREENS_MAIN_MENU_BUTTONS_BAD: 'wide' is not a valid integer value"});
    // HOME and BAD exist, but MUSIC and the later ones do not: reading stops at the bad value and
    // keeps the button it was working on.
    EXPECT_EQ(menu->findChildren<TCSButton *>().size(), 2);
    // The search text has an opening bracket directly before the name, so the commented-out
    // FONTNAME in the skin does not match it.
    EXPECT_FALSE(xmlOf("SCREENS_MAIN_MENU_BUTTONS_HOME").contains(QStringLiteral("<FONTNAME"))) << "reading adds nothing";
    EXPECT_EQ(doc.takeStep(), nullptr);
    EXPECT_EQ(built.count(), 1);
}

TEST_F(MenuTest, DraggingTheStripWritesItsPositionAndLeavesTheButtonElementsAlone)
{
    TCSMenu *menu = makeMenu();
    const QString buttonsBefore = xmlOf("SCREENS_MAIN_MENU_BUTTONS");
    // The last button ends at 10 + 240 + 50 = 300 in the work area, so x 375 hits the bare strip.
    // Points are given in the area's coordinates because the strip's own move with it during the
    // drag.
    const QPoint beside(375, 265); // right of the last button
    press(area, beside);
    moveTo(area, beside - QPoint(5, 20));
    release(area, beside - QPoint(5, 20));
    EXPECT_EQ(menu->pos(), QPoint(5, 230));
    EXPECT_EQ(textOf("SCREENS_MAIN_MENU_X"), QStringLiteral("5"));
    EXPECT_EQ(textOf("SCREENS_MAIN_MENU_Y"), QStringLiteral("230"));
    EXPECT_EQ(xmlOf("SCREENS_MAIN_MENU_BUTTONS"), buttonsBefore);
    // MUSIC keeps its place of (60, 5) within the strip, which now stands at (5, 230).
    EXPECT_EQ(menu->buttons()[1]->mapTo(area, QPoint(0, 0)), QPoint(65, 235));
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('u'), 1);
}

TEST_F(MenuTest, AMenuButtonReportsThroughTheStripsHandlersAsItself)
{
    TCSMenu *menu = makeMenu();
    TCSButton *music = menu->buttons()[1];
    moveTo(music, QPoint(2, 2));
    log.entries.clear();
    press(music, QPoint(2, 2));
    release(music, QPoint(2, 2));
    ASSERT_EQ(log.count('d'), 1);
    // Only the strip was attached to the log, so an entry naming the button shows that its events
    // pass through the strip's handlers with the sender kept.
    EXPECT_EQ(log.entries.first().sender, music);
    EXPECT_EQ(log.count('u'), 1);
    EXPECT_EQ(log.entries.last().sender, music);
}

TEST_F(MenuTest, RightClickOpensTheStripsMenuUnlessSuppressed)
{
    TCSMenu *menu = makeMenu();
    const QPoint beside(375, 265);
    menu->NoPopup = true;
    press(area, beside, Qt::RightButton);
    release(area, beside, Qt::RightButton);
    EXPECT_FALSE(menu->RightClick()->isVisible());
    menu->NoPopup = false;
    press(area, beside, Qt::RightButton);
    release(area, beside, Qt::RightButton);
    EXPECT_TRUE(menu->RightClick()->isVisible());
    ASSERT_EQ(menu->RightClick()->actions().size(), 1);
    EXPECT_EQ(menu->RightClick()->actions().first()->text(), QStringLiteral("Load Image"));
    // An open popup menu grabs the mouse, so it is closed before the fixture tears the window
    // down.
    menu->RightClick()->hide();
}

TEST_F(MenuTest, LoadImageReplacesThePictureOnlyWhenAFileIsChosen)
{
    TCSMenu *menu = makeMenu();
    QPixmap old(380, 40);
    old.fill(Qt::gray);
    menu->setImage(old);
    // chosenFile is still empty here, which is what the fixture's picture chooser hands back for a
    // cancelled dialog.
    menu->LoadImage(); // cancelled
    EXPECT_EQ(menu->image().size(), QSize(380, 40));
    EXPECT_TRUE(menu->ButtonImage->IsImage);
    EXPECT_FALSE(menu->ButtonImage->isEnabled());

    QTemporaryDir folder;
    QPixmap strip(300, 36);
    strip.fill(Qt::black);
    ASSERT_TRUE(strip.save(folder.filePath("menu_off.png")));
    chosenFile = folder.filePath("menu_off.png");
    menu->LoadImage();
    // The new file is 300 x 36 against the old 380 x 40, so the size alone tells which picture is
    // in place.
    EXPECT_EQ(menu->ButtonImage->size(), QSize(300, 36));
    // Loading a picture changes the widget only; the file name does not reach the strip's element.
    EXPECT_EQ(xmlOf("SCREENS_MAIN_MENU").contains("menu_off"), false);
}

} // namespace
