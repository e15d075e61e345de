#pragma once

#include "agenda/orden_campos.h"
#include "core/ventanas.h"

#include <QWidget>

class QTimer;

namespace agenda {

class agendanuevoturno;

// "Ingresar Orden": the insurer order of a booking, typed on a copy of the booking dialog's hidden
// order frame and copied back by "Aceptar".
class agendaorden : public QWidget,
                    public core::Ventana,
                    public CamposOrden,
                    public CostosDeCampos,
                    public PracticaDeCampos {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendaorden";
    // Its number for the price lookup and the practice picker's slot.
    static constexpr std::int16_t kNumero = 3;

    // The controls, not the lookup's functions of the same names.
    using CamposOrden::cobertura;
    using CamposOrden::costo;
    using CamposOrden::costo_os;
    using CamposOrden::planes;
    using CamposOrden::sesiones;

    agendaorden();

    void Form_Unload() override;

    // The opening for the booking dialog: placement, cost-box lock, the "No" defaults, the copy in,
    // then shown with the booking dialog disabled.
    void abrirdesde(agendanuevoturno& turno);

    void fecha_KeyPress(int& tecla);
    void numero_KeyPress(int& tecla);
    void costo_KeyPress(int& tecla);
    void costo_os_KeyPress(int& tecla);
    void pago_KeyPress(int& tecla);
    void modiffecha_Click();
    void modiffechaentrega_Click();
    void modiffechaautorizacion_Click();
    void modiffechaderivacion_Click();
    void entregadasi_Click();
    void autorizadasi_Click();
    void elegirpractica_Click();
    void quitarpractica_Click();
    void infosesiones_Click();
    void sesiones_Click();
    void planes_Click();
    void cobertura_Click();
    void listarplanespaci();
    void aceptar_Click();
    void cancelar_Click();

    QPushButton* modiffecha;
    QPushButton* modiffechaentrega;
    QPushButton* modiffechaautorizacion;
    QPushButton* modiffechaderivacion;
    QPushButton* quitarpractica;
    QPushButton* infosesiones;
    QPushButton* aceptar;
    QPushButton* cancelar;
    QTimer* timercostos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void disponer();
    void elegirfecha(QPushButton& boton, QLineEdit& caja);
    void copiarhaciaturno(agendanuevoturno& turno);
    bool validar(); // the acceptance's checks, with their messages
};

} // namespace agenda
