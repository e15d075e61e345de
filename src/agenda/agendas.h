#pragma once

#include <cstdint>

#include "core/recordatorios.h"
#include "core/ventana_trabajo.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace agenda {

// Stand-in day view: the professional list, the two-month calendar's day buttons and the day grid's
// layout, with the handlers the main window's preparation fires.
class agendas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendas";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t agendalista = 0; // the day view reloads only while 1

    agendas();

    virtual void listardoctoresturno();
    virtual void listarturnos();
    virtual void establecerdias();

    QCheckBox* faltodosveces12meses;
    Combo* sucursal;
    QRadioButton* ordenarnom;
    QRadioButton* ordenarespe;
    Combo* lisdocto;
    QLabel* fechaanio;
    Combo* fechames;
    QLabel* fechaactiva;
    QFrame* fechaframe;
    QFrame* framedias;
    std::vector<QRadioButton*> fechadia; // fechadia[i - 1] is `fechadia(i)`, 1 to 84
    QFrame* framedetalle2;
    Grilla* lista;
    QFrame* frameayuda;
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

private:
    QAction* accionmenu(const char* nombre, const QString& texto, void (agendas::*manejador)());
    core::Turno turnoseleccionado(std::int16_t tipo) const;

    void fechadia_Click(int indice);
    void lisdocto_Click();
    void asignarFechaactiva(const QDate& fecha);
    void ordenar_Click();
};

} // namespace agenda
