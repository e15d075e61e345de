#pragma once

#include <cstdint>

#include "agenda/acciones_turno.h"
#include "agenda/horario_dia.h"
#include "core/recordatorios.h"
#include "core/servicios_ventana.h"
#include "core/ventana_trabajo.h"
#include "platform/db/registros.h"
#include "platform/informes/datos.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QTimer;

namespace platform::informes {
class Informe;
}

namespace agenda {

// The appointment book's day view of one professional: the day grid built from the newest valid
// schedule template, the two-month availability calendar, and the schedule questions that the
// booking dialogs and the all-agendas window ask it.
class agendas : public core::VentanaTrabajo, public core::ConRueda {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendas";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t agendalista = 0; // the day view reloads only while 1

    // State of the listing and of the last `horariosparaturnillos`, shared with the calendar, the
    // over-booking rules and the windows that ask them.
    inline static std::int16_t filasagenda = 0;
    inline static std::int16_t pagocajaagenda = 0;
    inline static std::optional<QTime> mananadesde, mananahasta, tardedesde, tardehasta;
    inline static std::int16_t duracionturno = kDuracionPorOmision;
    inline static QStringList horasturnos; // "hh:nn", as many as the day has
    inline static platform::db::Registros rsturnosdia;
    inline static platform::db::Registros rsdiasagenda;

    agendas();

    virtual void listardoctoresturno();
    virtual void listarturnos();
    virtual void establecerdias();
    virtual void turnosdisponiblesmes();
    virtual void lista_SelChange();
    // The detail panel of the selected row: booking, patient and order texts, red on a pending order.
    virtual void verturnoseleccionado();
    // The observation popup over the arrival and attended columns, at a pointer position in the grid.
    void lista_MouseMove(const QPoint& punto);
    // The refresh of the shown day from the database: repaints the held rows, never adds one.
    void tiempo_Timer();
    // The day prints from the grid as shown (agendas_impresion.cpp).
    void imprimir_Click();
    void imprimirpagos_Click();
    void imprimirlibres_Click();
    void turnosdisponiblesdia(int dia, int mes, int anio);
    void fechadia_Click(int indice);
    void fechadia_MouseMove(int indice);
    void MouseWheel(std::int32_t& teclas, std::int32_t& rotacion, std::int32_t& x, std::int32_t& y) override;
    static QString EnterPorComa(const QString& texto);

    // The schedule of a professional on a date, and the tests built on it.
    void horariosparaturnillos(const QDate& fecha, std::int32_t idmedico);
    // `horariosparaturnillos`, handing back the template row it read (at its end when none is valid).
    platform::db::Registros leerhorarios(const QDate& fecha, std::int32_t idmedico);
    // The slot times and window bounds of `horariosparaturnillos` from a template row (at its end: none).
    static void fijarhorarios(const platform::db::Registros& plantilla, const QDate& fecha);
    std::int16_t dianolaborable(const QDate& fecha, std::int32_t idmedico);
    std::int16_t EsPrimeraVez(std::int32_t nrohc, const QDateTime& fecha, std::int32_t idmedico);
    std::int16_t vercantidadsobreturnos(const QDate& fecha, std::int32_t idmedico);
    std::int16_t vercantidadsobreturnoshora(const QDate& fecha, std::int32_t idmedico);
    std::int16_t ResaltarHoraConSobreturnosCompletos(const QDate& fecha, std::int32_t idmedico);
    std::int16_t PermitirSoloSobreturnosHoraPlantilla(const QDate& fecha, std::int32_t idmedico);
    std::int16_t VerDiaRojoParaSobreTurnosCompleto(const QDate& fecha, std::int32_t idmedico);
    // Only counts: the callers make the test and their insert one step.
    std::int16_t permitirsobreturno(const QDateTime& fecha, std::int32_t idmedico, std::int32_t idturno);
    std::int16_t faltodosveces(std::int32_t nrohc, const QDateTime& ahora = QDateTime::currentDateTime());
    void buscarturnohora();
    void buscarsobreturnohora();
    // "Buscar": the patient chooser to find a patient's appointments.
    void buscar_Click();
    // The buttons that lead out of the day view (agendas_botones.cpp).
    void ayuda_Click();
    void agendat_Click();
    void botagentodas_Click();
    void enviaremail_Click();
    void rezozozadu_Click();
    void buscarprofe_Click();
    void plantillatur_Click(int indice);
    // "Asignar Turno" and "&Duplicar Turno": the booking dialog prepared from the grid
    // (agendas_reservas.cpp).
    void nuevo_Click();
    void menuduplicar_Click();
    // Changing the selected appointment: the move, the reason, the observation, and Ctrl+N's quick
    // booking of a new patient (agendas_cambios.cpp).
    void modifhora_Click();
    void modifmoticonsul_Click();
    void menuelimotivo_Click();
    void modifobservacion_Click();
    void abrirnuevoturnoctrln();
    // Selects the row of an appointment across the time to the attended column, scrolling it into
    // view, and shows its detail.
    void seleccionarturno(std::int32_t id);

