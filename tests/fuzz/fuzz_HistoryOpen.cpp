// The path of "Open history" on any file: the stored file is unscrambled into the plain
// copy, checked, and restored into a form of every kind of control, offscreen.
#include "FuzzSupport.h"
#include "Globals.h"
#include "HistoryFiles.h"
#include "HistoryReader.h"
#include "HistoryScrambler.h"
#include "HistoryTestForm.h"
#include "IniFile.h"
#include "history/FormHistoryReader.h"

#include <QApplication>
#include <QFile>

namespace {
kovatest::HistoryForm *form = nullptr;
// A history file without keys: restoring it gives every control its default. Each input
// ends so, so that every input starts from the same form (a crash reproduces from its input
// alone) and gives back what it allocated (the leak check runs only on inputs that do not).
const core::history::HistoryReader *defaults = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // Made in this order, so that the form goes before the application at exit.
    static QApplication app(*argc, *argv);
    static kovatest::HistoryForm theForm;
    form = &theForm;
    core::setProgramPath(kovafuzz::scratchFolder());
    const QByteArray empty = "[" + theForm.formName().toLatin1() + "]\r\n";
    static const core::history::HistoryReader theDefaults(kovafuzz::writeInput(
        QStringLiteral("defaults.ini"), reinterpret_cast<const uint8_t *>(empty.constData()),
        size_t(empty.size())));
    defaults = &theDefaults;
    ui::restoreFormHistory(theForm, theDefaults);
    return 0;
}

// The input is the text a history file holds; it is stored scrambled, as the program stores
// it, so that the fuzzer's changes land in the text the reader sees.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray plain(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray stored = core::history::scrambled(plain);
    const QString storedFile = kovafuzz::writeInput(
        QStringLiteral("selection.SER"), reinterpret_cast<const uint8_t *>(stored.constData()),
        size_t(stored.size()));
    if (!core::history::copyToHistoryIni(storedFile))
        return 0;
    const QString copy = core::history::historyIniPath();
    if (core::IniFile(copy).sectionExists(form->formName())
        && core::history::historyFileRestorable(copy)) {
        if (!ui::restoreFormFromHistoryFile(*form, copy))
            kovafuzz::fail("a file that passed the check was not restored");
    }
    QFile::remove(copy);
    ui::restoreFormHistory(*form, *defaults);
    return 0;
}
