#include "core/ventanas.h"

#include "core/errores_ui.h"
#include "core/ubicacion.h"
#include "platform/error.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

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

} // namespace

Ventana::~Ventana() {
    soltar();
}

QWidget& Ventana::marco() const {
    auto* sub = qobject_cast<QMdiSubWindow*>(widget_->parentWidget());
    return sub ? static_cast<QWidget&>(*sub) : *widget_;
}

void Ventana::mostrar() {
    QMdiArea* area = ventanas().area();
    if (esHija() && area && &marco() == widget_) area->addSubWindow(widget_);
    ajustaralminimo(*this);
    widget_->show();
    marco().show();
    ajustaralminimo(*this); // the style sizes some controls only once they are shown
    mantenervisible(marco());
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
    soltar();
    QWidget& ventana = marco();
    ventana.close();
    ventana.hide(); // an unload cannot be refused
    ventana.deleteLater();
}

void Ventana::soltar() {
    if (suelta_) return;
    suelta_ = true;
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
    llamador.widget().setEnabled(false);
    otra.mostrar();
}

} // namespace core