    QCheckBox* faltodosveces12meses;
    Combo* sucursal;
    QRadioButton* ordenarnom;
    QRadioButton* ordenarespe;
    Combo* lisdocto;
    QLabel* fechaanio;
    Combo* fechames;
    QLabel* fechaactiva;
    QPushButton* hoy;
    QPushButton* fechamesmenos;
    QPushButton* fechamesmas;
    QPushButton* fechaaniomenos;
    QPushButton* fechaaniomas;
    QFrame* fechaframe;
    QLabel* fechatitulo;
    QLabel* fechatitulo2;
    std::vector<QLabel*> fechanomdia; // fechanomdia[i] is `fechanomdia(i)`, 0 to 13
    QFrame* framedias;
    std::vector<QRadioButton*> fechadia; // fechadia[i - 1] is `fechadia(i)`, 1 to 84
    std::vector<QString> fechadiaTag;    // the hover text of each day button, same numbering
    QFrame* frahctra;
    QLabel* hcdi;
    QLabel* hctra;
    QFrame* framedetalle;
    QFrame* framedetalle2;
    QFrame* fraobserturno;
    QLabel* tituobserturno;
    QLabel* obserturno;
    QLabel* turnoseleccionado0;
    QLabel* turnoseleccionado;
    QLabel* turnoseleccionado2;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    std::array<QLabel*, 6> Label19{}; // titles 1 to 5
    Grilla* lista;
    QPushButton* actubd;
    QTimer* tiempo;
    QPushButton* imprimir;
    QPushButton* imprimirpagos;
    QPushButton* imprimirlibres;
    QPushButton* agendat;
    QPushButton* botagentodas;
    QPushButton* enviaremail;
    QPushButton* rezozozadu;
    QPushButton* buscar;
    QPushButton* buscarprofe;
    std::array<QPushButton*, 2> plantillatur{}; // only `plantillatur(1)`
    QPushButton* nuevo;
    QPushButton* liberar;
    QPushButton* bloquear;
    QPushButton* atender;
    QPushButton* sinollego;
    QPushButton* sinoatendido;
    QPushButton* modifmoticonsul;
    QPushButton* modifhora;
    QPushButton* modifobservacion;
    QPushButton* anunciar;
    QPushButton* noanunciar;
    QPushButton* confirmado;
    QMenu* menuagenda;
    Lista* listatemp;
    QFrame* frameayuda;
    std::vector<QLabel*> Label1; // colour boxes 0 to 12
    std::vector<QLabel*> Label5; // their texts 0 to 14
    QPushButton* ayuda;

