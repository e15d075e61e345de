#pragma once

#include "platform/controles/texto_enriquecido.h"
#include "platform/dialogos.h"

#include <QFrame>
#include <QPointer>
#include <functional>
#include <optional>

class QPushButton;

namespace platform::controles {

class Combo;

// The format toolbar of the rich-text boxes: underline, bold and italic switches, three alignments,
// four fixed colours, the colour and font dialogs and the size list, and a bullet switch that only the
// windows that have one show. It stores nothing: it formats the selection of its target box, and the
// window that owns the box saves the box's RTF.
class BarraFormato : public QFrame {
    Q_OBJECT

public:
    // The target is read from `objetivo` at every action: a window's own reference, or one shared by
    // several windows. A toolbar without a target does nothing.
    explicit BarraFormato(QPointer<TextoEnriquecido>& objetivo, QWidget* padre = nullptr);

    TextoEnriquecido* objetivo() const { return objetivo_; }

    void subrayado_Click();
    void negrita_Click();
    void cursiva_Click();
    void vinieta_Click();
    void izquierda_Click();
    void centrado_Click();
    void derecha_Click();
    void negro_Click();
    void rojo_Click();
    void verde_Click();
    void azul_Click();
    void mascolores_Click();
    void letra_Click();
    void tama_Click();
    // Enter (13) applies the typed size; every other key is typed as usual.
    void tama_KeyPress(int tecla);

    // The size `tama` takes from a typed text: the number at its start, read with a point as the
    // decimal separator ("10.5" 10.5, "10,5" 10, "abc" 0).
    static double leerTamano(const QString& texto);

    QPushButton* subrayado;
    QPushButton* negrita;
    QPushButton* cursiva;
    QPushButton* vinieta; // hidden until the window shows it
    QPushButton* izquierda;
    QPushButton* centrado;
    QPushButton* derecha;
    QPushButton* negro;
    QPushButton* rojo;
    QPushButton* verde;
    QPushButton* azul;
    QPushButton* mascolores;
    QPushButton* letra;
    Combo* tama;

    // What the colour and font dialogs hold from their last use, shared by every toolbar of the
    // program: the next opening starts from it.
    static QColor& ultimoColor();
    static dialogos::Letra& ultimaLetra();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void crearControles();
    void conectar();
    // Formats the target's selection, then gives the focus back to the target when it can take it.
    void aplicar(const std::function<void(TextoEnriquecido&)>& cambio);
    void aplicarTamano(double puntos);

    QPointer<TextoEnriquecido>& objetivo_;
};

// The Tab key inside a rich-text box: with every tab stop of the window off, Tab types a tab
// character. Switching them on again switches on every control that can take the focus, also those
// that had no tab stop before; controls that never take the focus are left alone.
void anularTabs(QWidget& ventana);
void activarTabs(QWidget& ventana);

} // namespace platform::controles
