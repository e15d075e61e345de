#pragma once

#include "core/ventanas.h"
#include "platform/controles/lista.h"
#include "platform/controles/lista_imagenes.h"

#include <QMainWindow>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QMdiArea;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QTimer;

namespace shell {

// The active user's chat text as last read and as last shown on this workstation.
inline QString textochat;
inline QString textochatvisto;

// The main program's frame: work windows open in its work area; the status bar `barra` shows the
// support contact, the active user, the time and the date.
class sistema : public QMainWindow, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "sistema";

    sistema();

    void Form_Load() override;
    void Form_Unload() override;

    // Enables the menu buttons the active user may use.
    virtual void activarbotonesmenu();

    // Panel 1 to 4 of `barra`.
    QLabel& panel(int indice) const;
    // The usual text of panel 1, which the automatic backup puts back when it ends.
    static QString textosoporte();

    // Places the background window `fondo` in the middle of the frame.
    void centrarfondo();
    // The work area's back colour, as the settings store it (0x00BBGGRR).
    void asignarcolor(int valor);
    // The configuration window prepared and shown, with the access-log action given; the
    // administrator gate runs it once it accepts the password.
    virtual void abrirconfiguracion(const QString& accion);

    QMdiArea* areatrabajo;
    QStatusBar* barra;
    QFrame* Picture; // the button bar
    QTextEdit* campoetiqueta;
    platform::controles::Lista* listadbbackup;
    platform::controles::ListaImagenes listagrafmuj;
    platform::controles::ListaImagenes listagrafvar;
    platform::controles::ListaImagenes listagrafmujoms;
    platform::controles::ListaImagenes listagrafvaroms;

    QPushButton* menpacientes;
    QPushButton* menlistados;
    QPushButton* menagendas;
    QPushButton* mengraficos;
    QPushButton* menuti;
    QPushButton* mencaja;
    QPushButton* menordenes;
    QPushButton* mensesiones;
    QPushButton* mencontab;
    QPushButton* mensaldos;
    QPushButton* menestadisticas;
    QPushButton* menpresu;
    QPushButton* menconfiguracion;
    QPushButton* menmantenimiento;
    QPushButton* mencopia;
    QPushButton* menaccesored;
    QPushButton* menhistorial;
    QPushButton* menchat;
    QPushButton* menusuario;
    QPushButton* menacerca;
    QPushButton* menayuda;
    QPushButton* mensalir;

    // The buttons, also run by other code to open the active user's start window.
    virtual void menpacientes_Click();
    void menlistados_Click();
    virtual void menagendas_Click();
    void mengraficos_Click();
    void menuti_Click();
    void mencaja_Click();
    void menordenes_Click();
    void mensesiones_Click();
    void mencontab_Click();
    void mensaldos_Click();
    void menestadisticas_Click();
    void menpresu_Click();
    void menconfiguracion_Click();
    void menmantenimiento_Click();
    void menaccesored_Click();
    void menhistorial_Click();
    void menusuario_Click();
    void menacerca_Click();
    void menayuda_Click();
    void mensalir_Click();

    // Chat (sistema_chat.cpp): the poll of the active user's conversation and the "Chat" button.
    void tiempo_Timer();
    void menchat_Click();
    QTimer* tiempo;

    // Receipts and appointment tickets (sistema_recibos.cpp), printed for the money and appointment windows.
    virtual void imprimirrecibo(std::int32_t nrohc, const QString& detalle, const QString& detalle2,
                                double importe, int clase);
    void imprimirreciboturno(std::int32_t nrohc, const QString& motivo, const QString& turnos,
                             const QString& medico);

    // Backups (sistema_respaldos.cpp): the "Backup" button, the automatic copy and the exit backup.
    void mencopia_Click();
    void timerbackup_Timer();
    void respaldoalsalir();
    QTimer* timerbackup;

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void construirBarra();
    void construirOcultos();
    void mostrarHora();
    void cargarColorFondo();
    void cargarImagenFondo();
    void leerChatInicial();
    void abrirVentanaInicio();
    void mostrarAvisoWeb();
    void fijarModificacionHc();
    bool apagar();

    std::array<QLabel*, 4> paneles_{};
    QTimer* reloj_;
};

} // namespace shell
