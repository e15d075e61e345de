#pragma once

#include "core/ventana_trabajo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

namespace config {

// The system configuration: the one row of `Config`, this workstation's `setup.dat` fields, the
// bulk clean-ups of patient numbers, the purges of old records and the desktop background.
class configuracion : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "configuracion";

    configuracion();

    // Fills every control from `Config`, `Lista Doctores`, the printers and `setup.dat`.
    virtual void listargeneral();
    // The users that may be this workstation's active user, the active one chosen.
    void listarusuarios();
    virtual void doctores_Click();
    void definirencabezados_Click();
    void definirencabezadoticket_Click();
    void configrecordatorio_Click();
    void configrecordatorioemail_Click();
    void configpresu_Click();

    void pestania_Click(int indice);
    void guardar_Click();
    void forzarusuario_Click();
    void infodoc_Click();
    void infodia1agenda_Click();
    void infobackup_Click();
    void infodni_Click();
    void actualizarvistapreviaHC();

    // Clean-ups of patients' document and mobile numbers (configuracion_limpieza.cpp).
    void quitarpuntosdni_Click();
    void quitarcerosdni_Click();
    void quitarletrasdni_Click();
    void quitar549_Click();
    void quitarespacioscel_Click();

    // Purges (configuracion_depuracion.cpp).
    void eliminarturnosanteriores_Click();
    void eliminarhistorial_Click();
    void eliminarcaja_Click();
    void eliminarordenes_Click();
    void eliminarpagos_Click();
    void eliminarpacientes_Click();

    // Desktop background (configuracion_fondo.cpp).
    void mascolores2_Click();
    void insertarfondo_Click();
    void borrarfondo_Click();

    std::array<QRadioButton*, 6> pestania{};
    std::array<QGroupBox*, 6> frame{};

    QPushButton* guardar;
    QPushButton* infodoc;
    QPushButton* doctores;
    QPushButton* definirencabezados;
    QPushButton* definirencabezadoticket;
    QPushButton* configpresu;

    // Page 0.
    QLineEdit* titulomatricula;
    QRadioButton* selecusuariosi;
    QRadioButton* selecusuariono;
    Combo* lisdocto;
    Combo* sucursalactiva;
    Combo* timeragenda;
    Combo* timerchat;
    QRadioButton* descrisi;
    QRadioButton* descrino;
    std::array<QRadioButton*, 5> tipohojarecibo{};
    Combo* impresoraticket;
    QCheckBox* enviowhatsapp;
    QCheckBox* sincrosucuractiva;
    QCheckBox* nosubirplantillaweb;

    // Page 1.
    QRadioButton* nuhc;
    QRadioButton* nuid;
    QLineEdit* reemplazoid;
    Combo* unidadtalla;
    QLineEdit* sumfpp;
    QCheckBox* forzarguardarpaci;
    QCheckBox* forzarguion;
    QPushButton* infodni;
    QCheckBox* forzarnopuntos;
    QCheckBox* ExaFisiHC;
    QCheckBox* altapaciweb;
    QLineEdit* prefijohc;
    QLineEdit* numerohc;
    QLabel* vistapreviaHC;
    QPushButton* quitarpuntosdni;
    QPushButton* quitarcerosdni;
    QPushButton* quitarletrasdni;
    QPushButton* quitar549;
    QPushButton* quitarespacioscel;

    // Page 2.
    QCheckBox* forzarmotivo;
    QRadioButton* tipoformunewpaciampli;
    QRadioButton* tipoformunewpaciredu;
    Combo* primerdiaagendaturnos;
    QPushButton* infodia1agenda;
    QCheckBox* impriturafi;
    QCheckBox* impriturtel;
    QCheckBox* imprimirturnosdomi;
    QCheckBox* versaldoanioactual;
    QCheckBox* pagocaja;
    QCheckBox* nomostrarsaldos;
    QCheckBox* llegosolosecretarias;
    QCheckBox* atenderconhc;
    QCheckBox* atenderconsesiones;
    QCheckBox* noborraratendidos;
    Combo* controlausencias;
    Combo* controldias;
    QCheckBox* autoconfirwhatsapp;
    QPushButton* configrecordatorio;
    QPushButton* configrecordatorioemail;

    // Page 3.
    QCheckBox* hacerbackupautomatico;
    QPushButton* infobackup;
    QLabel* colorfondo;
    QPushButton* mascolores2;
    QPushButton* insertarfondo;
    QPushButton* borrarfondo;

    // Page 4.
    QLineEdit* fechaturnos;
    QPushButton* modiffechaturnos;
    QPushButton* eliminarturnosanteriores;
    QLineEdit* fechahistorial;
    QPushButton* modiffechahistorial;
    QPushButton* eliminarhistorial;
    QLineEdit* idpacientes;
    QPushButton* eliminarpacientes;
    QLineEdit* fechacaja;
    QPushButton* modiffechacaja;
    QPushButton* eliminarcaja;
    QLineEdit* fechaordenes;
    QPushButton* modiffechaordenes;
    QPushButton* eliminarordenes;
    QLineEdit* fechapagos;
    QPushButton* modiffechapagos;
    QPushButton* eliminarpagos;

    // Page 5.
    QRadioButton* honorcalcuprecio;
    QRadioButton* honorcalcuporcen;
    QCheckBox* valoresdefecto;
    QCheckBox* actustock;
    QCheckBox* forzarnumeorden;
    QCheckBox* forzarusuario;
    QCheckBox* forzarusuarioclave;
    QCheckBox* forzarpractica;
    QCheckBox* forzarcantidadsesiones;
    QCheckBox* forzarderivador;
    QCheckBox* bloquearcostos;
    QCheckBox* indicarcobercaja;
    QRadioButton* calcuhonorsolocajasi;
    QRadioButton* calcuhonorsolocajano;
    QCheckBox* forzarsucursalcaja;
    QLineEdit* recargocredito;
    QLineEdit* recargodebito;
    QLineEdit* recargomercadopago;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void crearPagina0(QWidget& pagina);
    void crearPagina1(QWidget& pagina);
    void crearPagina2(QWidget& pagina);
    void crearPagina3(QWidget& pagina);
    void crearPagina4(QWidget& pagina);
    void crearPagina5(QWidget& pagina);
    void conectar();
    void llenarAjustes();
    void llenarEstacion();
    bool revisarRecargos();
    void guardarAjustes();
    void guardarEstacion();
    void elegirFecha(QPushButton& boton, QLineEdit& campo);
    // One dated purge: the field, the table's statement and the row's texts.
    void depurarHasta(QLineEdit& campo, const QString& sql, const QString& falta, const QString& error,
                      const QString& pregunta);
    void limpiar(const QString& pregunta, const QString& sql, const QString& columna,
                 const std::function<QString(const QString&)>& cambio, const QString& accion);

    // `numerohc` as filled: the save writes the counter only when the user changed it.
    QString numerohcLeido_;
};

} // namespace config
