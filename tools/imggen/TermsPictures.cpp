// The terms of use as pictures, one per shipped language, in Language/ beside img/: the text set
// 500 pixels wide on white, so that blank rows fall between its lines where a printed page may
// break. The Japanese terms screen shows a fixed black-and-white picture of its own.
#include "DrawKit.h"
#include "PictureRegistry.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace termspictures {

using namespace imggen;

// Markup for QTextDocument::setHtml. The h2 and h3 tags matter beyond their looks: they give the
// blocks the heading level that keepHeadingsWithText looks for. Adjacent literals join without a
// separator, so a line that ends between words needs its trailing space.
const char *const kEnglish =
    "<h2>Terms of use of KOVA</h2>"
    "<p>Please read these terms before you use the program. By choosing <b>Agree</b> you accept "
    "them; choose <b>Disagree</b> to end the program without using it.</p>"
    "<h3>1. Purpose of the program</h3>"
    "<p>KOVA helps engineers choose electric linear actuators, rotary tables and grippers from "
    "the catalogue. It computes its results from the operating conditions you enter and from the "
    "catalogue data shipped with it.</p>"
    "<h3>2. Results are a guide</h3>"
    "<p>The selection results are a guide for choosing a product. Before you order, check the "
    "chosen model against the current catalogue and its instructions for use, and test it in "
    "your machine under its real conditions.</p>"
    "<h3>3. Your operating conditions</h3>"
    "<p>The results are only as sound as the conditions entered. Allow margins for what the "
    "program does not model: shocks, vibration, dust, changes of temperature, wear of guides "
    "and belts, and loads that change during a motion.</p>"
    "<h3>4. Catalogue data</h3>"
    "<p>Catalogue values may change without notice. Use the newest version of the program and "
    "of its catalogue data, and ask your sales office when a value is in doubt.</p>"
    "<h3>5. Safety</h3>"
    "<p>Electric actuators move with great force. Design the machine so that no person can be "
    "caught by a moving part, fit the protective devices the instructions ask for, and switch "
    "the power off before any work on the machine.</p>"
    "<h3>6. Liability</h3>"
    "<p>No liability is accepted for damage arising from the use of the results without "
    "checking them as described above, nor for damage caused by faults in the data or in the "
    "program, as far as the law allows.</p>"
    "<h3>7. Copies and data</h3>"
    "<p>You may install the program on the computers of your organisation. The catalogue data "
    "and pictures may not be extracted, changed or passed on for other uses.</p>"
    "<h3>8. Printed results</h3>"
    "<p>Printed and exported results carry the date and the conditions they were computed "
    "for. Keep them with the documents of your machine; they do not replace the catalogue.</p>"
    "<h3>9. Changes of these terms</h3>"
    "<p>These terms may change with a new version of the program. The terms shown at the start "
    "of a version are the ones that apply to it.</p>"
    "<h3>10. Questions</h3>"
    "<p>For questions about the program, its results or these terms, ask the sales office that "
    "supplied the program. Keep the version number shown on the About page at hand.</p>"
    "<p>Thank you for choosing our products.</p>";

// Rendered twice by drawTerms, once at its natural height and once at a fixed one, so a longer
// text here must still fit the fixed picture.
const char *const kJapanese =
    "<h2>KOVA 使用許諾条件</h2>"
    "<p>本プログラムをお使いになる前に、この条件をお読みください。「同意する」を選ぶと、この条件に"
    "同意したものとみなします。同意されない場合は「同意しない」を選ぶと、プログラムを使わずに終了します。</p>"
    "<h3>1. プログラムの目的</h3>"
    "<p>KOVA は、技術者がカタログから電動リニアアクチュエータ、ロータリテーブル、電動グリッパを選定する"
    "ためのプログラムです。結果は、入力された使用条件と、プログラムに同梱されたカタログデータから計算します。</p>"
    "<h3>2. 結果は目安です</h3>"
    "<p>選定結果は製品選定の目安です。ご注文の前に、選んだ機種を最新のカタログと取扱説明書で確認し、"
    "実際の使用条件で装置に組み込んで試験してください。</p>"
    "<h3>3. 使用条件</h3>"
    "<p>結果の確かさは、入力された条件によって決まります。衝撃、振動、粉塵、温度変化、ガイドやベルトの摩耗、"
    "動作中に変わる負荷など、プログラムが扱わない要素には余裕を見込んでください。</p>"
    "<h3>4. カタログデータ</h3>"
    "<p>カタログの値は予告なく変更することがあります。プログラムとカタログデータは最新の版をお使いいただき、"
    "値に疑問がある場合は営業所にお問い合わせください。</p>"
    "<h3>5. 安全</h3>"
    "<p>電動アクチュエータは大きな力で動作します。人が可動部に挟まれないように装置を設計し、取扱説明書が"
    "求める保護装置を取り付け、装置の作業の前には必ず電源を切ってください。</p>"
    "<h3>6. 責任</h3>"
    "<p>上記のとおりに確認せずに結果を使用したことによる損害、およびデータやプログラムの誤りによる損害に"
    "ついては、法令が許す範囲で責任を負いません。</p>"
    "<h3>7. 複製とデータ</h3>"
    "<p>本プログラムは、貴社内のコンピュータにインストールしてお使いいただけます。カタログデータと画像を"
    "取り出したり、変更したり、他の目的のために第三者に渡したりすることはできません。</p>"
    "<h3>8. 印刷した結果</h3>"
    "<p>印刷または出力した結果には、計算した日付と条件が記載されます。装置の書類とともに保管してください。"
    "結果はカタログに代わるものではありません。</p>"
    "<h3>9. 条件の変更</h3>"
    "<p>この条件は、プログラムの新しい版で変更することがあります。各版の起動時に表示される条件が、"
    "その版に適用されます。</p>"
    "<h3>10. お問い合わせ</h3>"
    "<p>プログラム、その結果、またはこの条件についてのご質問は、プログラムを提供した営業所にお問い合わせ"
    "ください。その際は、バージョン情報ページに表示されるバージョン番号をお知らせください。</p>"
    "<p>弊社製品をお選びいただき、ありがとうございます。</p>";

