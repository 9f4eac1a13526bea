// Numbers drawn from a kept layout look exactly as Qt draws them: read-outs as drawText, boxes as the unfocused
// line edit.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <cstring>

#include "window/toolkit/Controls.h"
#include "window/toolkit/Pump.h"
#include "window/toolkit/Surface.h"
#include "window/toolkit/TextLine.h"

using namespace tk;

namespace {

// Kerned pairs ("11"), a last glyph reaching beyond its advance (a bold "4"), texts wider than their box.
const char* const Numbers[] = {"0",
                               "3.8440E+08",
                               "-1.0833E+03",
                               "86160",
                               "1.00",
                               "111.11",
                               "0.0000E+00",
                               "-1.7977E+308",
                               "1.2345678901234",
                               "-0.01",
                               "4.9407E-324",
                               "-9.8764E+04",
                               "123456789012345678901234"};

// What the program writes to a parameter box, each fitting the box, and one far too wide for any.
const char* const BoxNumbers[] = {"0",          "3.8440E+08", "-1.0833E+03", "86160",       "111.11",
                                  "0.0000E+00", "-0.01",      "4.9407E-324", "-9.8764E+04", "123456789012345678901234"};

QFont FontOf(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(points * 5.0 / 3.0)));
    f.setBold(bold);
    return f;
}

struct Look {
    QFont font;
    QRect rect;  // within a 120 x 40 image
};

int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

// Every alignment, in boxes that hold the text and in ones too small for it, in the fonts of the read-outs.
TEST(TextLineTest, DrawsANumberWhereDrawTextDoes) {
    const Look looks[] = {
        {FontOf("Liberation Sans Narrow", 10.2, false), QRect(2, 1, 91, 20)},
        {FontOf("Liberation Sans Narrow", 10.2, false), QRect(3, 2, 61, 21)},
        {FontOf("Liberation Sans Narrow", 9, true), QRect(0, 0, 30, 9)},
        {FontOf("Liberation Sans", 8.25, false), QRect(5, 3, 100, 23)},
        {FontOf("Liberation Sans", 8.25, true), QRect(4, 0, 111, 16)},
        {FontOf("Liberation Sans Narrow", 12, true), QRect(1, 4, 117, 30)},
    };
    const Qt::Alignment aligns[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
                                    Qt::AlignRight | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignTop,
                                    Qt::AlignRight | Qt::AlignBottom};
    for (const Look& look : looks) {
        TextLine line;
        for (Qt::Alignment align : aligns) {
            for (const char* number : Numbers) {
                const QString text = QString::fromLatin1(number);
                QImage want(120, 40, QImage::Format_ARGB32_Premultiplied), got = want;
                for (QImage* img : {&want, &got}) {
                    img->fill(Qt::black);
                    QPainter p(img);
                    p.setFont(look.font);
                    p.setPen(QColor(255, 255, 0));
                    p.setClipRect(look.rect);
                    if (img == &want)
                        p.drawText(look.rect, static_cast<int>(align) | Qt::TextSingleLine, text);
                    else
                        line.drawAligned(p, look.rect, align, text);
                }
                EXPECT_EQ(Differing(want, got), 0) << number << " in " << look.font.family().toStdString() << " "
                                                   << look.font.pixelSize() << "px, alignment " << align;
            }
        }
    }
}

// The box paints a number the program wrote while nobody edits it; a plain line edit set up as the box's is the
// reference, with the box's own outline added.
TEST(TextLineTest, ABoxPaintsANumberAsItsLineEditWould) {
    Window win("Test");
    win.setClientSize(6000, 4800);
    win.Show();
    DoEvents();
    struct BoxLook {
        Font font;
        float width, height;  // twips
        bool enabled;
    };
    const BoxLook boxes[] = {
        {Font{"Liberation Sans Narrow", 10.2f}, 1080, 264, true},  // the parameter boxes
        {Font{"Liberation Sans Narrow", 10.2f}, 1080, 264, false},
        {Font{"Liberation Sans Narrow", 12, true}, 1800, 360, true},
        {Font{"Liberation Sans", 8.25f}, 1200, 250, true},
    };
    const Align aligns[] = {Align::Left, Align::Center, Align::Right};
    for (Align align : aligns) {
        for (const BoxLook& look : boxes) {
            const bool enabled = look.enabled;
            TextBox box(&win, "Box");
            box.Move(120, 120, look.width, look.height);
            box.setFont(look.font);
            box.setForeColor(QColor(255, 255, 0));
            box.setBackColor(QColor(0, 0, 0));
            box.setAlignment(align);
            box.setEnabled(enabled);

            QLineEdit reference(win.widget());
            reference.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
            reference.setFrame(false);
            reference.setTextMargins(2, 1, 2, 1);
            reference.setFont(box.widget()->font());
            reference.setPalette(box.widget()->palette());
            reference.setAutoFillBackground(true);
            reference.setAlignment(static_cast<QLineEdit*>(box.widget())->alignment());
            reference.setGeometry(box.widget()->geometry());
            reference.setEnabled(enabled);
            reference.show();
            for (const char* number : BoxNumbers) {
                box.setText(QString::fromLatin1(number));
                reference.setText(QString::fromLatin1(number));
                DoEvents();
                ASSERT_EQ(box.Text().toStdString(), number);
                // A number too wide for its box is the line edit's at once: it scrolls it as it always did.
                if (std::strlen(number) > 20) {
                    EXPECT_EQ(static_cast<QLineEdit*>(box.widget())->text().toStdString(), number);
                    continue;
                }
                // Any other the box paints itself (else this compares the line edit with itself).
                EXPECT_NE(static_cast<QLineEdit*>(box.widget())->text().toStdString(), number);
                const QImage got = box.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
                QImage want = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
                {
                    QPainter p(&want);
                    FillOutline(p, want.rect(), QColor(128, 128, 128));
                }
                EXPECT_EQ(Differing(want, got), 0)
                    << number << ", alignment " << static_cast<int>(align) << ", " << look.font.name.toStdString()
                    << " " << look.font.points << (enabled ? "" : ", disabled");
            }
        }
    }
}

// A number the program wrote goes to the line edit as soon as the user comes to edit it.
TEST(TextLineTest, TypingIntoABoxStartsFromTheTextItShows) {
    Window win("Test");
    win.setClientSize(6000, 4800);
    win.Show();
    DoEvents();
    TextBox box(&win, "Box");
    box.Move(120, 120, 1080, 264);
    box.setText(QStringLiteral("1.5000E+00"));
    DoEvents();
    QTest::keyClick(box.widget(), Qt::Key_End);
    QTest::keyClick(box.widget(), '7');
    EXPECT_EQ(box.Text().toStdString(), "1.5000E+007");
    EXPECT_TRUE(box.Edited());
    // Written again, the box shows the new text and further typing starts from it.
    box.setText(QStringLiteral("2"));
    EXPECT_EQ(box.Text().toStdString(), "2");
    EXPECT_FALSE(box.Edited());
    QTest::keyClick(box.widget(), Qt::Key_End);
    QTest::keyClick(box.widget(), '5');
    EXPECT_EQ(box.Text().toStdString(), "25");
}
