// kova_imggen OUTDIR: draws every registered picture family into OUTDIR.
#include "PictureRegistry.h"

#include <QGuiApplication>

#include <cstdio>
#include <map>

std::map<QByteArray, PictureFamily> &pictureFamilies();

int main(int argc, char **argv)
{
    // Must exist before any family sets text, since Qt's fonts need it. It also takes Qt's own
    // options out of argv, so argc is checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kova_imggen OUTDIR\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kova_imggen: cannot create %s\n", argv[1]);
        return 1;
    }
    // Families run in the order of their names; the first failure ends the run.
    for (auto &[name, family] : pictureFamilies()) {
        if (!family(out)) {
            std::fprintf(stderr, "kova_imggen: family %s failed\n", name.constData());
            return 1;
        }
    }
    return 0;
}
