// The review and examination forms opened from the consultation window, the green and red marks of
// their answers, and the workstation preferences of the window's sections.

#include "consultations/consultaexagene.h"
#include "consultations/consultagine.h"
#include "consultations/entorno_consultas.h"
#include "consultations/formularios_consulta.h"
#include "consultations/listaexamenes.h"
#include "core/ubicacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace prueba {
namespace {

using consultations::FilaFormulario;
using consultations::FormularioRevision;
using consultations::kFormularios;

const QColor kVerde(0, 255, 0);
const QColor kRojo(255, 0, 0);

enum class Modo { Nueva, Seguimiento, Ver };

class FormulariosConsulta : public EntornoConsultas {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoConsultas::SetUp());
        fuente_ = agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), usuario());
    }

    // The consultation window open in that mode on the list's consultation.
    static void abrir(Modo modo) {
        abrirLista();
        lista().lisdocto->asignarIndice(0);
        QPushButton* const botones[] = {lista().nuevaconsul, lista().controlconsul, lista().verconsul};
        botones[static_cast<int>(modo)]->click();
        dialogos::olvidarMostrados();
    }

    static void cerrar() {
        consulta().descargar();
        lista().descargar();
    }

    static QPushButton& boton(const FilaFormulario& fila) {
        const auto i = static_cast<std::size_t>(fila.indice);
        return *(fila.examen ? consulta().examenes.at(i) : consulta().sistemas.at(i));
    }

    static QLabel& marca(const FilaFormulario& fila) {
        const auto i = static_cast<std::size_t>(fila.indice);
        return *(fila.examen ? consulta().examenesalerta.at(i) : consulta().sistemasalerta.at(i));
    }

    // The form of the button, opened by a click; null when none opened.
    static FormularioRevision* pulsar(const FilaFormulario& fila) {
        boton(fila).click();
        return dynamic_cast<FormularioRevision*>(core::ventanas().buscar(QString::fromUtf8(fila.nombre)));
    }

    static const FilaFormulario& deTipo(int tipo) { return consultations::formularioDeTipo(tipo); }

    // A record of the consultation open in the window.
    static void registrar(int tipo, const Fila& otros = {}) {
        Fila fila{{"nropaci", 25}, {"idconsulta", core::consultaactual}};
        for (const auto& [columna, valor] : otros)
            fila[columna] = valor;
        agregar(deTipo(tipo).tabla, fila);
    }

    int fuente_ = 0;
};

TEST_P(FormulariosConsulta, CadaBotonAbreSuFormularioComoElModoLoPide) {
    struct Caso {
        Modo modo;
        std::int16_t hcbloqueada; // 1: changes allowed
        int sexo;
    };
    const Caso casos[] = {
        {Modo::Nueva, 1, 0}, {Modo::Seguimiento, 0, 1}, {Modo::Ver, 1, -1},
        {Modo::Ver, 0, 0},   {Modo::Nueva, 0, -1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(caso.modo) << " hc " << caso.hcbloqueada << " sexo " << caso.sexo);
        core::hcbloqueada = caso.hcbloqueada;
        ficha().sexo->asignarIndice(caso.sexo);
        abrir(caso.modo);
        const bool oculta = caso.modo == Modo::Ver && caso.hcbloqueada == 0;
        int abiertos = 0;
        for (const FilaFormulario& fila : kFormularios) {
            SCOPED_TRACE(fila.nombre);
            if (boton(fila).isHidden()) continue;
            FormularioRevision* formulario = pulsar(fila);
            ASSERT_NE(formulario, nullptr);
            ++abiertos;
            EXPECT_EQ(core::origenconsultaespecial, 1);
            EXPECT_TRUE(formulario->isVisible());
            EXPECT_FALSE(consulta().isEnabled());
            QString caption = QString::fromUtf8(fila.boton);
            if (fila.tipo == 8)
                caption = caso.sexo == 0 ? QStringLiteral("Urinario") : QStringLiteral("Genitourinario");
            EXPECT_EQ(formulario->windowTitle(),
                      (fila.examen ? QStringLiteral("Examen del Paciente - ")
                                   : QStringLiteral("Revisión por Aparatos y Sistemas - ")) +
                          caption);
            EXPECT_EQ(formulario->guardar->isHidden(), oculta);
            EXPECT_EQ(formulario->plantilla != nullptr, fila.plantilla != nullptr);
            if (formulario->plantilla) {
                EXPECT_EQ(formulario->plantilla->isHidden(), oculta);
            }
            EXPECT_TRUE(formulario->framefecdoc->isHidden());
            formulario->cerrar->click();
            EXPECT_EQ(core::ventanas().buscar(QString::fromUtf8(fila.nombre)), nullptr);
            EXPECT_TRUE(consulta().isEnabled());
        }
        EXPECT_EQ(abiertos, caso.sexo == 0 ? 21 : 20);
        EXPECT_EQ(mostrados(), QStringList{});
        cerrar();
    }
}

