#include "core/ventanas.h"

#include "core/errores_ui.h"
#include "core/frente.h"
#include "core/ubicacion.h"
#include "platform/error.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace core {

namespace {

// Turns every close of a window into its unload, unless the window refuses a close it did not
// start itself.
class VigiaCierre : public QObject {
public:
    VigiaCierre(Ventana& ventana) : QObject(&ventana.widget()), ventana_(ventana) {}

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::Close) return false;
        if (!ventana_.descargando()) {
            bool aceptar = false; // a failing question keeps the window
            ejecutarManejador([&] { aceptar = ventana_.Form_QueryUnload(); });
            if (!aceptar) {
                evento->ignore();
                return true;
            }
        }
        ventana_.descargar();
        return false;
    }

private:
    Ventana& ventana_;
};

// Ends a modal loop when its window is hidden.
class FinAlOcultar : public QObject {
public:
    FinAlOcultar(QWidget& widget, QEventLoop& bucle) : QObject(&widget), bucle_(bucle) {}

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Hide) bucle_.quit();
        return false;
    }

private:
    QEventLoop& bucle_;
};

// Keeps a frame under its siblings whatever raises it.
class SiempreDebajo : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::ZOrderChange && evento->type() != QEvent::Show) return false;
        auto* marco = static_cast<QWidget*>(objeto);
        const QWidget* padre = marco->parentWidget();
        if (!padre) return false;
        for (QObject* hermano : padre->children()) {
            if (!hermano->isWidgetType()) continue;
            if (hermano != marco) marco->lower();
            break; // children are listed bottom first
        }
        return false;
    }
};

std::map<const Ventana*, QPointer<QWidget>>& abridores() {
    static auto* tabla = new std::map<const Ventana*, QPointer<QWidget>>;
    return *tabla;
}

bool siempreDebajo(const QWidget& ventana) {
    return ventana.property(kSiempreDebajo).toBool();
}

QWidget& marcoDeWidget(QWidget& ventana) {
    auto* sub = qobject_cast<QMdiSubWindow*>(ventana.parentWidget());
    return sub ? static_cast<QWidget&>(*sub) : ventana;
}

// The main window once it is on the screen; before that windows are placed as they always were.
QWidget* principalVisible() {
    QMdiArea* area = ventanas().area();
    QWidget* principal = area ? area->window() : nullptr;
    return principal && principal->isVisible() ? principal : nullptr;
}

// The window the user is working in: the active frame of the work area, or a separate window.
QWidget* ventanaEnUso() {
    QWidget* activa = QApplication::activeWindow();
    QMdiArea* area = ventanas().area();
    if (area && activa == area->window())
        if (QMdiSubWindow* sub = area->activeSubWindow(); sub && sub->widget()) return sub->widget();
    return activa;
}

// The window manager keeps a window over the one it names as its transient parent.
void mantenerSobre(QWidget& ventana, QWidget& dueno) {
    ventana.createWinId();
    dueno.createWinId();
    if (ventana.windowHandle() && dueno.windowHandle() && ventana.windowHandle() != dueno.windowHandle())
        ventana.windowHandle()->setTransientParent(dueno.windowHandle());
}

