#pragma once

#include <QComboBox>
#include <QListWidget>

namespace platform::controles {

// A list box whose entries each carry a 32-bit datum. Positions count from 0; -1 is "none".
// `clic` follows every change of the current entry, by the user or by code, as the original's
// Click did; adding, removing and clearing entries do not raise it.
class Lista : public QListWidget {
    Q_OBJECT

public:
    explicit Lista(QWidget* padre = nullptr);

    // Adds an entry at `posicion` (the end when -1; its sorted place when the list is sorted) and
    // returns where it went, which `nuevoIndice` keeps.
    int agregar(const QString& texto, int posicion = -1);
    int nuevoIndice() const { return nuevoIndice_; }
    int cantidad() const { return count(); }
    void quitar(int indice);
    void limpiar();

    int indice() const { return currentRow(); }
    void asignarIndice(int indice);
    QString texto(int indice) const;
    QString texto() const; // of the current entry; empty with none

    int datoItem(int indice) const;
    void asignarDatoItem(int indice, int dato);

    bool ordenada() const { return ordenada_; }
    void asignarOrdenada(bool ordenada) { ordenada_ = ordenada; }

    // Several entries can be selected; with check boxes, an entry is selected when it is ticked.
    void asignarSeleccionMultiple(bool multiple);
    void asignarCasillas(bool casillas);
    bool seleccionado(int indice) const;
    void asignarSeleccionado(int indice, bool seleccionado);

signals:
    void clic();
    void dobleClic();
    void casillaCambiada(int indice);

private:
    QListWidgetItem& entrada(int indice) const;

    int nuevoIndice_ = -1;
    bool ordenada_ = false;
    bool casillas_ = false;
    bool silencio_ = false;
};

// A combo box whose entries each carry a 32-bit datum, with the same positions and `clic` as `Lista`.
// Adding entries never chooses one.
class Combo : public QComboBox {
    Q_OBJECT

public:
    explicit Combo(QWidget* padre = nullptr);

    int agregar(const QString& texto, int posicion = -1);
    int nuevoIndice() const { return nuevoIndice_; }
    int cantidad() const { return count(); }
    void quitar(int indice);
    void limpiar();

    int indice() const { return currentIndex(); }
    void asignarIndice(int indice);
    QString texto(int indice) const;
    // The box's text: the chosen entry's, or what was typed in an editable combo.
    QString texto() const { return currentText(); }
    void asignarTexto(const QString& texto);

    int datoItem(int indice) const;
    void asignarDatoItem(int indice, int dato);

    bool ordenada() const { return ordenada_; }
    void asignarOrdenada(bool ordenada) { ordenada_ = ordenada; }
    // A locked combo keeps its choice against the user; code still changes it.
    bool bloqueado() const { return bloqueado_; }
    void asignarBloqueado(bool bloqueado) { bloqueado_ = bloqueado; }

    void showPopup() override;

signals:
    void clic();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    template <class Cambio> void enSilencio(Cambio cambio);

    int nuevoIndice_ = -1;
    bool ordenada_ = false;
    bool bloqueado_ = false;
};

} // namespace platform::controles