TEST_P(FormulariosConsulta, ElExamenFisicoMuestraElControlAntropometricoSoloAlEditar) {
    struct Caso {
        Modo modo;
        const char* campo15;
        int unidad;
        bool visible;
        bool tildado;
        const char* talla;
    };
    const Caso casos[] = {
        {Modo::Nueva, "1", 1, true, true, "Talla (cm.):"},
        {Modo::Seguimiento, "1", 0, true, true, "Talla (m.):"},
        {Modo::Nueva, "0", 2, true, false, "Talla (m.):"},
        {Modo::Ver, "1", 1, false, false, "Talla (cm.):"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo15);
        core::escribirsetup(
            [&](core::RegistroSetup& r) { r.nuevocontrolantropo = QString::fromUtf8(caso.campo15); });
        fijar(QStringLiteral("UPDATE [Config] SET unidadtalla = %1").arg(caso.unidad));
        abrir(caso.modo);
        consulta().examenes[0]->click();
        auto& examen = core::ventana<consultations::consultaexagene>();
        EXPECT_EQ(!examen.nuevopercentilo->isHidden(), caso.visible);
        EXPECT_EQ(examen.nuevopercentilo->isChecked(), caso.tildado);
        EXPECT_EQ(examen.unidadtallaetiqueta->text(), QString::fromUtf8(caso.talla));
        examen.descargar();
        cerrar();
    }
}

