#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QStringList>

namespace mensora {

// A label that looks and acts like a hyperlink: it changes colour (and can
// underline itself) under the mouse, can carry its link as its tooltip, and
// opens the link on the desktop when clicked.
class OxUrlLabel : public QLabel {
    Q_OBJECT
    // Declared in the order they are applied: ShowUrlHint before the link
    // parts, so that a label with the switch on ends with its final link as
    // its hint.
    Q_PROPERTY(QColor ActiveColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(QString Bcc READ bcc WRITE setBcc)
    Q_PROPERTY(QString Cc READ cc WRITE setCc)
    Q_PROPERTY(QString CustomURLType READ customUrlType WRITE setCustomUrlType)
    Q_PROPERTY(bool DetectMouse READ detectMouse WRITE setDetectMouse)
    Q_PROPERTY(QColor InactiveColor READ inactiveColor WRITE setInactiveColor)
    Q_PROPERTY(QStringList MailBody READ mailBody WRITE setMailBody)
    Q_PROPERTY(QString MailSubject READ mailSubject WRITE setMailSubject)
    Q_PROPERTY(bool ShowUrlHint READ showUrlHint WRITE setShowUrlHint)
    Q_PROPERTY(bool UnderlineOnEnter READ underlineOnEnter WRITE setUnderlineOnEnter)
    Q_PROPERTY(TUrlType URLType READ urlType WRITE setUrlType)
    Q_PROPERTY(QString URL READ url WRITE setUrl)
    // Whether the tooltip (the hint) is shown at all; off like the page the
    // label sits on.
    Q_PROPERTY(bool showHint READ showHint WRITE setShowHint)

public:
    // The link kinds; each puts its prefix before URL.
    enum class TUrlType {
        utCustom, // CustomURLType
        utFile,   // "file://"
        utFtp,    // "ftp://"
        utGopher, // "gopher://"
        utHttp,   // "http://"
        utHttps,  // "https://"
        utMail,   // "mailto:", then the mail parts
        utNews,   // "news:"
        utTelnet, // "telnet:"
        utWais,   // "wais:"
    };
    Q_ENUM(TUrlType)

    explicit OxUrlLabel(QWidget* parent = nullptr);

    QColor activeColor() const { return activeColor_; }
    void setActiveColor(const QColor& color) { activeColor_ = color; }
    QString bcc() const { return bcc_; }
    void setBcc(const QString& address);
    QString cc() const { return cc_; }
    void setCc(const QString& address);
    QString customUrlType() const { return customUrlType_; }
    void setCustomUrlType(const QString& prefix) { customUrlType_ = prefix; }
    bool detectMouse() const { return detectMouse_; }
    void setDetectMouse(bool on);
    QColor inactiveColor() const { return inactiveColor_; }
    void setInactiveColor(const QColor& color) { inactiveColor_ = color; }
    QStringList mailBody() const { return mailBody_; }
    void setMailBody(const QStringList& lines);
    QString mailSubject() const { return mailSubject_; }
    void setMailSubject(const QString& subject);
    bool showUrlHint() const { return showUrlHint_; }
    void setShowUrlHint(bool on);
    bool underlineOnEnter() const { return underlineOnEnter_; }
    void setUnderlineOnEnter(bool on) { underlineOnEnter_ = on; }
    TUrlType urlType() const { return urlType_; }
    void setUrlType(TUrlType type);
    QString url() const { return url_; }
    void setUrl(const QString& target);
    bool showHint() const { return showHint_; }
    void setShowHint(bool on) { showHint_ = on; }

    // The colour the caption is drawn in (the hover colours replace it).
    QColor textColor() const;
    void setTextColor(const QColor& color);

    // The complete link for the current property values.
    QString buildUrl() const;
    // Hands a link to the desktop (through UrlOpener).
    static void openUrl(const QString& link);

signals:
    void mouseEntered(mensora::OxUrlLabel* label);
    void mouseLeft(mensora::OxUrlLabel* label);

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The keyboard reaches the link too: Tab stops on it, Enter or Space
    // opens it, and a dotted frame shows where the focus is.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshHint();

    QColor activeColor_;
    QString bcc_;
    QString cc_;
    QString customUrlType_;
    bool detectMouse_ = true;
    QColor inactiveColor_;
    QStringList mailBody_;
    QString mailSubject_;
    bool showUrlHint_ = false;
    bool underlineOnEnter_ = true;
    TUrlType urlType_ = TUrlType::utHttp;
    QString url_;
    bool showHint_ = false;
    bool leftPressed_ = false;
};

} // namespace mensora