// A window opened from a separate window (a dialog) stays over it, out of the work area; a separate
// window stays over the main window; a child window goes into the work area.
void colocar(Ventana& ventana) {
    QWidget& w = ventana.widget();
    QMdiArea* area = ventanas().area();
    QWidget* principal = principalVisible();
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    QWidget* abridor = abridorde(ventana);
    QWidget* dueno = abridor ? abridor->window() : nullptr;
    if (principal && dueno && dueno != principal && dueno != &w && !siempreDebajo(w)) {
        if (sub) {
            const QPoint lugar = sub->mapToGlobal(QPoint(0, 0));
            area->removeSubWindow(sub);
            w.setParent(nullptr, (w.windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
            sub->deleteLater();
            w.move(lugar);
        }
        mantenerSobre(w, *dueno);
        return;
    }
    if (ventana.esHija() && area && !sub) {
        area->addSubWindow(&w);
        return;
    }
    if (principal && w.isWindow() && &w != principal) mantenerSobre(w, *principal);
}

// The topmost shown frame of the work area that may take the input.
QMdiSubWindow* superior(QMdiArea& area) {
    const auto marcos = area.subWindowList(QMdiArea::StackingOrder);
    for (auto it = marcos.rbegin(); it != marcos.rend(); ++it)
        if ((*it)->isVisible() && !((*it)->widget() && siempreDebajo(*(*it)->widget()))) return *it;
    return nullptr;
}

// A frame activated by the user or by the work area: the background hands the input to the topmost
// window, and a disabled window to the window it waits on.
void alActivar(QMdiArea& area, QMdiSubWindow* marco) {
    if (!marco || !marco->widget()) return;
    if (siempreDebajo(*marco->widget())) {
        marco->lower();
        QTimer::singleShot(0, &area, [&area] { area.setActiveSubWindow(superior(area)); });
        return;
    }
    if (marco->widget()->isEnabled() || !esperando(*marco->widget())) return;
    QTimer::singleShot(0, marco, [marco] {
        if (marco->widget() && !marco->widget()->isEnabled()) traeralfrente(*marco->widget());
    });
}

// The main window activated by a click on it: a disabled window of its work area gives the input
// to the window it waits on.
class AlActivarPrincipal : public QObject {
public:
    AlActivarPrincipal(QMdiArea& area) : QObject(&area), area_(area) {}

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::WindowActivate) alActivar(area_, area_.activeSubWindow());
        return false;
    }

private:
    QMdiArea& area_;
};

} // namespace

Ventana::~Ventana() {
    soltar();
}

QWidget& Ventana::marco() const {
    auto* sub = qobject_cast<QMdiSubWindow*>(widget_->parentWidget());
    return sub ? static_cast<QWidget&>(*sub) : *widget_;
}

