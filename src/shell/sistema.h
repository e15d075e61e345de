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
    Q_INVOKABLE void activarbotonesmenu();

    // Panel 1 to 4 of `barra`.
    QLabel& panel(int indice) const;
    // The usual text of panel 1, which the automatic backup puts back when it ends.
    static QString textosoporte();

    // Places the background window `fondo` in the middle of the frame.
    Q_INVOKABLE void centrarfondo();
    // The configuration window prepared and shown, with the access-log action given; the
    // administrator gate runs it once it accepts the password.
    Q_INVOKABLE void abrirconfiguracion(const QString& accion);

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
    Q_INVOKABLE void menpacientes_Click();
    Q_INVOKABLE void menlistados_Click();
    Q_INVOKABLE void menagendas_Click();
    Q_INVOKABLE void mengraficos_Click();
    Q_INVOKABLE void menuti_Click();
    Q_INVOKABLE void mencaja_Click();
    Q_INVOKABLE void menordenes_Click();
    Q_INVOKABLE void mensesiones_Click();
    Q_INVOKABLE void mencontab_Click();
    Q_INVOKABLE void mensaldos_Click();
    Q_INVOKABLE void menestadisticas_Click();
    Q_INVOKABLE void menpresu_Click();
    Q_INVOKABLE void menconfiguracion_Click();
    Q_INVOKABLE void menmantenimiento_Click();
    Q_INVOKABLE void menaccesored_Click();
    Q_INVOKABLE void menhistorial_Click();
    Q_INVOKABLE void menusuario_Click();
    Q_INVOKABLE void menacerca_Click();
    Q_INVOKABLE void menayuda_Click();
    Q_INVOKABLE void mensalir_Click();

    // Chat (chat.cpp): the poll of the active user's conversation and the "Chat" button.
    Q_INVOKABLE void tiempo_Timer();
    Q_INVOKABLE void menchat_Click();
    QTimer* tiempo;

    // Receipts and appointment tickets (recibos.cpp), printed for the money and appointment windows.
    Q_INVOKABLE void imprimirrecibo(std::int32_t nrohc, const QString& detalle, const QString& detalle2,
                                    double importe, int clase);
    Q_INVOKABLE void imprimirreciboturno(std::int32_t nrohc, const QString& motivo, const QString& turnos,
                                         const QString& medico);

    // Backups (respaldos.cpp): the "Backup" button, the automatic copy and the exit backup.
    Q_INVOKABLE void mencopia_Click();
    Q_INVOKABLE void timerbackup_Timer();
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

// The borderless background window of the work area: a colour and the optional background picture.
class fondo : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "fondo";

    fondo();
    bool esHija() const override { return true; }

    // The picture file, at its own size; false (and no change) when it cannot be read.
    Q_INVOKABLE bool cargarimagen(const QString& archivo);
    Q_INVOKABLE void quitarimagen();
    // A colour as the settings store it (0x00BBGGRR).
    Q_INVOKABLE void asignarcolor(int valor);

    QLabel* imagen;
};

// "Módulo Web": the notice of the online appointment book, until the user asks not to see it again.
class publicidadweb : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "publicidadweb";

    publicidadweb();
    bool esHija() const override { return true; }

    Q_INVOKABLE void aceptar_Click();

    QLabel* imagen;
    QCheckBox* novolveraver;
    QPushButton* aceptar;
};

// Makes "sistema" and its background and notice windows known to the window registry.
void registrarSistema();

} // namespace shell