TEST_P(FormulariosConsulta, LaFumSaleDelUltimoEmbarazoSinTerminarSoloAlEditar) {
    const auto embarazo = [](int paciente, int numero, bool terminado, const Valor& fum) {
        fijar(QStringLiteral(
                  "INSERT INTO [Pacientes Embarazos] (NroPaci,NroEmba,FinEmba,FUM) VALUES (?,?,?,?)"),
              {paciente, numero, terminado, fum});
    };
    embarazo(25, 1, false, QDateTime(QDate(2023, 1, 10), QTime(0, 0)));
    embarazo(25, 2, false, QDateTime(QDate(2024, 2, 20), QTime(0, 0)));
    embarazo(25, 3, true, QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    embarazo(26, 9, false, QDateTime(QDate(2024, 9, 9), QTime(0, 0)));
    const auto fum = [](Modo modo) {
        abrir(modo);
        consulta().sistemas[4]->click();
        const QString texto = core::ventana<consultations::consultagine>().fum->text();
        core::ventana<consultations::consultagine>().descargar();
        cerrar();
        return texto;
    };
    EXPECT_EQ(fum(Modo::Nueva), QStringLiteral("20/02/2024"));
    EXPECT_EQ(fum(Modo::Seguimiento), QStringLiteral("20/02/2024"));
    EXPECT_EQ(fum(Modo::Ver), QString());

    // A saved review of the consultation overrides the preset.
    agregar("Consulta - Ginecologico",
            {{"idconsulta", fuente_}, {"nropaci", 25}, {"fum", QDateTime(QDate(2024, 1, 15), QTime(0, 0))}});
    EXPECT_EQ(fum(Modo::Seguimiento), QStringLiteral("15/01/2024"));
    EXPECT_EQ(fum(Modo::Ver), QStringLiteral("15/01/2024"));

    // A last pregnancy without a date presets nothing.
    embarazo(25, 4, false, Valor());
    EXPECT_EQ(fum(Modo::Nueva), QString());
    EXPECT_EQ(mostrados(), QStringList{});
}

TEST_P(FormulariosConsulta, LasMarcasSiguenLaUltimaRespuestaYElSexo) {
    for (int sexo : {0, 1, -1}) {
        SCOPED_TRACE(sexo);
        ficha().sexo->asignarIndice(sexo);
        abrir(Modo::Nueva);
        registrar(0, {{"examennormal", 1}});
        registrar(1, {{"examennormal", 2}});
        registrar(2, {{"examennormal", 1}});
        registrar(2, {{"examennormal", 2}}); // the last row decides
        registrar(3, {{"examennormal", 2}});
        registrar(3, {{"examennormal", 1}});
        registrar(6);                        // no answer
        registrar(7, {{"examennormal", 0}}); // none either
        registrar(4);                        // the gynaecological review never marks
        registrar(100, {{"examennormal", 2}});
        registrar(109, {{"examennormal", 1}});
        registrar(111, {{"examennormal", 2}});
        agregar("Consulta - Digestivo", {{"nropaci", 25}, {"idconsulta", fuente_}, {"examennormal", 2}});
        agregar("Consulta - Cardiopulmonar",
                {{"nropaci", 26}, {"idconsulta", core::consultaactual}, {"examennormal", 1}});
        consulta().marcarresultadosanormales();
        std::map<int, QColor> esperadas{{0, kVerde}, {1, kRojo}, {2, kRojo}, {3, kVerde}, {100, kRojo}};
        if (sexo == 1) esperadas[109] = kVerde;
        if (sexo == 0) esperadas[111] = kRojo;
        for (const FilaFormulario& fila : kFormularios) {
            SCOPED_TRACE(fila.nombre);
            const auto esperada = esperadas.find(fila.tipo);
            EXPECT_EQ(!marca(fila).isHidden(), esperada != esperadas.end());
            if (esperada != esperadas.end()) {
                EXPECT_EQ(marca(fila).palette().color(QPalette::Window), esperada->second);
            }
            EXPECT_TRUE(marca(fila).text().isEmpty());
        }
        consulta().cerrar_Click();
        lista().descargar();
    }
}

TEST_P(FormulariosConsulta, GuardarEnLaConsultaEscribeUnRegistroYRefrescaLasMarcas) {
    abrir(Modo::Nueva);
    const QString sql =
        QStringLiteral("SELECT examennormal FROM [Consulta - Cardiopulmonar] WHERE nropaci = 25 "
                       "and idconsulta = %1")
            .arg(core::consultaactual);
    const FilaFormulario& fila = deTipo(1);
    FormularioRevision* formulario = pulsar(fila);
    ASSERT_NE(formulario, nullptr);
    formulario->examennormalno->setChecked(true);
    formulario->guardar->click();
    EXPECT_EQ(core::ventanas().buscar(QString::fromUtf8(fila.nombre)), nullptr);
    EXPECT_TRUE(consulta().isEnabled());
    EXPECT_EQ(marca(fila).palette().color(QPalette::Window), kRojo);
    EXPECT_FALSE(marca(fila).isHidden());

    // Opened again it shows the answer and a second save changes the same record.
    formulario = pulsar(fila);
    EXPECT_TRUE(formulario->examennormalno->isChecked());
    formulario->examennormalsi->setChecked(true);
    formulario->guardar->click();
    Registros rs(core::conexion, sql);
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs.valorEn(0).aEntero(), 1);
    EXPECT_EQ(marca(fila).palette().color(QPalette::Window), kVerde);

    // No answer chosen: the record is written without one.
    formulario = pulsar(deTipo(5));
    formulario->guardar->click();
    Registros muscu(core::conexion,
                    QStringLiteral("SELECT examennormal FROM [Consulta - Musculoesqueletico] WHERE "
                                   "idconsulta = %1")
                        .arg(core::consultaactual));
    ASSERT_EQ(muscu.cantidad(), 1);
    EXPECT_TRUE(muscu.valorEn(0).esNulo() || muscu.valorEn(0).aEntero() == 0);
    EXPECT_TRUE(marca(deTipo(5)).isHidden());

    // The gynaecological review keeps its date of last period and leaves the marks alone.
    formulario = pulsar(deTipo(4));
    core::ventana<consultations::consultagine>().fum->setText(QStringLiteral("03/04/2024"));
    formulario->guardar->click();
    Registros gine(core::conexion,
                   QStringLiteral("SELECT fum FROM [Consulta - Ginecologico] WHERE idconsulta = %1")
                       .arg(core::consultaactual));
    ASSERT_EQ(gine.cantidad(), 1);
    EXPECT_EQ(gine.valorEn(0).aFecha().date(), QDate(2024, 4, 3));
    EXPECT_EQ(mostrados(), QStringList{});
}

