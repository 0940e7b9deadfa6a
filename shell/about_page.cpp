/*
 * Fills the About page with controls at fixed places and keeps no pointer to them afterwards.
 * buildAboutPage works from the outside in: it makes a panel, then passes it as the parent to the
 * helpers that create the labels, pictures and links inside, so Qt's parent ownership deletes them
 * all with the page. The helpers hand back the new control, so that the caller can add colours,
 * hints or a link target. Texts are translated while the page is built, with the context written
 * out because free functions have no tr() of their own.
 */
#include "shell/about_page.h"

#include "shell/fonts.h"
#include "shell/look.h"
#include "shell/pictures.h"
#include "widgets/oxurllabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

namespace mensora {
namespace {

// A panel whose raised bevel holds a lowered one of the same width, so that
// it stands out of the page with a groove inside its edge.
class GroovedPanel : public QFrame {
public:
    GroovedPanel(QWidget* parent, const ControlPlace& place, int bevel)
        : QFrame(parent)
        , bevel_(bevel)
    {
        look::placed(this, place);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Neither call passes a fill brush, so only the edges are painted. With bevel_ at 2, a
        // panel of 100 by 50 gets a raised edge around the full rectangle and a sunken one around
        // 96 by 46 from (2, 2); a child has to stay 4 pixels inside the panel to leave both
        // visible.
        qDrawShadePanel(&painter, rect(), palette(), false, bevel_);
        qDrawShadePanel(&painter, rect().adjusted(bevel_, bevel_, -bevel_, -bevel_), palette(), true, bevel_);
    }

private:
    int bevel_;
};

QLabel* label(QWidget* parent, const ControlPlace& place, const QString& text, int pixelHeight)
{
    auto* result = look::placed(new QLabel(text, parent), place);
    result->setFont(Fonts::sansSerif(pixelHeight, true));
    return result;
}

QLabel* picture(QWidget* parent, const ControlPlace& place, const QString& file, const QString& spoken)
{
    auto* result = look::placed(new QLabel(parent), place);
    // A picture has no text for a screen reader to say, so the caller supplies the words.
    result->setAccessibleName(spoken);
    result->setPixmap(Pictures::labelPixmap(file, result));
    return result;
}

OxUrlLabel* link(QWidget* parent, const ControlPlace& place, const QString& caption)
{
    auto* result = look::placed(new OxUrlLabel(parent), place);
    result->setText(caption);
    result->setAccessibleDescription(QCoreApplication::translate("mensora::AboutPage", "Link"));
    result->setFont(Fonts::pixelFont(QStringLiteral("Tahoma"), 16));
    // The callback holds the bare label pointer, so it must not run once the label is gone.
    look::followPalette(result, [result] {
        result->setActiveColor(look::readableOn(Qt::red, result));
        result->setInactiveColor(look::readableOn(Qt::blue, result));
        // Reads back the inactive colour set just above, so it has to come after that line.
        result->setTextColor(result->inactiveColor());
    });
    result->setDetectMouse(true);
    return result;
}

} // namespace

// Call once for a page: nothing here looks for controls already made, so a second call would lay
// another set over the first.
void buildAboutPage(QWidget* page)
{
    auto* madeIn = new GroovedPanel(page, about_places::madeIn, 2);
    QFrame* flagFrame = look::raisedPanel(madeIn, about_places::flagFrame, 3);
    QLabel* flag = picture(flagFrame, about_places::flag, QStringLiteral("flag"), QCoreApplication::translate("mensora::AboutPage", "The British flag"));
    flag->setToolTip(QCoreApplication::translate("mensora::AboutPage", "Rule Britannia"));

    QLabel* made = label(madeIn, about_places::madeInText, QCoreApplication::translate("mensora::AboutPage", "Made in England"), 32);
    made->setAlignment(Qt::AlignCenter);
    made->setWordWrap(true);
    look::setTextColour(made, Qt::red);
    label(madeIn, about_places::visitText, QCoreApplication::translate("mensora::AboutPage", "Please visit me at :-"), 17);

    // The web link keeps its own hint and shows it.
    OxUrlLabel* web = link(madeIn, about_places::webLink, QStringLiteral("http://") + Contact::webAddress);
    web->setUrlType(OxUrlLabel::TUrlType::utCustom);
    web->setUrl(Contact::webAddress);
    web->setShowUrlHint(false);
    web->setToolTip(QCoreApplication::translate("mensora::AboutPage", " Please sign my Guestbook "));
    web->setShowHint(true);

    QLabel* invitation = label(page, about_places::invitation,
                               QCoreApplication::translate("mensora::AboutPage", "Mensora is written in C++ with the Qt toolkit. "
                                                                   "Please send any comments to the e-mail address below."),
                               15);
    invitation->setAlignment(Qt::AlignCenter);
    invitation->setWordWrap(true);
    look::setTextColour(invitation, Qt::black);

    auto* mailFrame = new GroovedPanel(page, about_places::mailFrame, 2);
    picture(mailFrame, about_places::mailPicture, QStringLiteral("mail"), QCoreApplication::translate("mensora::AboutPage", "Mail"));
    // The mail link carries its whole link as its hint, but shows no
    // tooltip.
    OxUrlLabel* mail = link(mailFrame, about_places::mailLink, Contact::mailAddress);
    mail->setUrlType(OxUrlLabel::TUrlType::utMail);
    mail->setUrl(Contact::mailAddress);
    mail->setMailSubject(Contact::mailSubject);
    QStringList body;
    // The English line is itself the key to its translation. Empty lines bypass translate but keep
    // their place, so the four entries in Contact become text, gap, text, gap. The temporary from
    // toUtf8 lives until the whole expression ends, which keeps the constData pointer valid during
    // the call.
    for (const QString& line : Contact::mailBody)
        body << (line.isEmpty() ? line : QCoreApplication::translate("mensora::AboutPage", line.toUtf8().constData()));
    mail->setMailBody(body);
    mail->setShowHint(false);
}

} // namespace mensora
