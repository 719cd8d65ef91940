#pragma once

#include "Globals.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "forms/FormTexts.h"
#include "language/FormTextApplier.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// A temporary program folder with the generated language file, the application object holding
// it and the text source of the forms: what the print dialog and the reports read.
class PrintTestEnvironment
{
public:
    bool setUp()
    {
        m_programPath = ProgramPath;
        const QString program = kovatest::buildProgramDir();
        if (program.isEmpty())
            return false;
        core::setProgramPath(program);
        base.Lan = std::make_unique<TXMLLan>(ProgramPath + QStringLiteral("Language/English.xml"));
        if (!base.Lan->active())
            return false;
        base.Version = QStringLiteral("1.0.0");
        m_previousBase = BaseClass;
        BaseClass = &base;
        const TXMLLan *lan = base.Lan.get();
        ui::TextSource source;
        source.message = [lan](const QString &key) { return lan->GetMessage(key); };
        source.item = [lan](const QString &form, const QString &item) {
            return lan->GetItemValue(form, item);
        };
        source.buttonCaptions = [] { return QStringLiteral("Yes;No;OK;Cancel;Save;Don't save"); };
        source.applyForm = [lan](QWidget *form, const ui::HintHandler &hint) {
            ::HintHandler handler;
            if (hint)
                handler = [hint](QObject *sender) { hint(sender, {}, 0, 0); };
            ApplyForm(*lan, form, handler);
        };
        ui::setTextSource(std::move(source));
        return true;
    }

    void tearDown()
    {
        ui::setTextSource({});
        BaseClass = m_previousBase;
        ProgramPath = m_programPath;
    }

    QString message(const QString &key) const { return base.Lan->GetMessage(key); }

    TBaseClass base;

private:
    QString m_programPath;
    TBaseClass *m_previousBase = nullptr;
};

// Runs check on the next modal window of class T that opens, then closes it; used for the
// preview and the printing system's dialogs, which run their own loop.
template<class T>
void onNextModal(std::function<void(T *)> check)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        check(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}