TEST_P(FormulariosConsulta, LaPlantillaReemplazaLosComentariosQueSeGuardanRecortados) {
    ASSERT_EQ(contar(QStringLiteral("SELECT * FROM [Plantillas Consulta]")), 1);
    fijar(
        QStringLiteral("UPDATE [Plantillas Consulta] SET [revi-urinario-mujeres] = ' Mujer ', "
                       "[revi-genitourinario-hombres] = 'Hombre', [exa-genitourinario-hombres] = 'Examen H', "
                       "[revi-saludsexual-mujeres] = 'Sexual M', [revi-saludsexual-hombres] = 'Sexual H', "
                       "[revi-cardiopulmonar] = '', [revi-digestivo] = NULL"));
    struct Caso {
        int tipo;
        int sexo;
        const char* texto;
    };
    const Caso casos[] = {
        {8, 0, " Mujer "},    {8, 1, "Hombre"},    {8, -1, "Hombre"},
        {10, 0, "Sexual M"},  {10, 1, "Sexual H"}, {10, -1, "Sexual H"},
        {109, 0, "Examen H"}, {1, 0, "escrito"},   {2, 1, "escrito"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.tipo << " sexo " << caso.sexo);
        ficha().sexo->asignarIndice(caso.sexo);
        abrir(Modo::Nueva);
        const FilaFormulario& fila = deTipo(caso.tipo);
        fila.examen ? consulta().examenes_Click(fila.indice) : consulta().sistemas_Click(fila.indice);
        FormularioRevision& formulario = fila.ventana();
        formulario.comentarios->setPlainText(QStringLiteral("escrito"));
        formulario.plantilla->click();
        EXPECT_EQ(formulario.comentarios->toPlainText(), QString::fromUtf8(caso.texto));
        formulario.guardar->click();
        Registros rs(core::conexion, QStringLiteral("SELECT comentarios FROM [%1] WHERE idconsulta = %2")
                                         .arg(QString::fromUtf8(fila.tabla))
                                         .arg(core::consultaactual));
        ASSERT_EQ(rs.cantidad(), 1);
        EXPECT_EQ(rs.valorEn(0).aTexto(), QString::fromUtf8(caso.texto).trimmed());
        fila.examen ? consulta().examenes_Click(fila.indice) : consulta().sistemas_Click(fila.indice);
        EXPECT_EQ(fila.ventana().comentarios->toPlainText(), QString::fromUtf8(caso.texto).trimmed());
        EXPECT_EQ(mostrados(), QStringList{});
        consulta().cerrar_Click();
        lista().descargar();
    }
}

