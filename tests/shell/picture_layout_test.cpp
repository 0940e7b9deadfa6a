/*
 * Checks where pictures land from the layout data and the loaded images alone, without opening a
 * window. The data method makes one row per page and shape, and a second, ticked row where the
 * shape has an option; the test method turns the row's indices back into those definitions. It
 * then takes the row's pictures in order, works out the rectangle the image would cover, and holds
 * it against its box, the frame, the answer and the pictures before it. The first failed check
 * ends that row.
 */
#include "layouts/page_layout.h"
#include "pages/calculator_pages.h"
#include "shell/pictures.h"
#include "ui_test_main.h"

#include <QRect>
#include <QTest>

#include <array>

using namespace mensora;

namespace {

QString text(std::string_view view)
{
    // The length is passed on because a string_view need not end in a null byte.
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

QRect rect(const Rect& place)
{
    return {place.x, place.y, place.width, place.height};
}

const PictureLayout& pictureNamed(const PageLayout& layout, std::string_view name)
{
    for (const PictureLayout& picture : layout.pictures) {
        if (picture.name == name)
            return picture;
    }
    // qFatal ends the program, so a misspelt name stops the whole run and callers can use the
    // returned reference unchecked.
    qFatal("no picture %s", qPrintable(text(name)));
}

QByteArray fault(std::string_view picture, const char* what)
{
    return text(picture).toUtf8() + ' ' + what;
}

// Where the picture box paints a picture of `size`, before its own edges
// clip it.
QRect paintedPlace(const PictureLayout& picture, QSize size)
{
    const QRect box = rect(picture.place);
    switch (picture.fit) {
    case PictureFit::Natural:
        return {box.topLeft(), size};
    case PictureFit::Centred:
        // Half the spare room goes before the picture: 31 x 20 in a box of 100 x 60 is moved by
        // (34, 20), the odd pixel staying on the right. A picture larger than its box still gets
        // its full size here, so the test sees it stick out.
        return {box.topLeft() + QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size};
    case PictureFit::Stretched:
        break;
    }
    return box;
}

} // namespace

// Every set of pictures a shape shows, as the window paints it: whole, sharp
// on dense screens, inside the frame and clear of each other and the answer.
class PictureLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void shownPicturesFitTheFrame_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("ticked");
        const auto& pages = calculatorPages;
        for (int page = 0; page < int(pages.size()); ++page) {
            for (int shape = 0; shape < int(pages[page]->shapes.size()); ++shape) {
                const ShapeDefinition& definition = pages[page]->shapes[shape];
                for (bool ticked : {false, true}) {
                    if (ticked && !definition.option)
                        continue;
                    const QString name = text(pageLayout(*pages[page]).names.shapeList) + u' ' + text(definition.item)
                        + (ticked ? QStringLiteral(" ticked") : QString());
                    QTest::newRow(qPrintable(name)) << page << shape << ticked;
                }
            }
        }
    }
    void shownPicturesFitTheFrame()
    {
        QFETCH(int, page);
        QFETCH(int, shape);
        QFETCH(bool, ticked);
        const PageDefinition& definition = *calculatorPages[page];
        const ShapeDefinition& row = definition.shapes[shape];
        const PageLayout& layout = pageLayout(definition);
        // Two pixels are taken off each side, so a frame 100 wide leaves 96 for pictures.
        const QRect insideFrame = rect(layout.places.frame).adjusted(2, 2, -2, -2);
        // Parallel lists: entry n of both belongs to the nth picture already accepted.
        QList<QRect> boxes, painted;
        for (std::string_view name : ticked ? row.optionPictures : row.pictures) {
            if (name.empty())
                continue;
            const PictureLayout& picture = pictureNamed(layout, name);
            const QImage single = Pictures::get(text(picture.fileName()), 1.0);
            const QImage dense = Pictures::get(text(picture.fileName()), 2.0);
            QVERIFY2(!single.isNull(), fault(name, "is missing").constData());
            // At scale 2 the image needs twice the pixels but the same size in layout units: 40 x
            // 30 becomes 80 x 60, which at a pixel ratio of 2 again counts as 40 x 30.
            QCOMPARE(dense.size(), single.size() * 2);
            QCOMPARE(dense.deviceIndependentSize(), single.deviceIndependentSize());

            const QRect box = rect(picture.place);
            const QRect place = paintedPlace(picture, single.size());
            // A stretched picture's place is the box itself, so the box check below cannot fail
            // for it; a wrong image size shows up just here.
            if (picture.fit == PictureFit::Stretched)
                QVERIFY2(single.size() == box.size(), fault(name, "is squeezed into its box").constData());
            QVERIFY2(box.contains(place), fault(name, "is cut off by its box").constData());
            QVERIFY2(insideFrame.contains(place), fault(name, "leaves the frame").constData());
            QVERIFY2(!place.intersects(rect(layout.places.answer)), fault(name, "covers the answer").constData());
            QVERIFY2(!place.intersects(rect(layout.places.answerCaption)),
                     fault(name, "covers the answer's caption").constData());
            // Pictures sharing one place are stacked on purpose; any others
            // must not hide each other.
            for (int other = 0; other < painted.size(); ++other) {
                // Looking back at earlier pictures covers each pair once. The boxes must match in
                // position and size to count as shared.
                if (boxes[other] != box)
                    QVERIFY2(!painted[other].intersects(place), fault(name, "overlaps another picture").constData());
            }
            boxes.append(box);
            painted.append(place);
        }
    }
};

MENSORA_UI_TEST_MAIN(PictureLayoutTest)
#include "picture_layout_test.moc"
