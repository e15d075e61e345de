#pragma once

#include "agenda/pintura_turno.h"
#include "core/etiqueta.h"
#include "core/servicios_ventana.h"
#include "core/ventana_trabajo.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QAction;
class QMenu;

namespace platform::db {
class Registros;
}

namespace agenda {

class FilaTurno;

// The shown date of the all-agendas window: every change of its text, by code or by the date picker,
// is a change the window answers.
class EtiquetaFecha : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY cambio)

public:
    using QLabel::QLabel;
    void setText(const QString& texto);

signals:
    void cambio();
};

// The appointment books of one day for all professionals of a branch, one grid per professional side
// by side. Columns are numbered 1 to 80 by the professional's place in the last listing; every row
// action takes its column from that number.
class agendastodas : public core::VentanaTrabajo, public core::ConRueda {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendastodas";
    static constexpr int kColumnas = 80;
    static constexpr int kAnchoColumna = 3000; // twips

    // Set by a slot fill when the column has a free slot of its template.
    inline static bool hayturnoslibres = false;

    agendastodas();

    void Form_Unload() override;

    // Does nothing while `agendastodaslista` is 0 or the database cannot be used.
    virtual void listaragendas();
    // 1 when grid k was laid out for the day and its professional, 0 (grid unchanged) otherwise.
    virtual std::int16_t listarturnos(std::int16_t k);
    void buscarturnohora(std::int16_t k);
    void buscarsobreturnohora(std::int16_t k);
    // Recolours the current row of grid k from its appointment as just saved (`turno` on its row).
    void repintarturno(std::int16_t k, const platform::db::Registros& turno);
    void repintarturno(std::int16_t k, EstadoTurno estado);
    // The current row of column k for the appointment actions.
    std::unique_ptr<FilaTurno> filacolumna(std::int16_t k);

    void exportar_Click();
    void lista_MouseDown(std::int16_t k, Qt::MouseButton boton, int filaPuntero);
    void lista_DblClick(std::int16_t k, int columnaPuntero);
    // Runs the window's procedure of that name on column k; an unknown name does nothing.
    virtual void ejecutar(const QString& procedimiento, std::int16_t k);

    // Booking, ticket and reminders, deleting and blocking, moving and calling on column k
    // (agendastodas_acciones.cpp).
    void nuevo_Click(std::int16_t k);
    void menuduplicar_Click(std::int16_t k);
    void menuimprimirturno_Click(std::int16_t k);
    void menuwhatsapp_Click(std::int16_t k);
    void menuwhatsappanular_Click(std::int16_t k);
    void menuemail_Click(std::int16_t k);
    void liberar_Click(std::int16_t k);
    void bloquear_Click(std::int16_t k);
    void modifhora_Click(std::int16_t k);
    void anunciar_Click(std::int16_t k);
    void noanunciar_Click(std::int16_t k);
    // Selects the row of appointment `id` in grid k and brings it into view; none found changes nothing.
    void seleccionarturno(std::int16_t k, std::int32_t id);
    // The branch of the filter; "<Todas>" or none is the workstation's branch.
    std::int16_t sucursalelegida() const;
    // The state of the appointment on the current row of column k, its record and its payment.
    void confirmado_Click(std::int16_t k);
    void faltoturno_Click(std::int16_t k);
    void reingresar_Click(std::int16_t k);
    void sinollego_Click(std::int16_t k);
    void sinoatendido_Click(std::int16_t k);
    void atender_Click(std::int16_t k);
    void registrarpago_Click(std::int16_t k);

    void MouseWheel(std::int32_t& teclas, std::int32_t& rotacion, std::int32_t& x, std::int32_t& y) override;

    void diaanterior_Click();
    void diasiguiente_Click();
    void modifdiafecha_Click();
    void diafecha_Change();
    void sucursal_Click();
    void especialidad_KeyPress(int caracter);
    void actualizar_Click();
    void ocultarturnosocu_Click();
    void ocultaragensinhoras_Click();
    void desplazador_Change();

    // The shown day; invalid when the label holds no date.
    QDate fechamostrada() const;
    bool columnamostrada(int k) const;

    EtiquetaFecha* diafecha;
    QLabel* diasemana;
    QPushButton* diaanterior;
    QPushButton* diasiguiente;
    QPushButton* modifdiafecha;
    Combo* sucursal;
    QLineEdit* especialidad;
    QCheckBox* ocultarturnosocu;
    QCheckBox* ocultaragensinhoras;
    QPushButton* actualizar;
    QPushButton* exportar;
    QFrame* framegeneral;
    QFrame* framelistas;
    QLabel* nohayagendas;
    QScrollBar* desplazador;
    // Index 0 unused: lista[k], espedocto[k] and nomdocto[k] are column k.
    std::array<Grilla*, kColumnas + 1> lista{};
    std::array<QLabel*, kColumnas + 1> espedocto{};
    std::array<core::Etiqueta*, kColumnas + 1> nomdocto{}; // `Tag`: the professional's id
    std::int32_t anchoagendas = 0;

    QMenu* menuagendatodas;
    QString menuagendatodasTag;      // the column of the last right-button press, as text
    std::vector<QAction*> itemsmenu; // in the menu's order, separators included

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    struct DatosListado;

    // What every row of the column being filled needs, read once per column.
    struct ContextoColumna {
        std::int16_t limite = -1;
        bool resaltar = false;
        bool ausencias = false;
        std::unordered_map<int, std::vector<int>> porMinuto; // positions in `rsturnosdia`, id order
    };

    template <class T> T* control(const char* nombre, const QString& texto, QWidget* dentro) {
        return VentanaTrabajo::nuevo<T>(QString::fromLatin1(nombre), texto, dentro);
    }
    void disponer();
    void crearMenu();
    void ajustaralturas();
    void mostrarcolumna(int k, bool mostrar);
    void ubicarcolumnas();
    void escribirturno(Grilla& grilla, int fila);
    void cambiardia(int dias);
    void guardaropcion(bool turnos);
    void relistar();
    bool filareservada(const Grilla& grilla) const;

    ContextoColumna contexto_;
    // The day's templates and non-working days while `listaragendas` fills its columns; none otherwise,
    // when a column reads its own.
    DatosListado* listado_ = nullptr;
};

// The day statement of one column: the professional's bookings of the day with the patient's name; public
// for the benchmarks.
QString consultaColumnaTodas(const QDate& dia, std::int32_t doctor);

} // namespace agenda
