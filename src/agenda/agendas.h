#pragma once

#include <cstdint>

#include "agenda/horario_dia.h"
#include "core/recordatorios.h"
#include "core/servicios_ventana.h"
#include "core/ventana_trabajo.h"
#include "platform/db/registros.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <array>
#include <optional>

class QMenu;
class QTimer;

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
    void turnosdisponiblesdia(int dia, int mes, int anio);
    void fechadia_Click(int indice);
    void fechadia_MouseMove(int indice);
    void MouseWheel(std::int32_t& teclas, std::int32_t& rotacion, std::int32_t& x, std::int32_t& y) override;
    static QString EnterPorComa(const QString& texto);

    // The schedule of a professional on a date, and the tests built on it.
    void horariosparaturnillos(const QDate& fecha, std::int32_t idmedico);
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
    // "Asignar Turno" and "&Duplicar Turno": the booking dialog prepared from the grid
    // (agendas_reservas.cpp).
    void nuevo_Click();
    void menuduplicar_Click();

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

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QAction* accionmenu(const char* nombre, const QString& texto, void (agendas::*manejador)());
    core::Turno turnoseleccionado(std::int16_t tipo) const;

    template <class T>
    T* control(const QString& nombre, const QString& texto = {}, QWidget* dentro = nullptr) {
        return VentanaTrabajo::nuevo<T>(nombre, texto, dentro);
    }
    void disponer();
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
    void llenarTurno(int fila, bool ocultarTelefonos, bool ocultarSaldos);
    platform::db::Registros plantilla(const QDate& fecha, std::int32_t idmedico);
    // `horariosparaturnillos`, handing back the template row it read (at its end when none is valid).
    platform::db::Registros leerhorarios(const QDate& fecha, std::int32_t idmedico);
};

// The day query of the grid for one professional and day (`anioActual`: balances of this year only).
QString consultaDiaAgenda(const QDate& dia, std::int32_t doctor, bool anioActual);

} // namespace agenda
