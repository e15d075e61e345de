#pragma once

#include "core/ventanas.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::controles {
class Combo;
class Grilla;
class Pestanas;
} // namespace platform::controles

namespace platform::db {
class Registros;
}

namespace obstetrics {

// An option group as an array from 1: element k is the group's button k, element 0 is unused.
using Opciones = std::vector<QRadioButton*>;

// The code of the chosen button, 0 when none is chosen.
int opcionElegida(const Opciones& grupo);
// Chooses button `codigo`; any other code leaves the group with no button chosen.
void elegirOpcion(const Opciones& grupo, int codigo);

// How a column of `Pacientes Embarazos` is shown on the record window.
enum class Clase {
    Opcion,         // option group: the stored code selects its button
    OpcionNumerica, // the same, looked at only when the value is a number
    Casilla,        // check box: ticked when the value is `valorverdadero`
    Texto,          // text box: shown and stored trimmed
    TextoLibre,     // multi-line box kept as typed
    TextoRecortado, // multi-line box shown and stored trimmed
    Numero,         // number box: empty for 0
    Fecha,          // date box: "dd/mm/yyyy"
    Lista,          // combo: the entry of the stored index
    ListaDesdeUno,  // combo whose entry k stands for k + 1
};

using ControlCampo =
    std::variant<QLineEdit*, QPlainTextEdit*, platform::controles::Combo*, QCheckBox*, Opciones*>;

// A column of the pregnancy row and the control it is shown in and saved from.
struct Campo {
    const char* columna;
    Clase clase;
    ControlCampo control;
};

// How the control lists write a single-precision number: the region's format, found once.
struct FormatoSimple {
    FormatoSimple();
    QLocale regional;
    QChar separador; // null where only the region's own conversion writes its numbers
};

// "Ficha Obstétrica": the obstetric record of the open patient. Its pregnancies are the entries of
// `lista`; the selected one is shown on five tabs.
class fichaobs : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "fichaobs";

    // Today's date; tests fix it.
    inline static std::function<QDate()> reloj = [] { return QDate::currentDate(); };

    fichaobs();

    bool esHija() const override { return true; }

    // Pregnancy list and selection (fichaobs_cargar.cpp).
    virtual void cargar();
    void lista_Click();
    // The selected pregnancy: its number (0 for "No Hay") and whether it is finished.
    std::int32_t nroemba() const;
    bool finalizado() const;
    // The open patient's number, from the patient window.
    static std::int32_t nropaci();

    // fichaobs_limpiar.cpp
    void limpiar();

    // fichaobs_guardar.cpp
    void guardar_Click();

    // Derived fields (fichaobs_reglas.cpp).
    // The date a field's text stands for, as the date check reads it; invalid for none and for a
    // date outside years 100 to 9999.
    static QDate fechaDe(const QString& texto);
    // A control row's date, kept as its row datum: the day number, 0 for none.
    static int datoDeFecha(const QDate& fecha);
    static QDate fechaDeDato(int dato);
    // The single-precision number a text stands for in the regional format; none when it is no
    // number.
    static std::optional<float> numeroDe(const QString& texto);
    // The date the gestational ages count from; invalid when there is none.
    QDate iniciogestacion() const;
    void fum_Change();
    void fppeco_Change();
    void pesohabi_Change();
    void talla_Change();
    void imc_Change();
    void fechaultiemba_Change();
    void calcuedadgestaficha();
    void calcuedadgestacontroles();
    // The gestational age of a control row dated `fecha`; empty without either date.
    static QString edadDeControl(const QDate& inicio, const QDate& fecha);

    // Commands (fichaobs_comandos.cpp).
    void nuevo_Click();
    void botgrafi_Click();
    void finemba_Click();
    void certifi_Click();
    void embarcanti_Click();
    void cancelarf_Click();
    void modiffum_Click();
    void modiffppeco_Click();
    void modiffechaultiemba_Click();
    void ayuda_Click();
    void infoeco_Click();

    // The fetal tab's list (fichaobs_reglas.cpp until that tab fills it).
    void lisfeto_Click();
    virtual void listarfeto();