void Ventana::mostrar() {
    if (!marco().isVisible() && !abridorde(*this) && !siempreDebajo(*widget_))
        if (QWidget* enUso = ventanaEnUso(); enUso && enUso != widget_) asignarabridor(*this, *enUso);
    colocar(*this);
    ajustaralminimo(*this);
    widget_->show();
    marco().show();
    ajustaralminimo(*this); // the style sizes some controls only once they are shown
    mantenervisible(marco());
    if (siempreDebajo(*widget_)) {
        if (&marco() != widget_ && !marco().property(kSiempreDebajo).toBool()) {
            marco().setProperty(kSiempreDebajo, true);
            marco().installEventFilter(new SiempreDebajo(&marco()));
        }
        marco().lower();
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&marco()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    marco().raise();
    marco().activateWindow();
}

void Ventana::mostrarModal() {
    if (auto* dialogo = qobject_cast<QDialog*>(widget_)) {
        ajustaralminimo(*this);
        dialogo->exec();
        return;
    }
    QPointer<QWidget> guardia = widget_;
    widget_->setWindowModality(Qt::ApplicationModal);
    mostrar();
    if (!widget_->isVisible()) return;
    QEventLoop bucle;
    auto* fin = new FinAlOcultar(*widget_, bucle);
    widget_->installEventFilter(fin);
    QObject::connect(widget_, &QObject::destroyed, &bucle, &QEventLoop::quit);
    bucle.exec();
    if (guardia) {
        guardia->removeEventFilter(fin);
        delete fin;
    }
}

void Ventana::ocultar() {
    marco().hide();
}

void Ventana::descargar() {
    if (descargando_) return;
    descargando_ = true;
    ejecutarManejador([this] { Form_Unload(); });
    const QPointer<QWidget> abridor = abridorde(*this);
    soltar();
    QWidget& ventana = marco();
    const bool estabaVisible = ventana.isVisible();
    ventana.close();
    ventana.hide(); // an unload cannot be refused
    ventana.deleteLater();
    // The opener comes back to the front once the work area has handed the input on.
    if (abridor && estabaVisible)
        QTimer::singleShot(0, abridor, [abridor] {
            if (abridor && abridor->isEnabled()) traeralfrente(*abridor);
        });
}

void Ventana::soltar() {
    if (suelta_) return;
    suelta_ = true;
    abridores().erase(this);
    ventanas().olvidar(*this);
    if (Ventana* primaria = ventanas().buscar(formuprimario)) primaria->widget().setEnabled(true);
}

void Ventanas::registrar(const QString& nombre, Fabrica fabrica) {
    fabricas_[nombre] = std::move(fabrica);
}

std::vector<QString> Ventanas::nombres() const {
    std::vector<QString> lista;
    for (const auto& [nombre, fabrica] : fabricas_)
        lista.push_back(nombre);
    return lista;
}

Ventana& Ventanas::ventana(const QString& nombre) {
    if (Ventana* cargada = buscar(nombre)) return *cargada;
    const auto fabrica = fabricas_.find(nombre);
    if (fabrica == fabricas_.end())
        throw platform::Error(numeroErrorInterno, QStringLiteral("Ventana desconocida: ") + nombre);
    Ventana* nueva = fabrica->second();
    nueva->nombre_ = nombre;
    nueva->widget_ = dynamic_cast<QWidget*>(nueva);
    Q_ASSERT(nueva->widget_);
    nueva->widget_->setObjectName(nombre);
    nueva->widget_->installEventFilter(new VigiaCierre(*nueva));
    if (auto* dialogo = qobject_cast<QDialog*>(nueva->widget_))
        QObject::connect(dialogo, &QDialog::finished, dialogo, [nueva] { nueva->descargar(); });
    cargadas_[nombre] = nueva; // before Form_Load, which may refer to its own window
    ejecutarManejador([nueva] { nueva->Form_Load(); });
    return *nueva;
}

Ventana* Ventanas::buscar(const QString& nombre) const {
    const auto cargada = cargadas_.find(nombre);
    return cargada == cargadas_.end() ? nullptr : cargada->second;
}

void Ventanas::olvidar(const Ventana& ventana) {
    const auto cargada = cargadas_.find(ventana.nombre());
    if (cargada != cargadas_.end() && cargada->second == &ventana) cargadas_.erase(cargada);
}

Ventanas& ventanas() {
    // Never destroyed: windows may outlive static destruction.
    static auto* registro = new Ventanas;
    return *registro;
}

bool esEscape(const QEvent& evento) {
    return evento.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(evento).key() == Qt::Key_Escape;
}

void mostrarDeshabilitando(Ventana& llamador, Ventana& otra) {
    otra.formuprimario = llamador.nombre();
    asignarabridor(otra, llamador.widget());
    llamador.widget().setEnabled(false);
    otra.mostrar();
}

void cuidararea(QMdiArea& area) {
    // Each window keeps the maximised or restored state its user gave it.
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    QObject::connect(&area, &QMdiArea::subWindowActivated, &area,
                     [&area](QMdiSubWindow* marco) { alActivar(area, marco); });
    area.window()->installEventFilter(new AlActivarPrincipal(area));
}

QWidget* abridorde(const Ventana& ventana) {
    const auto it = abridores().find(&ventana);
    return it == abridores().end() ? nullptr : it->second.data();
}

void asignarabridor(const Ventana& ventana, QWidget& abridor) {
    abridores()[&ventana] = &abridor;
}

Ventana* esperando(const QWidget& ventana) {
    const Ventana* abridora = nullptr;
    std::vector<Ventana*> cargadas;
    for (const QString& nombre : ventanas().nombres())
        if (Ventana* v = ventanas().buscar(nombre)) {
            cargadas.push_back(v);
            if (&v->widget() == &ventana) abridora = v;
        }
    for (Ventana* v : cargadas) {
        if (&v->widget() == &ventana || !marcoDe(*v).isVisible()) continue;
        if (abridorde(*v) == &ventana) return v;
        if (abridora && !v->formuprimario.isEmpty() && v->formuprimario == abridora->nombre()) return v;
    }
    return nullptr;
}

void traeralfrente(QWidget& ventana) {
    QWidget* destino = &ventana;
    // Along the chain of waiting windows, a few at most.
    for (int paso = 0; paso < 16 && !destino->isEnabled(); ++paso) {
        Ventana* otra = esperando(*destino);
        if (!otra) break;
        destino = &otra->widget();
    }
    QWidget& marco = marcoDeWidget(*destino);
    if (!marco.isVisible()) return; // hidden by its own window: it stays so
    if (marco.windowState() & Qt::WindowMinimized)
        marco.setWindowState(marco.windowState() & ~Qt::WindowMinimized);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&marco); sub && sub->mdiArea()) {
        QWidget* principal = sub->mdiArea()->window();
        if (!principal->isActiveWindow()) principal->activateWindow();
        sub->mdiArea()->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    marco.raise();
    marco.activateWindow();
}

} // namespace core
