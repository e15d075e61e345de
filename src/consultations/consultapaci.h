#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::controles {
class Combo;
class Lista;
} // namespace platform::controles

namespace consultations {

struct TipoItem;

// "Consulta": one consultation of the open patient, new, followed up or saved, with its date,
// professional, free texts, control, insurer order and five item lists. The openers prepare it
// (consultapaci_apertura.cpp); items (consultapaci_items.cpp); saving and closing
// (consultapaci_guardar.cpp).
class consultapaci : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "consultapaci";

    consultapaci();

    bool esHija() const override { return true; }
    // The close box does what "Cerrar" does.
    bool Form_QueryUnload() override;

    // Fills `lisdocto`: none, then the professionals the active user may see; the effective doctor
    // chosen, else none.
    void listardoctores();
    // Fills `listaordenes` with "<Ninguna>" and the open patient's orders; "<Ninguna>" chosen.
    void listarordenes();
    // The green and red marks of the review and examination records of the consultation.
    void marcarresultadosanormales();

    // Refills the list of kind `tipoconsulta` (1 to 5) with the items of that patient and
    // consultation, in entry order; its remove button enabled when it has entries.
    virtual void listarconsulta(int tipoconsulta, int paciente, int consulta);

    // Items (consultapaci_items.cpp).
    void agregar_Click(QPushButton* boton);
    void eliminar_Click(int tipoconsulta);
    void lista_MouseMove(int tipoconsulta);
    void plantilla_Click();
    void verdetalles_Click(int Index);
    void ocultarapartados_Click();

    // Saving and closing (consultapaci_guardar.cpp).
    // The date box's key filter: digits, "/" and backspace pass; any other key becomes 0.
    static void fechaactual_KeyPress(int& tecla);
    void modiffechaactual_Click();
    void guardar_Click();
    void cerrar_Click();

    // The list box of an item kind, and its remove button.
    platform::controles::Lista& lista(int tipoconsulta) const;
    QPushButton& eliminador(int tipoconsulta) const;
    // The free-text box of an item kind.
    QPlainTextEdit& detalle(int tipoconsulta) const;

    // Header.
    QLabel* paciente;
    QLabel* edad;
    QLabel* cobertura;
    QLabel* nuafiliado;
    QLineEdit* fechaactual;
    QPushButton* modiffechaactual;
    QLineEdit* horaactual;
    platform::controles::Combo* lisdocto;
    platform::controles::Combo* listaordenes;

    // The five item sections, each a list frame and a free-text frame.
    QFrame* fralistamoticonsul;
    QFrame* fralistaesturecien;
    QFrame* fralistatrata;
    QFrame* fralistadiag;
    QFrame* fralistaestusoli;
    platform::controles::Lista* listamoticonsul;
    platform::controles::Lista* listaesturecien;
    platform::controles::Lista* listatrata;
    platform::controles::Lista* listatrata2; // hidden: the treatments with their line breaks
    platform::controles::Lista* listadiag;
    platform::controles::Lista* listaestusoli;
    QPushButton* agremoticonsul;
    QPushButton* agreesturecien;
    QPushButton* agretratamedi;
    QPushButton* agretratacomple;
    QPushButton* agrediag;
    QPushButton* agreestusoli;
    QPushButton* elimimoticonsul;
    QPushButton* elimiesturecien;
    QPushButton* elimitrata;
    QPushButton* elimidiag;
    QPushButton* elimiestusoli;
    QFrame* fradetallemotivo;
    QFrame* fradetalleestureali;
    QFrame* fradetalletrata;
    QFrame* fradetallediagnos;
    QFrame* fradetalleestusoli;
    // Multi-line; their texts keep line breaks as CR LF (core::textoMultilinea).
    QPlainTextEdit* detallemotivo;
    QPlainTextEdit* detalleestureali;
    QPlainTextEdit* detalletrata;
    QPlainTextEdit* detallediagnos;
    QPlainTextEdit* detalleestusoli;
    std::array<QCheckBox*, 5> verdetalles{};

    QPlainTextEdit* histoenferactu;
    QPlainTextEdit* observaciones;
    QPushButton* plantilla;
    QGroupBox* Frame1;
    QRadioButton* control1;
    QRadioButton* control2;
    QRadioButton* control3;
    QLineEdit* controldias;

    // Review and examination forms.
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    std::array<QPushButton*, 11> sistemas{};
    std::array<QLabel*, 11> sistemasalerta{};
    std::array<QPushButton*, 12> examenes{}; // no index 10
    std::array<QLabel*, 12> examenesalerta{};
    QPushButton* infoalertas;
    QCheckBox* ocultarapartados;

    QPushButton* bothc;
    QPushButton* botante;
    QPushButton* certifi;
    QPushButton* imprimir;
    QPushButton* imprimirpagos;
    QPushButton* guardar;
    QPushButton* cerrar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* crearEncabezado();
    QWidget* crearSeccion(const TipoItem& tipo, const QString& rotulo);
    QWidget* crearTextos();
    QWidget* crearFormularios();
    QWidget* crearBotones();
    void conectar();
};

} // namespace consultations
