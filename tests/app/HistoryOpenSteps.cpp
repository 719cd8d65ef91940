/*
 * Helpers for tests that reopen saved calculations: reading and writing whole files, ordering the
 * steps between n items, and altering a result page before leaving it. The last one works on three
 * kinds of form by first mapping each to the same few controls.
 */
#include "HistoryOpenSteps.h"

#include "GripperResultPage.h"
#include "ResultInputsPanel.h"
#include "ResultPage.h"
#include "TFrmActuator.h"
#include "TFrmGurippaSelect.h"
#include "TFrmRotary.h"
#include "UserInput.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

namespace kovatest {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

// Walks every ordered pair of different items once, as an Euler circuit from 0 back to 0. For n =
// 3 it returns 0 1 0 2 1 2 0: six pairs, seven entries. n must be at least 1.
QList<int> everyPairInTurn(int n)
{
    QList<QList<int>> next(n);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            if (a != b)
                next[a] << b;
    QList<int> stack{0};
    QList<int> circuit;
    while (!stack.isEmpty()) {
        const int at = stack.last();
        // A dead end goes to the front of the circuit; backtracking then splices in the remaining
        // loops.
        if (next[at].isEmpty()) {
            circuit.prepend(at);
            stack.removeLast();
        } else {
            stack << next[at].takeFirst();
        }
    }
    return circuit;
}

void changeResultAndLeave(QWidget *form, bool unitSwitch)
{
    QComboBox *input = nullptr;
    TSpeedButtonEx *unit = nullptr;
    TSkinButton *calculate = nullptr;
    TSkinButton *cancel = nullptr;
    if (auto *a = qobject_cast<TFrmActuator *>(form)) {
        input = a->resultPage->inputs->CBV_ResultIn;
        calculate = a->resultPage->inputs->SBCalculate;
        cancel = a->resultPage->SkbCancel;
    } else if (auto *r = qobject_cast<TFrmRotary *>(form)) {
        calculate = r->Btnjisuan;
        cancel = r->BtnCancel2;
    } else if (auto *g = qobject_cast<TFrmGurippaSelect *>(form)) {
        input = g->result->CBSP;
        unit = g->result->SBSP;
        calculate = g->result->SBCalculate;
        cancel = g->result->SkbCancel;
    }
    QVERIFY(cancel);
    // Finds the unit button of the chosen input or, where the form named no input, the first
    // usable one.
    for (TSpeedButtonEx *b : form->findChildren<TSpeedButtonEx *>()) {
        if (unit)
            break;
        QWidget *control = b->InputControl();
        if (b->isVisible() && b->isEnabled() && control && (!input || control == input))
            unit = b;
    }
    if (unitSwitch) {
        QVERIFY(unit);
        click(unit);
    } else {
        if (input && input->isVisible() && input->isEnabled())
            typeCondition(input, QStringLiteral("50"));
        if (calculate && calculate->isVisible() && calculate->isEnabled())
            click(calculate);
    }
    if (cancel->isVisible())
        click(cancel);
}

} // namespace kovatest