    // Maternal controls (fichaobs_materno*.cpp).
    virtual void listarmaterno();
    void agregarm_Click();
    void modificarm_Click();
    void eliminarm_Click();
    void guardarm_Click();
    void cancelarm_Click();
    void imprimirm_Click();
    void ayupesogana_Click();
    void modiffecham_Click();
    void fecham_Change();
    void pesoactual_Change();
    // A control grid as printed: per data row, a line for each column but the two keys.
    // A single-precision number in its shortest regional text, up to 7 significant digits.
    static QString textoSimple(float valor, const FormatoSimple& formato);
    static QString documentoDeControles(const platform::controles::Grilla& grilla);
    // True while the maternal editor adds a control, false while it modifies the selected one.
    bool nuevocontrolmaterno = false;

    // 1 while the selection sets the fetus count: the fetus selector then lists nothing.
    std::int16_t cargandoembarazo = 0;

    // The columns of `Pacientes Embarazos` with their controls, in loading order.
    const std::vector<Campo>& campos() const { return campos_; }

    // Header and commands.
    std::array<QLabel*, 8> label1{}; // element 7
    QLabel* edad;
    QLabel* mayormenor;
    QPushButton* nuevo;
    QPushButton* guardar;
    QPushButton* botgrafi;
    QPushButton* finemba;
    QPushButton* certifi;
    QPushButton* ayuda;
    platform::controles::Pestanas* listab;

    // "Gestación Actual".
    QFrame* Frame5;
    platform::controles::Combo* lista;
    QLabel* estaemba;
    platform::controles::Combo* embarcanti;
    platform::controles::Combo* gruposangui;
    platform::controles::Combo* factorsangui;
    QLabel* fumfg;
    QLineEdit* fum;
    QPushButton* modiffum;
    QLabel* fppft;
    QLabel* fppfum;
    QLineEdit* fppeco;
    QPushButton* modiffppeco;
    QPushButton* infoeco;
    QLabel* edadgesta;
    QLineEdit* pesohabi;
    QLineEdit* talla;
    QLineEdit* imc;
    QLineEdit* lugarparto;
    Opciones antitetanica;
    QLineEdit* mesdosis1;
    QLineEdit* mesdosis2;
    platform::controles::Combo* antirubeola;
    Opciones fumaacti1, fumaacti2, fumaacti3;
    Opciones fumapasi1, fumapasi2, fumapasi3;
    Opciones drogas1, drogas2, drogas3;
    Opciones alcohol1, alcohol2, alcohol3;
    Opciones violencia1, violencia2, violencia3;
    Opciones tsh, creatinina, tp;
    Opciones exaodon, examamas;
    Opciones inspecvisu, pap, colp;
    Opciones toxomenos20, toxomas20, consulta1;
    Opciones vihmenos20soli, vihmenos20reali, vihmas20soli, vihmas20reali;
    std::array<QLineEdit*, 2> hcto{};
    QLineEdit* hb0;
    QLineEdit* hb1;
    std::array<QCheckBox*, 2> hb11{};
    Opciones fe, folatos;
    Opciones chagas, palu;
    Opciones bactermenos20, bactermas20;
    Opciones estrep, prepa, conse;
    Opciones vdrlmenos20, vdrlmas20;
    Opciones sificonfir, tratasifi;
    std::array<QLineEdit*, 2> glu{};
    std::array<QCheckBox*, 2> glu105{};
    std::array<QLineEdit*, 2> ptgo{};
    QPushButton* imprimirgestaactu;

    // "Antecedentes".
    Opciones anteanemia, anteciru, antemalfor, antetrombo, anteotra, anteviolen;
    QPlainTextEdit* detaanteper;
    Opciones antepreeclam, antetrastor, anteotrafa;
    QPlainTextEdit* detaantefami;
    QLineEdit* fechaultiemba;
    QPushButton* modiffechaultiemba;
    platform::controles::Combo* antepesoulti;
    Opciones antegeme, antepreeclamob, anteretar, anterotu, anteparto, anteplacen, anteproduc, anteincom,
        antedespren, anteproblem;
    QPlainTextEdit* detaanteobste;
    Opciones anteemba;
    platform::controles::Combo* fracameto;
    QPushButton* imprimirante;