TEST_P(FormulariosConsulta, UnRegistroSueltoLlevaSuFechaYSuProfesional) {
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET sucursal1 = 1"));
    auto& lista = core::ventana<consultations::listaexamenes>();
    core::origenconsultaespecial = 2;
    const auto elegir = [&](int id) {
        lista.lista->asignarFilas(2);
        lista.lista->asignarTexto(1, 0, QString::number(id));
        lista.lista->asignarFila(1);
    };
    for (const FilaFormulario& fila : kFormularios) {
        if (!fila.plantilla || fila.tipo == 100) continue; // the eighteen look-alike members
        SCOPED_TRACE(fila.nombre);
        lista.Tag = QString::number(fila.tipo);
        FormularioRevision* nuevo = &fila.ventana();
        nuevo->Tag = QStringLiteral("1");
        nuevo->fecha->setText(QStringLiteral("17/12/2026 09:05"));
        nuevo->listardoctores(usuario());
        nuevo->examennormalno->setChecked(true);
        nuevo->comentarios->setPlainText(QStringLiteral("  nota  "));
        nuevo->guardar->click();
        EXPECT_EQ(core::ventanas().buscar(QString::fromUtf8(fila.nombre)), nullptr);
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [%1]").arg(QString::fromUtf8(fila.tabla)));
        ASSERT_EQ(rs.cantidad(), 1);
        EXPECT_EQ(rs.valor("nropaci").aEntero(), 25);
        EXPECT_EQ(rs.valor("idconsulta").aEntero(), 0);
        EXPECT_EQ(rs.valor("fecha").aFecha(), QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
        EXPECT_EQ(rs.valor("iddoctor").aEntero(), usuario());
        EXPECT_EQ(rs.valor("examennormal").aEntero(), 2);
        EXPECT_EQ(rs.valor("comentarios").aTexto(), QStringLiteral("nota"));

        elegir(static_cast<int>(rs.valor("id").aEntero()));
        FormularioRevision* visto = &fila.ventana();
        visto->Tag = QStringLiteral("2");
        visto->cargar();
        EXPECT_EQ(visto->fecha->text(), QStringLiteral("17/12/2026 09:05"));
        EXPECT_EQ(visto->lisdocto->datoItem(visto->lisdocto->indice()), usuario());
        EXPECT_TRUE(visto->examennormalno->isChecked());
        EXPECT_EQ(visto->comentarios->toPlainText(), QStringLiteral("nota"));
        visto->examennormalsi->setChecked(true);
        visto->guardar->click();
        rs.reconsultar();
        ASSERT_EQ(rs.cantidad(), 1);
        EXPECT_EQ(rs.valor("examennormal").aEntero(), 1);
    }
    EXPECT_EQ(mostrados(), QStringList{});

    // A professional of no branch asks first, and No stores nothing; none identified never asks.
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET sucursal1 = 0"));
    lista.Tag = QStringLiteral("1");
    auto& cardio = core::ventana<consultations::consultacardio>();
    cardio.Tag = QStringLiteral("1");
    cardio.fecha->setText(QStringLiteral("01/02/2024"));
    cardio.listardoctores(usuario());
    dialogos::usarGuion({QStringLiteral("No")});
    cardio.guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Atención...|El usuario o profesional seleccionado no "
                                         "corresponde a ninguna sucursal. ¿Desea continuar con el "
                                         "proceso?")});
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consulta - Cardiopulmonar]")), 1);
    cardio.lisdocto->asignarIndice(0);
    dialogos::usarGuion();
    cardio.guardar->click();
    EXPECT_EQ(mostrados(), QStringList{});
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consulta - Cardiopulmonar] WHERE iddoctor = 0")), 1);

    // A record at midnight shows its day alone and keeps midnight; one gone meanwhile writes nothing.
    const int medianoche = agregar("Consulta - ORL", {{"nropaci", 25},
                                                      {"idconsulta", 0},
                                                      {"fecha", QDateTime(QDate(2024, 5, 6), QTime(0, 0))},
                                                      {"iddoctor", 9999}});
    elegir(medianoche);
    auto& orl = core::ventana<consultations::consultaorl>();
    orl.Tag = QStringLiteral("2");
    orl.cargar();
    EXPECT_EQ(orl.fecha->text(), QStringLiteral("06/05/2024"));
    EXPECT_EQ(orl.lisdocto->indice(), 0);
    orl.guardar->click();
    Registros guardado(
        core::conexion,
        QStringLiteral("SELECT fecha, iddoctor FROM [Consulta - ORL] WHERE id = %1").arg(medianoche));
    EXPECT_EQ(guardado.valor("fecha").aFecha(), QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
    EXPECT_EQ(guardado.valor("iddoctor").aEntero(), 0) << "a professional no longer listed is stored as none";
    guardado.cerrar();
    elegir(medianoche);
    core::ventana<consultations::consultaorl>().Tag = QStringLiteral("2");
    core::ventana<consultations::consultaorl>().cargar();
    fijar(QStringLiteral("DELETE FROM [Consulta - ORL] WHERE id = %1").arg(medianoche));
    core::ventana<consultations::consultaorl>().guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Atención...|Este Registro ya No existe, debe haber sido "
                                         "eliminado por otro usuario.")});
    EXPECT_NE(core::ventanas().buscar(QStringLiteral("consultaorl")), nullptr);
    EXPECT_EQ(
        contar(QStringLiteral("SELECT id FROM [Consulta - ORL] WHERE idconsulta = 0 and fecha IS NOT NULL "
                              "and iddoctor = 9999")),
        0);
}

