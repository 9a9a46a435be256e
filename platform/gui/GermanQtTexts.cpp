/*
 * Installs Qt's German base texts from Qt's own translations folder when they load there;
 * otherwise it frees the translator and leaves Qt's texts as they were.
 */
#include "platform/gui/GermanQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pegelwart {

void InstallGermanQtTexts(QCoreApplication& application) {
    // Parented to the application, so an installed translator lives as long as it.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace pegelwart
