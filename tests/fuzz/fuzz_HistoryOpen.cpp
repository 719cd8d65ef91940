// The path of "Open history" on any file: the stored file is unscrambled, checked, and
// restored into a form of every kind of control, offscreen. All of it runs on the bytes in
// memory (the program's file functions read the file and call the same code), so an input
// costs what the code under test costs, not what files and folders cost.
#include "FuzzSupport.h"
#include "HistoryReader.h"
#include "HistoryScrambler.h"
#include "HistoryTestForm.h"
#include "IniFile.h"
#include "history/FormHistoryReader.h"

#include <QApplication>

#include <algorithm>

namespace {

kovatest::HistoryForm *form = nullptr;
// Every control at its default, as each input must leave the form.
const QMap<QString, QString> *start = nullptr;
const QString *gridTitle = nullptr;

// The controls an input named under the form's name (matched as the reader matches keys):
// restoring an empty history into them gives them their defaults back.
class NamedControls : public ComponentOwner
{
public:
    NamedControls(ComponentOwner &form, const QList<QPair<QString, QString>> &values)
        : m_formName(form.formName())
    {
        QStringList keys;
        keys.reserve(values.size());
        for (const auto &value : values)
            keys << value.first.toLower();
        const QList<QObject *> all = form.components().all();
        for (QObject *component : all) {
            const QString prefix = component->objectName().toLower() + QLatin1Char('.');
            if (std::any_of(keys.cbegin(), keys.cend(),
                            [&](const QString &key) { return key.startsWith(prefix); }))
                m_components.add(component);
        }
    }

    ComponentList &components() override { return m_components; }
    QString formName() const override { return m_formName; }

private:
    QString m_formName;
    ComponentList m_components;
};

// A history without keys: restoring it gives every control its default. Each input ends
// so, so that every input starts from the same form (a crash reproduces from its input
// alone) and gives back what it allocated (the leak check runs only on inputs that do not).
const core::history::HistoryReader &defaults()
{
    static const core::history::HistoryReader empty =
        core::history::HistoryReader::fromText(QByteArray());
    return empty;
}

// A restore depends on the file alone, never on what the form held before.
void requireDefaults()
{
    const QMap<QString, QString> now = form->snapshot();
    if (now == *start)
        return;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (it.value() != start->value(it.key()))
            qCritical("%s: %s, not %s", qPrintable(it.key()), qPrintable(it.value()),
                      qPrintable(start->value(it.key())));
    }
    kovafuzz::fail("restoring an empty history did not give back the defaults");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // Made in this order, so that the form goes before the application at exit.
    static QApplication app(*argc, *argv);
    static kovatest::HistoryForm theForm;
    form = &theForm;
    // Every control once away from its default and back: the caches Qt fills on a control's
    // first change (accessibility, layouts, glyphs) are filled here, not in some input.
    theForm.fill();
    ui::restoreFormHistory(theForm, defaults());
    QCoreApplication::sendPostedEvents();
    static const QMap<QString, QString> theStart = theForm.snapshot();
    start = &theStart;
    static const QString theTitle = theForm.SGSeries->cell(0, 0);
    gridTitle = &theTitle;
    return 0;
}

// The input is the text a history file holds; it is stored scrambled, as the program stores
// it, so that the fuzzer's changes land in the text the reader sees.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray plain(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray text = core::history::unscrambled(core::history::scrambled(plain));
    if (text != plain)
        kovafuzz::fail("unscrambling does not give back the stored text");
    // The main window opens the tool only for a file with the tool's section.
    const core::IniFile ini = core::IniFile::fromText(text);
    if (!ini.sectionExists(form->formName()))
        return 0;
    if (!ui::restoreFormFromHistoryText(*form, text))
        return 0;
    // A grid of thousands of cells costs a thousand times a small one and reaches no other
    // code: such an input runs, but is not kept, so that its mutations do not fill the run.
    const bool largeGrid = form->SGSeries->rowCount() * form->SGSeries->columnCount() > 1000;
    // Controls the input does not name took their defaults in the restore already.
    NamedControls named(*form, ini.readSectionValues(form->formName()));
    ui::restoreFormHistory(named, defaults());
    // The title row holds the language's texts, which the program sets again on its own: a
    // grid restored without columns loses them until then.
    form->SGSeries->setCell(0, 0, *gridTitle);
    requireDefaults();
    // The events the changes posted (layouts, updates) are handled as the event loop would,
    // instead of piling up in the queue from input to input.
    QCoreApplication::sendPostedEvents();
    return largeGrid ? -1 : 0;
}