// Opened from the records list, a form gives the list back however it closes.
TEST_P(FormulariosConsulta, CerrarDevuelveLaListaDeRegistros) {
    auto& lista = core::ventana<consultations::listaexamenes>();
    core::origenconsultaespecial = 2;
    lista.mostrar();
    for (const bool conBoton : {true, false}) {
        SCOPED_TRACE(conBoton ? "Cerrar" : "close box");
        auto& orl = core::ventana<consultations::consultaorl>();
        orl.Tag = QStringLiteral("1");
        core::mostrarDeshabilitando(lista, orl);
        EXPECT_FALSE(lista.isEnabled());
        if (conBoton)
            orl.cerrar->click();
        else
            orl.close();
        EXPECT_TRUE(lista.isEnabled());
    }
    EXPECT_EQ(mostrados(), QStringList{});
}

TEST_P(FormulariosConsulta, LaListaDeProfesionalesDelRegistroSuelto) {
    const int zeta = agregarDoctor(QStringLiteral(" Zeta "), {{"prioridad", 5}});
    const int beta = agregarDoctor(QStringLiteral("Beta"));
    const int alfa = agregarDoctor(QStringLiteral("Alfa"));
    const int secretaria = agregarDoctor(QStringLiteral("Secretaria"), {{"tipo", 1}});
    agregarDoctor(QStringLiteral("Otro"), {{"tipo", 2}});
    agregarDoctor(QStringLiteral("Reservado"), {{"bloquearmisconsultas", -1}});
    auto& gene = core::ventana<consultations::consultagene>();
    gene.listardoctores(beta);
    EXPECT_EQ(entradas(*gene.lisdocto),
              (QStringList{QStringLiteral("<Médico sin Identificar>=0"), QStringLiteral("Zeta=%1").arg(zeta),
                           QStringLiteral("Alfa=%1").arg(alfa), QStringLiteral("Beta=%1").arg(beta),
                           QStringLiteral("Dra. Ficha=%1").arg(usuario())}));
    EXPECT_EQ(gene.lisdocto->texto(gene.lisdocto->indice()), QStringLiteral("Beta"));
    gene.listardoctores(secretaria);
    EXPECT_EQ(gene.lisdocto->indice(), 0);
}

// The examination list whose first refresh fails.
class ListaQueFalla : public consultations::listaexamenes {
public:
    void cargaexamenes(std::int16_t) override {
        if (fallas_++ == 0) throw platform::Error(3021, QStringLiteral("Sin registro actual."));
    }

private:
    int fallas_ = 0;
};

