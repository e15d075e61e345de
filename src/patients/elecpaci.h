#pragma once

#include "core/ventanas.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"

#include <QDateTime>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace patients {

// The patient chooser: searches patients with their balances and hands the chosen one to the
// window that opened it, by calling mode (1 view, 2 appointment, 3 find appointments, 4 payment,
// 5 intensive-care bed). Split by concern: the window and its modes here, the search in
// elecpaci_busqueda.cpp, the choice in elecpaci_eleccion.cpp, the side panel in elecpaci_panel.cpp.
class elecpaci : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    using Combo = platform::controles::Combo;
    using Grilla = platform::controles::Grilla;

    static constexpr char nombreVentana[] = "elecpaci";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t modoelecpaci = 0;  // purpose of the chooser; 1 = view a patient
    inline static std::int16_t elecpacilisto = 0; // the filters search only while 1
    // The clock of the age bounds, the current-year balance and the absence rule; tests fix it.
    inline static std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };

    // The opening every opener runs: a loaded chooser goes first (its close releases its own
    // opener), then the mode is set, the filters filled without searching, the layout reduced,
    // the window placed and searched, the opener disabled (modes 2 to 5) and the chooser shown.
    // `valido` runs right after the old chooser went; false stops the opening. Gives the chooser,
    // or nullptr when stopped.
    static elecpaci* abrirelecpaci(std::int16_t modo, core::Ventana* abridor,
                                   const std::function<bool()>& valido = {});
    // A window opened from the chooser disables the chooser and the main window's "Pacientes"
    // button while it is open; its close enables both again.
    static void habilitarelector(bool habilitado);

    elecpaci();
    bool esHija() const override { return true; }
    void Form_Load() override;
    void Form_Unload() override;

    virtual void abrir();
    // The search's statement for the fields as they stand (a birth date that is no date is left out).
    QString sentenciabusqueda() const;
    virtual void listarlistaselec(std::int16_t tipolista);
    virtual void verordenpendientepaci();

    void aceptar_Click();
    void nuevo_Click();
    void bustur_Click();
    void modiftelemail_Click();
    void eliminar_Click();
    void ayuda_Click();
    void opcion_Click();
    void listapaci_Click();

    // The selected row's cell (column 0 the patient's key, 1 the number shown, 2 the name, 3 the
    // document); empty without a selected patient row.
    QString celda(int columna) const;
    std::int32_t pacienteelegido() const;

    QRadioButton* opcionredu;
    QRadioButton* opcionampli;
    QGroupBox* framereducido;
    QLineEdit* apellidoredu;
    QLineEdit* nombresredu;
    QLabel* titulonumehistoriaredu;
    QLineEdit* numehistoriaredu;
    QLineEdit* dniredu;
    QGroupBox* frameamplio;
    QLineEdit* apellido;
    QLineEdit* apellido2;
    QLineEdit* nombres;
    QLineEdit* nroos;
    QLineEdit* dni;
    QLabel* titulonumehistoria;
    QLineEdit* numehistoria;
    QLineEdit* telcel;
    QLineEdit* fecnac;
    QPushButton* modiffecnac;
    Combo* sexo;
    QRadioButton* activos;
    QRadioButton* inactivos;
    QRadioButton* todos;
    QRadioButton* todascober;
    QRadioButton* nosabecober;
    QRadioButton* nocober;
    QRadioButton* sicober;
    Combo* coberfiltro;
    Combo* ciudad;
    Combo* edad1;
    Combo* edad2;
    QFrame* resulbus;
    QFrame* frametitu;
    QLabel* totpacenc;
    Grilla* listapaci;
    QFrame* frameordenpendiente;
    QLabel* turnoseleccionado;
    QLabel* turnoseleccionado2;
    QLabel* fondopaciente;  // `Label2(2)`, behind the patient text
    QLabel* fondoorden;     // `Label3`, behind the order text
    QLabel* titulopaciente; // `Label19(2)`
    QLabel* tituloorden;    // `Label19(3)`
    QPushButton* aceptar;
    QPushButton* nuevo;
    QPushButton* modiftelemail;
    QPushButton* bustur;
    QPushButton* eliminar;
    QPushButton* ayuda;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void filtro_Click();
    void coberfiltro_Click();
    void modiffecnac_Click();
    void aceptarFila();
    void colorpanel(const QColor& color);
    // The rows of the grid as the search left them: none, with its row buttons disabled.
    void vaciarlista();
    void habilitarbotones(bool habilitados);
    QString condicionbusqueda(bool historia, bool& fechamala) const;
    // Accept per mode.
    void aceptarver();
    void aceptarturno();
    void aceptarbuscarturno();
    void aceptarpago();
    void aceptarcama();
    bool ausenciasrefusan(std::int32_t nrohc);
};

} // namespace patients
