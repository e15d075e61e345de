#pragma once

// The main program on a real X11 desktop (Xvfb at 1366x768 with a window manager): the main window
// shown maximised on the current schema of the embedded engine, with a professional who may do
// everything, and what the X server says about the windows (stacking, mapped state, geometry, the
// active window), so that tests see the screen as the user does.

#include "agenda/agendas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "platform/informes/informe.h"
#include "shell/sistema.h"
#include "support/entorno_ventanas.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

namespace prueba {

// One of the X clients' tools (xprop, xwininfo, xdotool) on the test display: its output.
inline QString herramientaX(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(10000)) return {};
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The windows the window manager manages, bottom first.
inline std::vector<WId> pilaX() {
    const QString salida = herramientaX(
        QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    std::vector<WId> pila;
    for (QString parte : salida.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        pila.push_back(parte.trimmed().toULongLong(nullptr, 16));
    return pila;
}

inline WId activaX() {
    const QString salida = herramientaX(QStringLiteral("xprop"),
                                        {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    return salida.section(u'#', 1).trimmed().section(u',', 0, 0).toULongLong(nullptr, 16);
}

// Mapped and viewable on the screen.
inline bool mapeadaX(WId ventana) {
    return herramientaX(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(ventana)})
        .contains(QStringLiteral("Map State: IsViewable"));
}

// The screen less what docks and panels keep.
inline QRect areaTrabajoX() {
    const QStringList v =
        herramientaX(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
            .section(u'=', 1)
            .split(u',');
    if (v.size() < 4) return {};
    return QRect(v[0].trimmed().toInt(), v[1].trimmed().toInt(), v[2].trimmed().toInt(),
                 v[3].trimmed().toInt());
}

// A click of the first button at a point of the screen, through the X server as a hand would.
inline void clicX(const QPoint& punto) {
    herramientaX(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(punto.x()), QString::number(punto.y()),
                  QStringLiteral("click"), QStringLiteral("1")});
}

inline bool esperar(const std::function<bool()>& condicion, int milisegundos = 8000) {
    return QTest::qWaitFor(condicion, milisegundos);
}

class EntornoEscritorio : public EntornoVentanas {
public:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "Las pruebas de escritorio necesitan la pantalla X que scripts/test.sh inicia "
               "(ORBELIA_ESCRITORIO).";
        EntornoVentanas::SetUp();
        if (HasFatalFailure()) return;
        platform::informes::Informe::fijarCarpetaPredeterminada(qEnvironmentVariable("ORBELIA_PROGRAMA") +
                                                                QStringLiteral("/informes"));
        core::baseverificada = 1;
        core::iniciocompleto = 1;
        core::basenueva = 0;
        usuario_ = agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Ana Ruiz")},
                                              {"tipo", 0},
                                              {"sucursal1", 1},
                                              {"prioridad", 0},
                                              {"ventanainicio", 1}});
        core::escribirsetup([this](core::RegistroSetup& r) {
            r.idusuarioactivo = usuario_;
            r.avisowebvisto = QStringLiteral("5");
        });
        auto& s = core::ventana<shell::sistema>();
        s.mostrar();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        ASSERT_TRUE(esperar([&s] {
            return s.isMaximized() && s.frameGeometry().size() == areaTrabajoX().size();
        })) << "the main window opens maximised: "
            << s.isMaximized() << " " << s.frameGeometry().width() << "x" << s.frameGeometry().height()
            << " in " << areaTrabajoX().width() << "x" << areaTrabajoX().height() << " (at least "
            << s.minimumSizeHint().width() << ")";
    }

    static shell::sistema& principal() { return core::ventana<shell::sistema>(); }
    static QMdiArea& area() { return *principal().areatrabajo; }
    static agenda::agendas& agenda() { return core::ventana<agenda::agendas>(); }

    // The frame of a loaded window in the work area, or the window itself.
    static QWidget& marco(core::Ventana& v) { return core::marcoDe(v); }
    // The work-area frame on top of the others that are shown.
    static QWidget* frenteArea() {
        const auto marcos = area().subWindowList(QMdiArea::StackingOrder);
        for (auto it = marcos.rbegin(); it != marcos.rend(); ++it)
            if ((*it)->isVisible()) return *it;
        return nullptr;
    }
    // Shown, enabled, in front of the work area and with the input: where the user goes on working.
    static bool alFrente(core::Ventana& v) {
        QWidget& m = marco(v);
        if (!m.isVisible() || !v.widget().isEnabled()) return false;
        if (m.isWindow()) return activaX() == m.winId() && pilaX().back() == m.winId();
        return area().activeSubWindow() == &m && frenteArea() == &m && activaX() == principal().winId() &&
               pilaX().back() == principal().winId();
    }

protected:
    void descargarVentanas() override {
        for (const QString& nombre : core::ventanas().nombres())
            if (nombre != QLatin1String(shell::sistema::nombreVentana)) descargar(nombre);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        descargar(QString::fromUtf8(shell::sistema::nombreVentana));
    }
    void restablecer() override {
        core::reiniciarglobales();
        platform::informes::Informe::fijarCarpetaPredeterminada({});
    }
};

} // namespace prueba
