#pragma once

#include "core/ventana_trabajo.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

namespace patients {

// The filters of the patient listing as its statement reads them.
struct FiltrosListado {
    enum class Actividad { Activos, Inactivos, Todos };
    enum class Embarazo { Si, No, Todos };
    enum class Cobertura { Si, No, Todas, NoSabe };

    Actividad actividad = Actividad::Todos;
    Embarazo embarazo = Embarazo::Todos;
    int mesconsulta = 0; // 0: any
    int anioconsulta = 0;
    int diacumple = 0;
    int mescumple = 0;
    int sexo = 0; // combo index: 0 both, 1 woman, 2 man
    Cobertura cobertura = Cobertura::Todas;
    int idcobertura = 0; // 0: any insurer
    int idciudad = 0;    // 0: any city
    int edad1 = 0;       // 0: no lower bound
    int edad2 = 0;       // 0: no upper bound
    QDate fechaturno;    // invalid: any
    bool solopaciweb = false;
};

// The listing statement of a dialect (1 server, 0 file), as of `hoy`.
QString sentencialistado(const FiltrosListado& filtros, std::int16_t dialecto, const QString& concatenador,
                         bool ocultar, const QDate& hoy);

// The cell text of a value as the grid shows it: a date as dd/MM/yyyy, as the listing formats its
// other dates, with its time when it has one; a null as an empty text.
QString textocelda(const platform::db::Valor& valor);

// The patient listing: filters, the listed patients in a sortable grid, the clipboard copy of their
// contacts and the three printouts.
class listados : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "listados";
    // More rows than this are refused, as the original grid refused them.
    static constexpr int kFilasMaximas = 18000;

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t listadolisto = 0;        // the filters search only while 1
    inline static std::int16_t columnaordenlistado = 0; // sort column of the grid

    listados();

    virtual void listarlistado();
    virtual void listarlistaslistado(std::int16_t tipolista);
    virtual void ordenarlistado();
    // The filters as the controls stand.
    FiltrosListado filtros() const;

    void Form_KeyPress(int tecla);
    void filtroOpcion_Click();
    void filtroCombo_Click();
    void comboconsul_Click();
    void consulyear_KeyPress(int tecla);
    void modiffechaturno_Click();
    void listarlis_Click();
    void lista_Click();
    void lista_DblClick();
    void copiar_Click();
    void imprimir_Click();
    void exportar_Click();
    void imprimirhistorial_Click();

    QGroupBox* marcofiltro;
    QRadioButton* activos;
    QRadioButton* inactivos;
    QRadioButton* todos;
    QGroupBox* marcoembarazo;
    QRadioButton* embasi;
    QRadioButton* embano;
    QRadioButton* embatodos;
    Combo* sexo;
    Combo* ciudad;
    QGroupBox* marcocobertura;
    QRadioButton* sicober;
    QRadioButton* nocober;
    QRadioButton* todascober;
    QRadioButton* nosabecober;
    Combo* coberfiltro;
    Combo* edad1;
    Combo* edad2;
    Combo* diacumple;
    Combo* combocumple;
    Combo* comboconsul;
    QLabel* labelanio;
    QLineEdit* consulyear;
    QLineEdit* fechaturno;
    QPushButton* modiffechaturno;
    QCheckBox* solopaciweb;
    QPushButton* listarlis;
    Grilla* lista;
    QLabel* queseen;
    QLabel* totpacenc;
    Combo* listacopia;
    QPushButton* copiar;
    QPushButton* imprimir;
    QPushButton* exportar;
    QPushButton* imprimirhistorial;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void crearFiltros();
    void crearAcciones();
    void llenarGrilla(platform::db::Registros& rs);
};

// The consultation-history document of one listed patient, as the history print stores it.
QString documentohistorial(std::int32_t nrohc);

} // namespace patients