    // The appointment ticket and the reminders of the selected row (agendas_recordatorios.cpp).
    void menuimprimirturno_Click();
    void menuwhatsapp_Click();
    void menuwhatsappanular_Click();
    void menuemail_Click();
    void Enviar_Recordatorio_Por_WhatsApp(std::int32_t paciente, const QString& fecha, const QString& hora,
                                          std::int32_t profesional, std::int16_t tipo, std::int16_t sucursal);
    platform::correo::Resultado Enviar_Recordatorio_Por_Email(std::int32_t paciente, const QString& fecha,
                                                              const QString& hora, std::int32_t profesional,
                                                              std::int16_t tipo, std::int16_t sucursal);
    QAction* menuimprimirturno =
        accionmenu("menuimprimirturno", QStringLiteral("&Imprimir Turno"), &agendas::menuimprimirturno_Click);
    QAction* menuwhatsapp = accionmenu("menuwhatsapp", QStringLiteral("Enviar Recordatorio por WhatsApp"),
                                       &agendas::menuwhatsapp_Click);
    QAction* menuwhatsappanular =
        accionmenu("menuwhatsappanular", QStringLiteral("Enviar por Whatsapp Aviso de Turno CANCELADO"),
                   &agendas::menuwhatsappanular_Click);
    QAction* menuemail =
        accionmenu("menuemail", QStringLiteral("Enviar Recordatorio por Email"), &agendas::menuemail_Click);

    // The actions on the selected appointment (agendas_acciones.cpp), run on the grid's current row.
    void confirmado_Click();
    void faltoturno_Click();
    void reingresar_Click();
    void liberar_Click();
    void bloquear_Click();
    void anunciar_Click();
    void sinoatendido_Click();
    void atender_Click();
    // Arrival and payment at the desk (agendas_pagos.cpp).
    void sinollego_Click();
    void registrarpago_Click();
    // The session dialog of an attended visit, offering these orders for the current row's appointment.
    virtual void nuevasesion_abrir(const std::vector<std::pair<QString, std::int32_t>>& ordenes);
    void noanunciar_Click();
    // The gestures of the grid and the window's keys: each picks the procedure to run by its name.
    void Form_KeyUp(int tecla, Qt::KeyboardModifiers estado);
    void lista_KeyPress(int caracter);
    void lista_DblClick(int columnaPuntero);
    void lista_MouseUp(Qt::MouseButton boton, int filaPuntero);
    // Runs a procedure of the window by its name; one not built yet does nothing.
    virtual void ejecutar(const QString& procedimiento);
    // The current row as the appointment actions see it.
    std::unique_ptr<FilaTurno> filaactual();

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void armarmenuagenda();
    bool filareservadaunica() const;
    void copiaratendidos();
    void reservarpacientenuevo();
    QAction* accionmenu(const char* nombre, const QString& texto, void (agendas::*manejador)());
    core::Turno datosTurnoSeleccionado(std::int16_t tipo) const;

    template <class T>
    T* control(const QString& nombre, const QString& texto = {}, QWidget* dentro = nullptr) {
        return VentanaTrabajo::nuevo<T>(nombre, texto, dentro);
    }
    void disponer();
    void conectarbotones();
    void conectarcambios();
    void conectarimpresiones();
    void encabezadodia(platform::db::Registros& rs) const;
    void imprimirdia(std::vector<platform::informes::Fila> lineas, bool historia, const QString& titulo,
                     const std::function<void(platform::informes::Informe&)>& ajustar);
    void disponerDetalle();
    void colorpanel(const QColor& color);
    void ocultarPopups();
    void lisdocto_Click();
    void actubd_Click();
    void fechaactiva_Change();
    void asignarFechaactiva(const QDate& fecha);
    void ordenar_Click();
    void hoy_Click();
    void fechamesmenos_Click();
    void fechamesmas_Click();
    void fechaaniomenos_Click();
    void fechaaniomas_Click();
    std::int32_t profesional() const;
    QDate primerMes() const;
    void llenarTurno(const platform::db::Registros& rs, int fila, bool ocultarTelefonos, bool ocultarSaldos);
    void refrescarFilas(platform::db::Registros& dia, std::int16_t limite, bool resaltar);
    platform::db::Registros plantilla(const QDate& fecha, std::int32_t idmedico);
};

// The day query of the grid for one professional and day (`anioActual`: balances of this year only).
QString consultaDiaAgenda(const QDate& dia, std::int32_t doctor, bool anioActual);

} // namespace agenda