TEST_P(FormulariosConsulta, GuardarDeNuevoTrasUnRefrescoFallidoNoDuplicaElRegistro) {
    core::fabricarComo<consultations::listaexamenes, ListaQueFalla>();
    core::ventana<consultations::listaexamenes>().Tag = QStringLiteral("2");
    core::origenconsultaespecial = 2;
    auto& digestivo = core::ventana<consultations::consultadiges>();
    digestivo.Tag = QStringLiteral("1");
    digestivo.fecha->setText(QStringLiteral("01/02/2024 10:30"));
    digestivo.listardoctores(0);
    digestivo.comentarios->setPlainText(QStringLiteral("primero"));
    digestivo.guardar->click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Error...|(3021) Sin registro actual.")});
    ASSERT_NE(core::cargada<consultations::consultadiges>(), nullptr);
    digestivo.comentarios->setPlainText(QStringLiteral("segundo"));
    digestivo.guardar->click();
    EXPECT_EQ(core::cargada<consultations::consultadiges>(), nullptr);
    Registros rs(core::conexion, QStringLiteral("SELECT comentarios FROM [Consulta - Digestivo]"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs.valorEn(0).aTexto(), QStringLiteral("segundo"));
    core::descargarVentanas<consultations::listaexamenes>();
    core::registrarVentana(QString::fromUtf8(consultations::listaexamenes::nombreVentana),
                           [] { return new consultations::listaexamenes; });
}

TEST_P(FormulariosConsulta, UnaFallaAlAbrirDejaLaConsultaUsable) {
    abrir(Modo::Nueva);
    fijar(QStringLiteral("DROP TABLE [Consulta - Endocrino]"));
    const FilaFormulario& fila = deTipo(3);
    EXPECT_EQ(pulsar(fila), nullptr);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(consulta().isEnabled());

    fijar(QStringLiteral("DROP TABLE [Pacientes Embarazos]"));
    dialogos::olvidarMostrados();
    EXPECT_EQ(pulsar(deTipo(4)), nullptr);
    EXPECT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(consulta().isEnabled());
}

TEST_P(FormulariosConsulta, LaAyudaDeLasAlertas) {
    abrir(Modo::Ver);
    consulta().infoalertas->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& ayuda = dialogos::mostrados().front();
    EXPECT_EQ(ayuda.titulo, QStringLiteral("Ayuda"));
    EXPECT_EQ(ayuda.texto,
              QStringLiteral("ALERTAS: Se marcará en rojo sobre la parte superior del botón "
                             "correspondiente al sistema o examen cuyo valor en 'Estado Normal' sea "
                             "'No'."));
    EXPECT_EQ(ayuda.icono, dialogos::Icono::Informacion);
    EXPECT_EQ(ayuda.botones, dialogos::Botones::Aceptar);
}

TEST_P(FormulariosConsulta, LasPreferenciasDeLaVentanaSeGuardanEnLaEstacion) {
    abrir(Modo::Nueva);
    consulta().verdetalles[0]->click();
    EXPECT_TRUE(consulta().fralistamoticonsul->isHidden());
    EXPECT_FALSE(consulta().fradetallemotivo->isHidden());
    // Another program writes a field meanwhile; the window's own write keeps it.
    const core::RegistroSetup enMemoria = core::registrosetup;
    core::escribirsetup([](core::RegistroSetup& r) { r.nuevocontrolantropo = QStringLiteral("1"); });
    core::registrosetup = enMemoria;
    consulta().verdetalles[2]->click();
    cerrar();

    abrir(Modo::Ver);
    EXPECT_TRUE(consulta().verdetalles[0]->isChecked());
    EXPECT_FALSE(consulta().fradetallemotivo->isHidden());
    EXPECT_TRUE(consulta().verdetalles[2]->isChecked());
    EXPECT_FALSE(consulta().verdetalles[1]->isChecked());
    core::leersetup();
    EXPECT_EQ(core::registrosetup.nuevocontrolantropo, QStringLiteral("1"));

    // Hiding the sections shrinks the window where it stands; showing them again restores and
    // recentres it.
    QWidget& marco = core::marcoDe(consulta());
    const QPoint lugar = marco.pos() + QPoint(0, 7);
    marco.move(lugar);
    const int alto = marco.height();
    consulta().ocultarapartados->click();
    EXPECT_EQ(marco.pos(), lugar);
    EXPECT_LT(marco.height(), alto);
    EXPECT_TRUE(consulta().Frame2->isHidden());
    EXPECT_TRUE(consulta().infoalertas->isHidden());
    core::leersetup();
    EXPECT_EQ(core::registrosetup.ocultarapartados, QStringLiteral("1"));
    consulta().ocultarapartados->click();
    EXPECT_GE(marco.height(), alto);
    EXPECT_FALSE(consulta().Frame2->isHidden());
    EXPECT_NE(marco.pos(), lugar);
    core::leersetup();
    EXPECT_EQ(core::registrosetup.ocultarapartados, QStringLiteral("0"));
    EXPECT_EQ(mostrados(), QStringList{});

    // A workstation file that cannot be written: the error box, and the window stays usable.
    ASSERT_TRUE(QFile::remove(ruta(QStringLiteral("setup.dat"))));
    ASSERT_TRUE(QDir(carpeta()).mkdir(QStringLiteral("setup.dat")));
    consulta().verdetalles[1]->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(consulta().isEnabled());
    QDir(carpeta()).rmdir(QStringLiteral("setup.dat"));
}

INSTANTIATE_TEST_SUITE_P(Motores, FormulariosConsulta, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
