#pragma once

#include "core/ventanas.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::controles {
class Combo;
class Grilla;
class Lista;
} // namespace platform::controles

namespace agenda {

class agendasnolabo;

// Everything that sets the two template windows apart; the rest of their behaviour is shared.
struct GemeloHorarios {
    const char* nombre;
    // The professional whose templates the window lists and writes, read again at every use.
    std::int32_t (*profesional)();
    bool etiquetas;       // shows the professional, the branch and the note on restricting edits
    bool marcaModificada; // a saved or deleted template or non-working day sets `plantillamodificada`
    void (*cerrar)();     // what its unload does for its opener
    agendasnolabo& (*noLaborable)(); // its non-working-day dialog, loaded
};

// "Plantillas de Horarios": a professional's schedule templates, listed on the list face and edited
// on the editor face, and the professional's non-working days. `agendahorarios` is opened from the
// users window for its current row; `agendahorarios2` from the day view for its chosen professional.
class agendahorarios : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendahorarios";

    // Validity colours of a template's row.
    static inline const QColor kVigente{0xCF, 0xFB, 0xCF};
    static inline const QColor kCaducada{0xFF, 0x80, 0x80};
    static inline const QColor kFutura{0xFF, 0xFF, 0xC0};

    enum class Modo { Agregando, Modificando };

    agendahorarios();

    bool esHija() const override { return true; }
    void Form_Unload() override;

    const GemeloHorarios& gemelo() const { return gemelo_; }
    std::int32_t profesional() const { return gemelo_.profesional(); }

    // The list face (agendahorarios.cpp).
    virtual void lishorarios();
    void lista_DblClick();
    void lista_KeyPress(int tecla);
    void Form_KeyPress(int tecla);

    // The editor face (agendahorarios_editor.cpp).
    void agregar_Click();
    void modificar_Click();
    void guardar_Click();
    void cancelar_Click();
    void eliminar_Click();
    void modiffechadesde_Click();
    void modiffechahasta_Click();
    // Whether a typed character reaches a date box or a time box.
    static bool fechadesde_KeyPress(QChar tecla);
    static bool hora_KeyPress(QChar tecla);

    // The non-working days (agendahorarios_feriados.cpp).
    virtual void lisferiados();
    void nuevoferiado_Click();
    void eliminarferiado_Click();

    Modo modo = Modo::Agregando;

    QLabel* nombremedi;
    QLabel* nombresucur;

    QGroupBox* frame1;
    platform::controles::Grilla* lista;
    QPushButton* agregar;
    QPushButton* modificar;
    QPushButton* eliminar;

    QGroupBox* frame2;
    QLineEdit* fechadesde;
    QPushButton* modiffechadesde;
    QLineEdit* fechahasta;
    QPushButton* modiffechahasta;
    QWidget* turnoss;
    std::array<QLineEdit*, 28> hora{};                       // box i: weekday i / 4, part i % 4
    std::array<platform::controles::Combo*, 7> duraturnos{}; // duraturnos[0] is `duraturnos1` (Sunday)
    platform::controles::Combo* cantidadsobreturnoshoraboton;
    QCheckBox* sobreturnoshoraresaltarcheck;
    platform::controles::Combo* cantidadsobreturnos;
    QCheckBox* solosobreturnoshoraplanillacheck;
    QCheckBox* diarojoparasobreturnoscompleto;
    QPushButton* guardar;
    QPushButton* cancelar;

    platform::controles::Lista* feriados;
    QPushButton* nuevoferiado;
    QPushButton* eliminarferiado;

protected:
    explicit agendahorarios(const GemeloHorarios& gemelo);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* crearLista();
    QWidget* crearEditor();
    QWidget* crearFeriados();
    void conectar();
    void mostrarLista();
    void mostrarEditor();
    void marcarModificada() const;
    void elegirFecha(QPushButton& boton, QLineEdit& caja);

    const GemeloHorarios& gemelo_;
};

// The template window of the day view's chosen professional.
class agendahorarios2 : public agendahorarios {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendahorarios2";

    agendahorarios2();

    // What the day view's template button does: the checks, then the window opened for the chosen
    // professional with the day view disabled and its refresh paused.
    static void abrirdesdeagenda();
};

} // namespace agenda
