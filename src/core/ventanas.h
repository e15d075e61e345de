#pragma once

#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

class QEvent;
class QWidget;

namespace core {

// What every window of the system is, mixed into its widget class, which comes first:
// `class agendas : public QWidget, public core::Ventana`. Windows are created by the registry
// (ventanas()), which runs Form_Load once right after construction. Unloading runs Form_Unload and
// destroys the instance, so the next reference loads a fresh one with its design-time values;
// closing the window in any way unloads it.
class Ventana {
public:
    Ventana() = default;
    virtual ~Ventana();
    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // A close that the user asks for (the close box, the main window ending): false keeps the window
    // loaded. An unload by code is never asked.
    virtual bool Form_QueryUnload() { return true; }
    // A child window opens inside the main window's work area.
    virtual bool esHija() const { return false; }

    const QString& nombre() const { return nombre_; }
    QWidget& widget() const { return *widget_; }

    void mostrar();
    // Returns once the window is hidden or unloaded.
    void mostrarModal();
    void ocultar();
    void descargar();
    bool descargando() const { return descargando_; }

    // Hidden label: the window enabled again when this one unloads (modal by disabling).
    QString formuprimario;

private:
    friend class Ventanas;
    QWidget& marco() const; // the work-area frame of a child window, else the window itself
    void soltar();          // leaves the registry and enables the caller, once

    QString nombre_;
    QWidget* widget_ = nullptr;
    bool descargando_ = false;
    bool suelta_ = false;
};

// The one instance of each window, by name.
class Ventanas {
public:
    using Fabrica = std::function<Ventana*()>;

    void registrar(const QString& nombre, Fabrica fabrica);
    bool registrada(const QString& nombre) const { return fabricas_.count(nombre) > 0; }
    // Every window name registered, in alphabetical order.
    std::vector<QString> nombres() const;
    // The loaded instance, loading it first when there is none.
    Ventana& ventana(const QString& nombre);
    // The loaded instance or nullptr; never loads.
    Ventana* buscar(const QString& nombre) const;
    bool existe(const QString& nombre) const { return buscar(nombre) != nullptr; }

    // The main window's work area, where child windows open.
    void usarArea(QMdiArea* area) { area_ = area; }
    QMdiArea* area() const { return area_; }

private:
    friend class Ventana;
    void olvidar(const Ventana& ventana);

    std::map<QString, Fabrica> fabricas_;
    std::map<QString, Ventana*> cargadas_;
    QPointer<QMdiArea> area_;
};

Ventanas& ventanas();

inline void registrarVentana(const QString& nombre, Ventanas::Fabrica fabrica) {
    ventanas().registrar(nombre, std::move(fabrica));
}

// Windows reach each other by class: a window that uses another includes its header and reaches
// it as ventana<T>(), its controls as public members and its procedures as member functions.

// The instance of a window class that names itself in `T::nombreVentana`, loading it first.
template <class T> T& ventana() {
    const QString nombre = QString::fromUtf8(T::nombreVentana);
    if (!ventanas().registrada(nombre)) registrarVentana(nombre, [] { return new T; });
    return dynamic_cast<T&>(ventanas().ventana(nombre));
}

// The loaded instance of a window class, or nullptr; never loads.
template <class T> T* cargada() {
    return dynamic_cast<T*>(ventanas().buscar(QString::fromUtf8(T::nombreVentana)));
}

// Unloads the loaded windows of these classes.
template <class... T> void descargarVentanas() {
    (
        [] {
            if (auto* v = cargada<T>()) v->descargar();
        }(),
        ...);
}

// From now on the window of class T is made as a `D`, a class derived from it (tests use it for a
// recording double whose procedures override the window's virtual ones).
template <class T, class D> void fabricarComo() {
    static_assert(std::is_base_of_v<T, D>);
    registrarVentana(QString::fromUtf8(T::nombreVentana), [] { return new D; });
}

// True for a key press of Esc, which closes many windows.
bool esEscape(const QEvent& evento);

// Modal by disabling: the caller disables itself and shows `otra` modeless; however `otra` is
// closed, its unload enables the caller again.
void mostrarDeshabilitando(Ventana& llamador, Ventana& otra);

} // namespace core