    // "Examen Materno - Fetal".
    QFrame* frame11;
    platform::controles::Grilla* listam;
    QPushButton* agregarm;
    QPushButton* modificarm;
    QPushButton* eliminarm;
    QPushButton* imprimirm;
    QFrame* frame12;
    QLineEdit* fecham;
    QPushButton* modiffecham;
    QLineEdit* egm;
    QLineEdit* altuute;
    QLineEdit* pesoactual;
    QLineEdit* pesogana;
    QPushButton* ayupesogana;
    QLineEdit* latidosfetales;
    QLineEdit* pasist;
    QLineEdit* padiast;
    QLineEdit* fr;
    QLineEdit* pulso;
    QLineEdit* temperatura;
    QCheckBox* movifeta;
    QCheckBox* edema;
    QLineEdit* dinaute;
    QLineEdit* prurito;
    QPlainTextEdit* obserm;
    QPushButton* guardarm;
    QPushButton* cancelarm;

    // "Ecografía Obstétrica".
    QFrame* frame21;
    platform::controles::Combo* lisfeto;
    platform::controles::Grilla* listaf;
    QPushButton* agregarf;
    QPushButton* modificarf;
    QPushButton* eliminarf;
    QPushButton* imprimirf;
    QFrame* frame22;
    QPushButton* guardarf;
    QPushButton* cancelarf;

    // "Observaciones".
    QPlainTextEdit* observaciones;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Construction (fichaobs.cpp, fichaobs_pestanas.cpp).
    QWidget* crearCabecera();
    QWidget* crearGestacion();
    QWidget* crearHabitos();
    QWidget* crearExamenes();
    QWidget* crearAntecedentes();
    QWidget* crearControlesMaternos();
    QWidget* crearEditorMaterno();
    QWidget* crearControlesFetales();
    QWidget* crearObservaciones();
    void crearCampos();
    void conectar();
    void instalarFiltro();

    // fichaobs_cargar.cpp
    void mostrarEdad();
    void cargarSangre();
    void llenarLista(platform::db::Registros& rs);
    void habilitarComandos(bool hayEmbarazos);
    void cargarCampo(const Campo& campo, const platform::db::Registros& rs);
    void llenarFetos();
    // Puts `lista` back on the entry of the pregnancy the fields show.
    void volverASeleccion();

    // fichaobs_guardar.cpp
    bool revisar();
    void escribirCampo(const Campo& campo, platform::db::Registros& rs) const;
    // A multi-line box's text with its line breaks as stored (CR LF).
    static QString textoDeCaja(const QPlainTextEdit& caja);

    // fichaobs_reglas.cpp, fichaobs_comandos.cpp
    void calcularimc();
    void abrirCalendario(QPushButton& boton, QLineEdit& destino);

    // fichaobs_materno*.cpp
    void conectarMaterno();
    // The maternal editor's number boxes in the order Save checks them.
    std::vector<QLineEdit*> numerosMaternos() const;
    bool revisarMaterno();
    // Writes the editor into the control `id`, or into a new one for 0; false when that control no
    // longer exists.
    bool escribirMaterno(int id);
    void abrirEditorMaterno();

    // fichaobs_limpiar.cpp
    // Both control grids down to their header row, the buttons that need a row disabled.
    void encabezarGrillas();
    void limpiarCampo(const Campo& campo);
    void limpiarGrilla(platform::controles::Grilla& grilla, const QString& formato, int ultimaColumna);

    // Sets a value by code and then runs its change handling, whether or not the toolkit signals it.
    void ponerTexto(QLineEdit& caja, const QString& texto);
    void elegir(platform::controles::Combo& combo, int indice);
    void alCambiar(const QLineEdit& caja);
    void alElegir(const platform::controles::Combo& combo);
    void teclaEscape();

    std::vector<Campo> campos_;
    // The entry of `lista` whose pregnancy the fields show; -1 before the first selection.
    int mostrado_ = -1;
};

} // namespace obstetrics
