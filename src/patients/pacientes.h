#pragma once

#include "core/ventanas.h"

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::controles {
class Combo;
}

namespace patients {

// "Información del Paciente": the record of one patient on four tabs, its state and notes, its
// photo and the entry to the clinical modules. The open patient is the number in `HC`; it is empty
// while a new patient is being typed (`core::pacientenuevo` -1).
//
// The window is split by concern: building and wiring (pacientes.cpp), loading and the two states
// (pacientes_cargar.cpp), the lookup lists (pacientes_listas.cpp), the form rules (tabs, sections,
// sex, dates, keys, "Nuevo": pacientes_reglas.cpp), the save (pacientes_guardar.cpp) and the
// actions of the launch pad (pacientes_lanzadores.cpp), the shortcuts (pacientes_accesos.cpp), the
// sheet (pacientes_impresion.cpp), the photo (pacientes_foto.cpp) and the side buttons
// (pacientes_laterales.cpp).
class pacientes : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "pacientes";

    // The clock the ages and the next appointment are reckoned from.
    inline static std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };

    pacientes();
    bool esHija() const override { return true; }
    void Form_Load() override;
    void Form_Unload() override;

    // Procedures that other windows call.
    virtual void cargapaciente(); // the `Pacientes` row whose `NroHC` is `core::pacienteacargar`
    virtual void verproximoturno();
    virtual void activar();
    virtual void desactivar();
    virtual void nuevopaciente();
    // True when the patient of `HC` still exists; otherwise says so ("Aviso...").
    virtual bool verificarpaciente();
    // The allergy popup `pacientesalertas` over the disabled window, when the patient has any.
    virtual void mostraralertas();
    // Refills a list by its number: 1 to 12 the combos here, 13 to 15 those of `antegene`, 31 that
    // of `consultagine`, 50 and 51 the antecedents of the patient (`antegene`, relative 0) or of a
    // relative (`antefami`), 52 and 53 those of `antegine`. A failure shows the error box and leaves
    // the list as far as it was filled.
    virtual void listarlistas(int abmspansub, int nrohclis, int parametro2);
    void listarplanespaci();

    // Event handlers of the window's own controls.
    void nuevo_Click();
    void guardar_Click();
    void fichapaci_Click();
    void fichademo_Click();
    void fichafami_Click();
    void fichacontac_Click();
    void secciones_Click();
    void opcigeneral_Click();
    void opcipediatria_Click();
    void opciginecologia_Click();
    void opcioftalmologia_Click();
    void opciodontologia_Click();
    void sexo_Click();
    void cobertura_Click();
    void modifultcon_Click();
    void modiffecnac_Click();
    void modiffenacpadre_Click();
    void modiffenacmadre_Click();
    void fecnac_Change();
    void fenacpadre_Change();
    void fenacmadre_Change();
    // Key filters: set `tecla` to 0 to refuse the key.
    void ultcon_KeyPress(int& tecla);
    void fecnac_KeyPress(int& tecla);
    void cp_KeyPress(int& tecla);
    void dni_KeyPress(int& tecla);
    void Form_KeyPress(int& tecla);

    // Launch pad, photo, webcam and side actions.
    void botconsul_Click();
    void botante_Click();
    void signosvitales_Click();
    void estucomple_Click();
    void vacun_Click();
    void botcirugias_Click();
    void bothc_Click();
    // Fills and shows the clinical history of the open patient, `abridor` disabled until it closes;
    // `tag` "1" from this window, "2" from the consultation window.
    void abrirhistoclinica(core::Ventana& abridor, const QString& tag);
    void percentilo_Click();
    void alim_Click();
    void paut_Click();
    void biomicro_Click();
    void fondo_Click();
    void nervio_Click();
    void antecedentesgine_Click();
    void esquecolpos_Click();
    void levulva_Click();
    void ultrasoni_Click();
    void verhistorialpap_Click();
    void botonodonto_Click();
    void botonpresu_Click();
    void botordenes_Click();
    void certifi_Click();
    void archivosadjuntos_Click();
    void sistemas_Click(int Index);
    void examenes_Click(int Index);
    void predefinido_Click(int Index);
    void configpredefinido_Click();
    void impri_Click();
    void elegirfoto_Click();
    void borrarfoto_Click();
    void webcaminiciar_Click();
    void webcamcapturar_Click();
    void webcamcancelar_Click();
    void historialtur_Click();
    void actualizarproxitur_Click();
    void abmsitem_Click(int Index);
    void quitarespacioscel_Click();
    void ayuda_Click();
    // The shortcut buttons of the active user, and the module button a shortcut code stands for.
    void cargaraccesosdirectos();
    QPushButton* botonacceso(int codigo);

    // Labels that carry state.
    QLabel* HC;
    QLabel* tituloid;
    QLabel* idturnohc; // hidden: the appointment the window was opened from, "0" otherwise
    QLabel* altaonline;
    QLabel* proximoturno;
    QLabel* edad;
    QLabel* edadpadre;
    QLabel* edadmadre;

    // Tab "Paciente".
    QFrame* frapaci;
    QLineEdit* apellido;
    QLineEdit* apellido2;
    QLineEdit* nombres;
    QLineEdit* fecnac;
    QPushButton* modiffecnac;
    platform::controles::Combo* sexo;
    platform::controles::Combo* identidadgen;
    platform::controles::Combo* orientacionsex;
    platform::controles::Combo* tipodoc;
    QLineEdit* dni;
    QCheckBox* noverif;
    platform::controles::Combo* estadocivil;
    QLineEdit* telpar;
    QLineEdit* telcel;
    QLineEdit* email;
    QLineEdit* domicilio;
    QRadioButton* sicober;
    QRadioButton* nocober;
    platform::controles::Combo* cobertura;
    platform::controles::Combo* planes;
    QLineEdit* nuafiliado;
    QCheckBox* pagaiva;

    // Tab "Demográfico".
    QFrame* frademo;
    platform::controles::Combo* ocupacion;
    QLineEdit* descriocupacion;
    QLineEdit* tellab;
    platform::controles::Combo* ciudad;
    QLineEdit* cp;
    platform::controles::Combo* provincia;
    platform::controles::Combo* pais;
    platform::controles::Combo* etnia;
    platform::controles::Combo* estatus;

    // Tab "Familia".
    QFrame* frafami;
    QLineEdit* nompadre;
    QLineEdit* fenacpadre;
    QPushButton* modiffenacpadre;
    platform::controles::Combo* ocupacionpadre;
    QLineEdit* horashogarpadre;
    QLineEdit* nommadre;
    QLineEdit* fenacmadre;
    QPushButton* modiffenacmadre;
    platform::controles::Combo* ocupacionmadre;
    QLineEdit* horashogarmadre;
    QLineEdit* nuhermanos;
    QLineEdit* edadhermanos;
    QLineEdit* nuhermanas;
    QLineEdit* edadhermanas;
    QLineEdit* detasitufami;

    // Tab "Contacto".
    QFrame* fracontac;
    QLineEdit* ape1contacto;
    QLineEdit* ape2contacto;
    QLineEdit* nomcontacto;
    platform::controles::Combo* relacion;
    QLineEdit* telparcontacto;
    QLineEdit* tellabcontacto;
    QLineEdit* telcelcontacto;

    // Outside the tabs.
    QLineEdit* numehistoria;
    QLineEdit* ultcon;
    QPushButton* modifultcon;
    QCheckBox* pacienteinactivo;
    QLineEdit* motivoinactividad;
    QLineEdit* referente;
    QPlainTextEdit* notas;
    QCheckBox* convenio;
    QRadioButton* fichapaci;
    QRadioButton* fichademo;
    QRadioButton* fichafami;
    QRadioButton* fichacontac;
    platform::controles::Combo* secciones;

    // Sections and specialties, each group of frames sharing one place.
    QFrame* frameprincipal;
    QFrame* framerevision;
    QFrame* frameexamen;
    QFrame* framepredefinido;
    QFrame* fraespecialidades;
    QRadioButton* opcigeneral;
    QRadioButton* opcipediatria;
    QRadioButton* opciginecologia;
    QRadioButton* opcioftalmologia;
    QRadioButton* opciodontologia;
    QFrame* frageneral;
    QFrame* frapediatria;
    QFrame* fraginecologia;
    QFrame* fraoftalmologia;
    QFrame* fraodontologia;

    // Launch pad.
    QPushButton* botconsul;
    QPushButton* botante;
    QPushButton* signosvitales;
    QPushButton* estucomple;
    QPushButton* vacun;
    QPushButton* botcirugias;
    QPushButton* bothc;
    QPushButton* percentilo;
    QPushButton* alim;
    QPushButton* paut;
    QPushButton* biomicro;
    QPushButton* fondo;
    QPushButton* nervio;
    QPushButton* antecedentesgine;
    QPushButton* esquecolpos;
    QPushButton* levulva;
    QPushButton* ultrasoni;
    QPushButton* verhistorialpap;
    QPushButton* botonodonto;
    std::array<QPushButton*, 11> sistemas{};    // sistemas(0) to sistemas(10)
    std::array<QPushButton*, 13> examenes{};    // examenes(0) to examenes(12)
    std::array<QPushButton*, 11> predefinido{}; // predefinido(1) to predefinido(10); element 0 unused
    QPushButton* configpredefinido;

    // Command row.
    QFrame* Frame2;
    QPushButton* botonpresu;
    QPushButton* certifi;
    QPushButton* archivosadjuntos;
    QPushButton* botordenes;
    QPushButton* nuevo;
    QPushButton* guardar;
    QPushButton* impri;
    QPushButton* ayuda;

    // Next appointment and side buttons.
    QPushButton* historialtur;
    QPushButton* actualizarproxitur;
    std::array<QPushButton*, 13> abmsitem{}; // abmsitem(1) to abmsitem(12), beside their combos
    QPushButton* quitarespacioscel;

    // Photo and webcam.
    QFrame* framefoto;
    QLabel* nofoto;
    QLabel* fotopaci;
    QLabel* webcampic;
    QPushButton* elegirfoto;
    QPushButton* borrarfoto;
    QPushButton* webcaminiciar;
    QPushButton* webcamcapturar;
    QPushButton* webcamcancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void armar();
    void vestirmodulos(); // the module buttons' pictures and tooltips, from the shortcut catalogue
    void conectar();
    // Every control that a load fills back at its state of a freshly loaded window.
    void vaciar();
    // The entry of `combo` whose item data is `id`, or the first one.
    static void elegirPorDato(platform::controles::Combo& combo, int id);
    void estadoPaciente(bool activo);
    void aplicarSexoBotones();
    // "Aviso..." with the critical icon, the tab "Paciente" selected.
    void avisoPaciente(const QString& texto);

    QButtonGroup* grupocober;
};

} // namespace patients
