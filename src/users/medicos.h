#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>

namespace config {
class configuracion;
}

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
class Lista;
} // namespace platform::controles

namespace platform::db {
class Registros;
}

namespace users {

// "Usuarios del Sistema": the list of users and professionals (`frame1`) and the editor of one of
// them (`frame2`), opened from the configuration window.
class medicos : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "medicos";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t modousuario = 0; // 1 adding, 2 modifying

    medicos();

    bool esHija() const override { return true; }
    void Form_Unload() override;

    // List panel (medicos_lista.cpp).
    virtual void listar();
    void lisdocsecre();
    void lisdocexcepto();
    void lista_Click();
    void lista_DblClick();
    void lista_KeyPress(int tecla);

    // Editing (medicos_cargar.cpp, medicos_guardar.cpp).
    void agregar_Click();
    void modificar_Click();
    void eliminar_Click();
    void guardar_Click();
    void cancelar_Click();

    // Editor rules (medicos_reglas.cpp).
    void tab_Click();
    void tipo_Click();
    void permiso_Click(const QString& nombre);
    void bloquearmisconsultas_Click();
    // The fee boxes' key filter: the character to insert in place of `tecla`, or none.
    static QChar filtrarteclahonor(QChar tecla, const QString& actual);
    void insertarimagen_Click();
    void borrarimagen_Click();
    void feriadosadmin_Click();
    void ayudaadmin_Click();
    void ayuda_Click();
    void infodoc_Click();
    void infosolodia_Click();
    void ayudaweb_Click();

    // A permission check box by its column name.
    QCheckBox& permiso(const QString& nombre) const;

    // List panel.
    QFrame* frame1;
    platform::controles::Combo* listasucursal;
    QRadioButton* vertipot;
    QRadioButton* vertipom;
    QRadioButton* vertipos;
    QRadioButton* vertipoa;
    QRadioButton* vertipoadmin;
    QLineEdit* buscanombre;
    QLineEdit* buscaespecialidad;
    platform::controles::Grilla* lista;
    QPushButton* agregar;
    QPushButton* modificar;
    QPushButton* eliminar;

    // Editor panel and its tabs.
    QFrame* frame2;
    QRadioButton* tab0;
    QRadioButton* tab1;
    QRadioButton* tab2;
    QFrame* framedatos;
    QFrame* frameconfi;
    QFrame* framepermisos;
    QPushButton* guardar;
    QPushButton* cancelar;

    // "Datos Generales".
    QLineEdit* nombre;
    QRadioButton* tipom;
    QRadioButton* tipos;
    QRadioButton* tipoa;
    QRadioButton* usuarioadminsi;
    QRadioButton* usuarioadminno;
    QPushButton* ayudaadmin;
    QLineEdit* claveusuario;
    QLineEdit* orden;
    QPushButton* ayuda;
    QLineEdit* especialidad;
    platform::controles::Combo* idespecialidad;
    QCheckBox* medicoconvenio;
    QLineEdit* matricula;
    QLineEdit* dnimedico;
    QLineEdit* domi;
    QLineEdit* locali;
    QLineEdit* tel;
    QPlainTextEdit* descri;
    QLineEdit* consultorio;
    QLineEdit* fijohonor;
    QLineEdit* porcenhonor;
    std::array<QCheckBox*, 11> sucursal{}; // 1 to 10
    QLineEdit* detalleonline;
    platform::controles::Combo* verturnoslibresonline;
    QFrame* fraimagen;
    QLabel* imagenenca;
    QPushButton* insertarimagen;
    QPushButton* borrarimagen;

    // "Configuración".
    QRadioButton* ventanainiciop;
    QRadioButton* ventanainicioa;
    QCheckBox* verestadisticareducida;
    QCheckBox* usarcie10;
    QFrame* fraespe;
    platform::controles::Combo* tipoespecialidadactiva;
    QFrame* framemediacti;
    platform::controles::Combo* lisdocto;
    QPushButton* infodoc;
    QFrame* framehorario;
    QCheckBox* turnosweb;
    QCheckBox* modulowebcheck;
    QLineEdit* claveusuarioweb;
    QLineEdit* Text1;
    QPushButton* feriadosadmin;
    QPushButton* ayudaweb;

    // "Permisos": the rights are reached through permiso(); these are personal settings.
    QCheckBox* verfichareducida;
    QCheckBox* solopredefinido;
    QCheckBox* ocultartelemail;
    QCheckBox* verotrasconsultas;
    QCheckBox* bloquearmisconsultas;
    platform::controles::Lista* listadoctoresexcepto;
    QLabel* labelexcepto;
    QRadioButton* aplicaracaja0;
    QRadioButton* aplicaracaja1;
    QRadioButton* aplicaracaja2;
    QRadioButton* aplicaraturnos0;
    QRadioButton* aplicaraturnos1;
    QPushButton* infosolodia;

    // Set by any edit of `claveusuario`; cleared by loading a user, so the stored password is kept.
    bool clavecambiada = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Construction (medicos.cpp).
    void crearLista();
    void crearEditor();
    QWidget* crearDatos();
    QWidget* crearConfiguracion();
    QWidget* crearPermisos();
    void conectar();
    void estadoInicialPermisos();
    void instalarFiltros();

    // medicos_lista.cpp
    void agregarFilaLista(const platform::db::Registros& rs);
    void mostrarPanelLista();

    // medicos_cargar.cpp
    void mostrarPrimeraPestana();
    void cargarDatos(const platform::db::Registros& rs);
    void cargarPermisos(const platform::db::Registros& rs);
    void cargarWeb(const platform::db::Registros& rs);
    void marcarExcepciones(std::int32_t id);
    void mostrarEditor();
    bool protegidoPorSuperusuario(std::int32_t id) const;

    // medicos_guardar.cpp
    bool revisarFormulario(std::int32_t id);
    bool revisarHonorario(QLineEdit& caja, const QString& rotulo);
    void escribirFila(platform::db::Registros& rs);
    void escribirPermisos(platform::db::Registros& rs);
    void escribirClave(platform::db::Registros& rs);
    void escribirExcepciones(std::int32_t id);
    void iniciarSincronizadorSiHaceFalta();
    bool algunoActivadoEnLista() const;

    // medicos_reglas.cpp
    void aplicarRegla(const QString& padre);
    void cargarFirma();
    void limpiarFirma();
    static void refrescarUsuariosConfiguracion(config::configuracion& configuracion);

    // Runs a closing step whose failure must not stop the next one.
    static void ignorarFallos(const std::function<void()>& paso) noexcept;

    // The selected user: column 0 of the grid's current row as a number (0 when it holds none).
    std::int32_t idSeleccionado() const;
    QString rutaFirma(std::int32_t id) const;

    std::map<QString, QCheckBox*> permisos_;
    std::map<QString, QRadioButton*> opciones_; // period options, by name
};

} // namespace users
