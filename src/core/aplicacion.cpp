#include "core/aplicacion.h"

#include "platform/dialogos.h"
#include "platform/memoria.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace core {

namespace {

void cargarTraduccionDeQt() {
    const QString nombre = QStringLiteral("qtbase_es");
    if (qApp->findChild<QTranslator*>(nombre)) return;
    auto* traduccion = new QTranslator(qApp);
    traduccion->setObjectName(nombre);
    if (traduccion->load(nombre, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduccion);
    else
        delete traduccion;
}

void configurarDialogosDesdeEntorno() {
    const QString guion = qEnvironmentVariable("ORBELIA_DIALOGOS");
    if (!guion.isEmpty()) platform::dialogos::usarGuionDeArchivo(guion);
    const QString log = qEnvironmentVariable("ORBELIA_DIALOGOS_LOG");
    if (!log.isEmpty()) platform::dialogos::registrarEn(log);
}

} // namespace

QLocale localeregional(const QLocale& sistema) {
    if (sistema.language() == QLocale::Spanish) return sistema;
    return QLocale(QLocale::Spanish, QLocale::Argentina);
}

void prepararAplicacion(const QString& titulo) {
    platform::ajustarMemoria();
    QCoreApplication::setApplicationName(titulo.toLower());
    QGuiApplication::setApplicationDisplayName(titulo);
    cargarTraduccionDeQt();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/orbelia/orbelia.png")));
    QLocale::setDefault(localeregional(QLocale::system()));
    configurarDialogosDesdeEntorno();
}

} // namespace core