constexpr int kWidth = 500;
// Blank border on all four sides, added by render; the document's own margin is 0. The text column
// is therefore 500 - 44 = 456 pixels wide.
constexpr int kMargin = 22;

// Rows of the picture on the first printed page and on each further one (the print cuts at the
// last blank row above these).
constexpr int kFirstPageRows = 1025;
constexpr int kNextPageRows = 1013;

// A heading stays with the first line of its text on paper: when a page would end between them,
// the heading moves down onto the next page.
void keepHeadingsWithText(QTextDocument &doc)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    // The text starts 22 rows down the picture, so the first page ends at document row 1025 - 22 =
    // 1003 and the second at 1003 + 1013 = 2016.
    qreal boundary = kFirstPageRows - kMargin; // in the document's own rows
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF heading = layout->blockBoundingRect(block);
        // Blocks come from top to bottom, so the boundary only has to move forward. After this
        // loop it is the end of the page on which the block starts.
        while (heading.top() >= boundary)
            boundary += kNextPageRows;
        const QTextBlock text = block.next();
        // Passes over ordinary paragraphs, a heading at the end of the document, and a following
        // block without laid-out lines, which would have no first line to measure.
        if (block.blockFormat().headingLevel() == 0 || !text.isValid() || !text.layout()
            || text.layout()->lineCount() == 0)
            continue;
        // The line's rectangle is relative to its own block, so the block's top is added to get
        // document rows.
        const qreal firstLineBottom =
            layout->blockBoundingRect(text).top() + text.layout()->lineAt(0).rect().bottom();
        // The heading stays when the line ends more than 2 rows above the boundary: at 1003, a
        // bottom of 1000 stays and 1001 moves.
        if (firstLineBottom + 2 < boundary)
            continue;
        QTextBlockFormat format = block.blockFormat();
        // The extra margin covers the rest of the page plus 6 rows: a heading at 980 with the
        // boundary at 1003 gets 23 + 6 = 29 more.
        format.setTopMargin(format.topMargin() + (boundary - heading.top()) + 6);
        // setBlockFormat replaces the whole block format, which is why the change is made on a
        // copy that keeps the heading level. The blocks below shift down, and the next pass of the
        // loop reads their new positions.
        QTextCursor(block).setBlockFormat(format);
    }
}

// Fills the caller's document and returns its address; ownership stays with the caller. Font,
// margin, width and text must all be set before keepHeadingsWithText, because it measures finished
// lines and any later change would move them.
QTextDocument *layOut(const char *html, QTextDocument &doc)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels rather than points keeps the line heights independent of the screen's
    // resolution, which the page row counts rely on.
    f.setPixelSize(14);
    doc.setDefaultFont(f);
    doc.setDocumentMargin(0);
    doc.setTextWidth(kWidth - 2 * kMargin);
    doc.setHtml(QString::fromUtf8(html));
    keepHeadingsWithText(doc);
    return &doc;
}

// A height of 0 takes the height of the text plus both margins. A given height is used as it is: a
// shorter text leaves white rows below, and a longer one is cut off.
QImage render(const char *html, int height = 0)
{
    QTextDocument doc;
    layOut(html, doc);
    const int h = height > 0 ? height : int(doc.size().height()) + 2 * kMargin;
    QImage img = canvas(kWidth, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(kMargin, kMargin);
    // The rectangle clips as well: at a height of 1389, document rows beyond 1345 are not painted.
    doc.drawContents(&p, QRectF(0, 0, kWidth - 2 * kMargin, h - 2 * kMargin));
    p.end();
    return img;
}

bool drawTerms(const QDir &out)
{
    // A sibling of the output folder: for an output folder img, the terms go to Language beside
    // it. The mkpath call creates it when needed and also succeeds when it already exists.
    QDir language(out.filePath(QStringLiteral("../Language")));
    if (!language.mkpath(QStringLiteral(".")))
        return false;
    // The terms screen of another language shows these Japanese terms in black and white.
    const QImage fixed = render(kJapanese, 1389).convertToFormat(QImage::Format_Mono);
    // The chain stops at the first save that fails, and files written before it remain.
    return saveBmp(render(kEnglish), language, QStringLiteral("English"))
           && saveBmp(render(kJapanese), language, QStringLiteral("Japanese"))
           && fixed.save(language.filePath(QStringLiteral("AgreeJapanese.bmp")), "BMP");
}

} // namespace termspictures

KOVA_PICTURE_FAMILY(terms, termspictures::drawTerms);
