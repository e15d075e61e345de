#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/resulbusque.h"
#include "agenda/resulbusque2.h"
#include "config/ventana_sucursal.h"
#include "consultations/consultapaci.h"
#include "consultations/estudios.h"
#include "documents/certificados.h"
#include "entorno_listas.h"
#include "history/historiaclinicanew.h"
#include "icu/utiinsumos.h"
#include "patients/pacientes.h"
#include "platform/controles/grilla.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/db/motor.h"
#include "support/falla_forzada.h"
#include "support/refrescos_prueba.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace {

using namespace prueba;

constexpr int kPaciente = 77;
constexpr int kConsulta = 12;

const QString kSinPermiso = QStringLiteral(
    "Atención...|No tiene permiso para ejecutar esta acción. Consulte con el Administrador del sistema para "
    "definir sus permisos de accesos.");

class Seleccion : public Listas {
protected:
    void SetUp() override {
        Listas::SetUp();
        grabarRefrescos();
        core::ventana<patients::pacientes>().HC->setText(QString::number(kPaciente));
        core::consultaactual = kConsulta;
        core::familiarseleccionado = 0;
        core::consultamodificada = 0;
        core::ranuraitemcertificado = 0;
    }

    void TearDown() override {
        core::descargarVentanas<consultations::consultapaci, consultations::estudios, documents::certificados,
                                history::historiaclinicanew, agenda::agendanuevoturno>();
        Listas::TearDown();
    }

    struct Lista {
        const char* tabla;
        const char* nombre;
        const char* filtro; // the column the kind filters on, or nullptr
    };

    static Lista listaDe(int codigo) {
        switch (codigo) {
        case 16:
        case 18:
        case 29:
        case 39:
            return {"Lista Diagnosticos", "Patologia", "tipoespecialidad"};
        case 17:
        case 19:
        case 27:
        case 34:
        case 37:
            return {"Lista Vademecum", "Droga", nullptr};
        case 20:
            return {"Lista Enfermedades Ginecologicas", "nombre", nullptr};
        case 21:
            return {"Lista Operaciones Ginecologicas", "nombre", nullptr};
        case 22:
        case 25:
            return {"Lista Motivos Consulta", "Motivo", nullptr};
        case 24:
        case 26:
        case 30:
        case 35:
            return {"Lista Estudios", "nombre", "tipo"};
        default:
            return {"Lista Tratamientos Complementarios", "nombre", nullptr};
        }
    }

    static int item(int codigo, const QString& nombre, Fila mas = {}) {
        const Lista lista = listaDe(codigo);
        mas[QString::fromUtf8(lista.nombre)] = nombre;
        mas[QStringLiteral("prioridad")] = 0;
        if (lista.filtro) mas[QString::fromUtf8(lista.filtro)] = 0;
        return agregar(lista.tabla, mas);
    }

    static void tildar(abmitempaci& lista, const QStringList& textos) {
        for (const QString& texto : textos)
            for (int i = 1; i <= lista.tree->cantidad(); ++i)
                if (lista.tree->nodo(i).texto() == texto) lista.tree->nodo(i).asignarMarcado(true);
    }

    static bool abierta(int ranura) {
        return core::ventanas().existe(catalogs::nombreEnRanura("abmitempaci", ranura));
    }

    static QStringList columna(const QString& sql) {
        QStringList valores;
        for (Registros rs(core::conexion, sql); !rs.fin(); rs.moverSiguiente())
            valores << (rs[rs.nombreCampo(0)].esNulo() ? QStringLiteral("<nulo>")
                                                       : rs[rs.nombreCampo(0)].aTexto());
        return valores;
    }

    // Rows of `Consultas Items` as "NroPaci/idconsulta/tipoconsulta/tipoitem/iditem/item"; "-" for a
    // column left to its default.
    static QStringList itemsConsulta() {
        QStringList filas;
        for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Consultas Items] ORDER BY id"));
             !rs.fin(); rs.moverSiguiente())
            filas << QStringLiteral("%1/%2/%3/%4/%5/%6")
                         .arg(rs["NroPaci"].aEntero())
                         .arg(rs["idconsulta"].aEntero())
                         .arg(rs["tipoconsulta"].aEntero())
                         .arg(rs["tipoitem"].esNulo() || rs["tipoitem"].aEntero() == 0
                                  ? QStringLiteral("-")
                                  : rs["tipoitem"].aTexto())
                         .arg(rs["iditem"].aEntero())
                         .arg(rs["item"].esNulo() ? QStringLiteral("-") : rs["item"].aTexto());
        return filas;
    }
};

// --- Dispatch -------------------------------------------------------------------------------------

TEST_P(Seleccion, CadaFilaDeLaTablaDevuelveYCierraLaLista) {
    struct Caso {
        int modo;
        int codigo;
        bool tilde;
        std::function<QString()> resultado;
        QString esperado;
    };
    const auto filas = [](const char* tabla, const char* campo) {
        return [=] {
            return columna(QStringLiteral("SELECT %1 FROM [%2] WHERE NroPaci = %3")
                               .arg(QString::fromUtf8(campo), QString::fromUtf8(tabla))
                               .arg(kPaciente))
                .join(u',');
        };
    };
    const auto consulta = [] { return itemsConsulta().join(u','); };
    std::vector<Caso> casos;
    for (int codigo : {16, 18})
        casos.push_back(
            {1, codigo, true, filas("Antecedentes Perso - Fami - Patologias", "idpatologia"), "id"});
    for (int codigo : {17, 19})
        casos.push_back(
            {1, codigo, true, filas("Antecedentes Perso - Fami - Medicamentos", "iddroga"), "id"});
    casos.push_back({1, 20, true, filas("Pacientes Enfermedades Ginecologicas", "idenfergine"), "id"});
    casos.push_back({1, 21, true, filas("Pacientes Operaciones Ginecologicas", "idopergine"), "id"});
    for (auto [codigo, tipo, item] : std::vector<std::tuple<int, int, const char*>>{{25, 1, "-/id/-"},
                                                                                    {26, 2, "-/id/-"},
                                                                                    {28, 3, "2/id/Uno"},
                                                                                    {29, 4, "-/id/Uno"},
                                                                                    {30, 5, "-/id/-"}})
        casos.push_back({1, codigo, true, consulta,
                         QStringLiteral("%1/%2/%3/").arg(kPaciente).arg(kConsulta).arg(tipo) + item});
    casos.push_back(
        {1, 27, false, consulta, QStringLiteral("%1/%2/3/1/id/Uno").arg(kPaciente).arg(kConsulta)});
    casos.push_back(
        {1, 24, false, [] { return core::ventana<consultations::estudios>().nomestulab->text(); }, "Uno"});
    casos.push_back({1, 34, false,
                     [] {
                         core::ranuraitemcertificado = 3;
                         return core::ventana<documents::certificados>().medicamento->text();
                     },
                     "UNO"});
    casos.push_back(
        {1, 35, true, [] { return core::ventana<documents::certificados>().estudio->text(); }, "UNO"});
    casos.push_back(
        {1, 39, true, [] { return core::ventana<history::historiaclinicanew>().texto->texto(); }, "Uno"});
    casos.push_back({5, 37, false, [] { return core::ventana<icu::utiinsumos>().detalle->text(); }, "Uno"});
    casos.push_back({5, 38, false, [] { return core::ventana<icu::utiinsumos>().detalle->text(); }, "Uno"});
    for (const Caso& caso : casos) {
        SCOPED_TRACE("codigo " + std::to_string(caso.codigo));
        for (const char* tabla :
             {"Antecedentes Perso - Fami - Patologias", "Antecedentes Perso - Fami - Medicamentos",
              "Pacientes Enfermedades Ginecologicas", "Pacientes Operaciones Ginecologicas",
              "Consultas Items"})
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [%1]").arg(QString::fromUtf8(tabla)));
        const int id = item(caso.codigo, QStringLiteral("Uno"));
        core::ranuraitemcertificado = caso.codigo == 34 ? 3 : 0;
        dialogos::usarGuion();
        abmitempaci& lista = abrir(caso.codigo, caso.modo);
        if (caso.tilde)
            tildar(lista, {QStringLiteral("Uno")});
        else
            elegir(lista, QStringLiteral("Uno"));
        lista.aceptar->click();
        EXPECT_EQ(mostrados(), QStringList());
        EXPECT_FALSE(abierta(caso.modo));
        QString esperado = caso.esperado;
        esperado.replace(QStringLiteral("id"), QString::number(id));
        EXPECT_EQ(caso.resultado(), esperado);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [%1] WHERE id = %2")
                                    .arg(QString::fromUtf8(listaDe(caso.codigo).tabla))
                                    .arg(id));
    }
}

TEST_P(Seleccion, LaListaVaciaYLaEleccionQueFaltaSeAvisanYLaListaQuedaAbierta) {
    const QString cargar = QStringLiteral(
        "Atención|Debe cargar la lista con los ítems correspondientes y luego seleccionar uno.");
    const QString seleccionar = QStringLiteral("Atención|Debe seleccionar un ítem de la lista.");
    const QString tildarUno = QStringLiteral("Atención|Debe tildar al menos un ítem de la lista.");
    struct Caso {
        int modo;
        int codigo;
        bool conItem;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {1, 24, false, cargar},     {1, 24, true, seleccionar}, {1, 27, true, seleccionar},
        {1, 34, true, seleccionar}, {1, 35, true, tildarUno},   {1, 16, true, tildarUno},
        {1, 39, true, tildarUno},   {2, 22, true, seleccionar}, {6, 22, true, seleccionar},
        {5, 37, true, seleccionar}, {5, 38, true, seleccionar},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE("codigo " + std::to_string(caso.codigo) + " modo " + std::to_string(caso.modo));
        core::conexion.ejecutar(
            QStringLiteral("DELETE FROM [%1]").arg(QString::fromUtf8(listaDe(caso.codigo).tabla)));
        const int id = caso.conItem ? item(caso.codigo, QStringLiteral("Uno")) : 0;
        abmitempaci& lista = abrir(caso.codigo, caso.modo);
        // A ticked box is no selection, and a selection is no ticked box.
        if (caso.conItem && caso.mensaje == seleccionar) {
            lista.tree->setCurrentItem(nullptr);
            lista.tree->nodo(1).asignarMarcado(true);
        }
        dialogos::usarGuion();
        lista.aceptar->click();
        EXPECT_EQ(mostrados(), QStringList({caso.mensaje}));
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
        EXPECT_TRUE(abierta(caso.modo));
        lista.descargar();
        if (id)
            core::conexion.ejecutar(
                QStringLiteral("DELETE FROM [%1]").arg(QString::fromUtf8(listaDe(caso.codigo).tabla)));
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items]")), 0);
}

// --- Controls of the calling window ---------------------------------------------------------------

TEST_P(Seleccion, ElMedicamentoDelCertificadoSeArmaPorCampoYVaALaCajaPedida) {
    item(34, QStringLiteral(" Amoxicilina "));
    struct Caso {
        const char* nombre;
        int ranura;
        QString canti, tipo, dosis, unidad, frecuencia, durante;
        QString esperado;
        QLineEdit* documents::certificados::*caja;
    };
    const QString nl = QStringLiteral("\r\n");
    const std::vector<Caso> casos = {
        {"Completo", 3, "2", "Caja (s)", "1", "comprimido(s)", "cada 8 horas", "7",
         "AMOXICILINA" + nl + "Comprar: 2 Caja (s)" + nl + "Dosis: 1 comprimido(s)" + nl +
             "Frecuencia: cada 8 horas" + nl + "Durante: 7 días",
         &documents::certificados::medicamento},
        {"EnvaseSinCantidad", 6, "", "Caja (s)", "", "", "", "", "AMOXICILINA",
         &documents::certificados::medicamento4},
        {"UnidadSinDosis", 4, " 3 ", "", "", "ml", "", "", "AMOXICILINA" + nl + "Comprar: 3",
         &documents::certificados::medicamento2},
        {"SoloFrecuencia", 5, "", "", "", "", "una vez por día", "",
         "AMOXICILINA" + nl + "Frecuencia: una vez por día", &documents::certificados::medicamento3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::descargarVentanas<documents::certificados>();
        core::ranuraitemcertificado = static_cast<std::int16_t>(caso.ranura);
        abmitempaci& lista = abrir(34, 1);
        catalogs::configurarDetalleTratamiento(lista);
        lista.comprarcanti->setText(caso.canti);
        lista.comprartipo->setCurrentText(caso.tipo);
        lista.dosis->setText(caso.dosis);
        lista.unidad->setCurrentText(caso.unidad);
        lista.frecuencia->setCurrentText(caso.frecuencia);
        lista.durante->setText(caso.durante);
        elegir(lista, QStringLiteral("Amoxicilina"));
        lista.aceptar->click();
        auto& composer = core::ventana<documents::certificados>();
        for (QLineEdit* documents::certificados::*caja :
             {&documents::certificados::medicamento, &documents::certificados::medicamento2,
              &documents::certificados::medicamento3, &documents::certificados::medicamento4})
            EXPECT_EQ((composer.*caja)->text(), caja == caso.caja ? caso.esperado : QString());
    }
    // A box the composer does not have: nothing is written, the list closes all the same.
    core::descargarVentanas<documents::certificados>();
    core::ranuraitemcertificado = 7;
    abmitempaci& lista = abrir(34, 1);
    elegir(lista, QStringLiteral("Amoxicilina"));
    lista.aceptar->click();
    EXPECT_FALSE(abierta(1));
    auto& composer = core::ventana<documents::certificados>();
    for (QLineEdit* caja :
         {composer.medicamento, composer.medicamento2, composer.medicamento3, composer.medicamento4})
        EXPECT_EQ(caja->text(), QString());
}

TEST_P(Seleccion, LosEstudiosDelCertificadoVanEnMayusculasEnOrdenDelArbol) {
    for (const char* nombre : {"Hemograma", "Glucemia", "Orina"})
        item(35, QString::fromUtf8(nombre));
    core::ranuraitemcertificado = 2;
    abmitempaci& lista = abrir(35, 1);
    tildar(lista, {QStringLiteral("Orina"), QStringLiteral("Hemograma"), QStringLiteral("Glucemia")});
    lista.aceptar->click();
    auto& composer = core::ventana<documents::certificados>();
    EXPECT_EQ(composer.estudio3->text(), QStringLiteral("GLUCEMIA\r\nHEMOGRAMA\r\nORINA"));
    EXPECT_EQ(composer.estudio->text(), QString());
}

TEST_P(Seleccion, LosDiagnosticosVanAlFinalDeLaHistoriaCadaUnoEnSuParrafo) {
    item(39, QStringLiteral("Gripe"));
    item(39, QStringLiteral("Llave {a} \\b"));
    auto* historia = core::ventana<history::historiaclinicanew>().texto;
    for (const QString& previo : {QString(), QStringLiteral("Consulta anterior")}) {
        SCOPED_TRACE(previo.toStdString());
        historia->setPlainText(previo);
        abmitempaci& lista = abrir(39, 1);
        tildar(lista, {QStringLiteral("Gripe"), QStringLiteral("Llave {a} \\b")});
        lista.aceptar->click();
        const QString esperado = QStringLiteral("Gripe\nLlave {a} \\b");
        EXPECT_EQ(historia->texto().replace(QChar::ParagraphSeparator, u'\n'),
                  previo.isEmpty() ? esperado : previo + u'\n' + esperado);
    }
}

TEST_P(Seleccion, UnEstudioBorradoEntretantoDejaLasEtiquetasEnCero) {
    const int id = item(24, QStringLiteral("Sangre"), {{"nivel", 0}, {"tipo", 0}});
    auto& estudios = core::ventana<consultations::estudios>();
    estudios.idtipolab->setText(QStringLiteral("5"));
    estudios.nomestulab->setText(QStringLiteral("Otro"));
    abmitempaci& lista = abrir(24, 1);
    elegir(lista, QStringLiteral("Sangre"));
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Estudios] WHERE id = %1").arg(id));
    lista.aceptar->click();
    EXPECT_EQ(QStringList({estudios.idtipolab->text(), estudios.idcatelab->text(), estudios.idestulab->text(),
                           estudios.nomestulab->text()}),
              QStringList({"0", "0", "0", ""}));
}

TEST_P(Seleccion, ElInsumoDeTerapiaLlevaTipoDetalleEIdYElFocoVaALaCantidad) {
    for (int codigo : {37, 38}) {
        SCOPED_TRACE(codigo);
        const int id = item(codigo, QStringLiteral(" Suero "));
        auto& insumos = core::ventana<icu::utiinsumos>();
        insumos.detalle->setFocus();
        catalogs::Apertura apertura;
        apertura.ranura = 5;
        apertura.tipo = codigo;
        apertura.abridor = &insumos;
        abmitempaci& lista = catalogs::abrirabmitempaci(apertura);
        elegir(lista, QStringLiteral("Suero"));
        lista.aceptar->click();
        EXPECT_TRUE(insumos.isEnabled());
        EXPECT_EQ(insumos.focusWidget(), insumos.cantidad);
        EXPECT_EQ(
            QStringList({insumos.tipoinsumo->text(), insumos.detalle->text(), insumos.idinsumo->text()}),
            QStringList({codigo == 37 ? "1" : "2", "Suero", QString::number(id)}));
        EXPECT_FALSE(abierta(5));
    }
}

// --- Rows of the clinical item tables -------------------------------------------------------------

TEST_P(Seleccion, LasPatologiasDeUnFamiliarLlevanSuNumeroYRefrescanSuLista) {
    const int gripe = item(18, QStringLiteral("Gripe"));
    const int asma = item(18, QStringLiteral("Asma"));
    for (auto [codigo, familiar] : std::vector<std::pair<int, int>>{{18, 4}, {16, 0}}) {
        SCOPED_TRACE(codigo);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Antecedentes Perso - Fami - Patologias]"));
        refrescos.clear();
        core::familiarseleccionado = 4;
        abmitempaci& lista = abrir(codigo, 1);
        tildar(lista, {QStringLiteral("Gripe"), QStringLiteral("Asma")});
        lista.aceptar->click();
        const QStringList filas = patologiasGuardadas();
        // Tree order: by priority, then name.
        EXPECT_EQ(filas, QStringList({QStringLiteral("77/%1/%2/0").arg(familiar).arg(asma),
                                      QStringLiteral("77/%1/%2/0").arg(familiar).arg(gripe)}));
        EXPECT_EQ(refrescos, std::vector<QString>({QStringLiteral("listarlistas 50 77 %1").arg(familiar)}));
    }
}

TEST_P(Seleccion, ElegirDosVecesElMismoItemGuardaDosFilas) {
    const int anemia = item(20, QStringLiteral("Anemia"));
    for (int vez = 0; vez < 2; ++vez) {
        abmitempaci& lista = abrir(20, 1);
        tildar(lista, {QStringLiteral("Anemia")});
        lista.aceptar->click();
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT idenfergine FROM [Pacientes Enfermedades Ginecologicas]")),
              QStringList({QString::number(anemia), QString::number(anemia)}));
    EXPECT_EQ(refrescos, std::vector<QString>(2, QStringLiteral("listarlistas 52 77 0")));
}

TEST_P(Seleccion, LaRecetaLlevaLasLineasQueTienenUnidadOEnvase) {
    const QString largo = QString(200, u'x');
    item(27, QStringLiteral("Amoxicilina"));
    item(27, largo);
    struct Caso {
        const char* nombre;
        QString droga, canti, tipo, dosis, unidad, frecuencia, durante;
        QString esperado;
    };
    const QString nl = QStringLiteral("\r\n");
    const std::vector<Caso> casos = {
        {"Completa", "Amoxicilina", "2", "Caja (s)", "1", "comprimido(s)", "cada 8 horas", "7",
         "Amoxicilina" + nl + "2 Caja (s)" + nl + "1 comprimido(s) cada 8 horas durante 7 días."},
        {"Vacia", "Amoxicilina", "", "", "", "", "", "", "Amoxicilina"},
        {"DosisSinUnidad", "Amoxicilina", "2", "", "1", "", "cada 8 horas", "7", "Amoxicilina"},
        {"UnidadSola", "Amoxicilina", "", "Caja (s)", "", "ml", "", "",
         "Amoxicilina" + nl + "Caja (s)" + nl + "ml"},
        {"NombreLargo", largo, "", "", "", "", "", "", QString(150, u'x')},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Consultas Items]"));
        abmitempaci& lista = abrir(27, 1);
        catalogs::configurarDetalleTratamiento(lista);
        lista.comprarcanti->setText(caso.canti);
        lista.comprartipo->setCurrentText(caso.tipo);
        lista.dosis->setText(caso.dosis);
        lista.unidad->setCurrentText(caso.unidad);
        lista.frecuencia->setCurrentText(caso.frecuencia);
        lista.durante->setText(caso.durante);
        elegir(lista, caso.droga);
        lista.aceptar->click();
        EXPECT_EQ(columna(QStringLiteral("SELECT item FROM [Consultas Items]")),
                  QStringList({caso.esperado}));
    }
    EXPECT_EQ(core::consultamodificada, 1);
}

TEST_P(Seleccion, LasDescripcionesDeLosTratamientosSeAgreganEnOrdenDelArbol) {
    const int a = item(28, QStringLiteral("Reposo"), {{"Descripcion", " Tres días "}});
    const int b = item(28, QStringLiteral("Hielo"));
    const int c = item(28, QStringLiteral("Dieta"), {{"Descripcion", "Sin sal"}});
    auto& consulta = core::ventana<consultations::consultapaci>();
    config::mostrarMultilinea(*consulta.detalletrata, QStringLiteral("Antes\r\n"));
    abmitempaci& lista = abrir(28, 1);
    tildar(lista, {QStringLiteral("Reposo"), QStringLiteral("Hielo"), QStringLiteral("Dieta")});
    lista.aceptar->click();
    EXPECT_EQ(config::textoMultilinea(*consulta.detalletrata),
              QStringLiteral("Antes\r\nSin sal\r\nTres días\r\n"));
    EXPECT_EQ(columna(QStringLiteral("SELECT iditem FROM [Consultas Items] ORDER BY id")),
              QStringList({QString::number(c), QString::number(b), QString::number(a)}));
    EXPECT_EQ(columna(QStringLiteral("SELECT tipoitem FROM [Consultas Items]")),
              QStringList({"2", "2", "2"}));
    EXPECT_EQ(refrescos, std::vector<QString>({QStringLiteral("listarconsulta 3 77 12")}));
    EXPECT_EQ(core::consultamodificada, 1);
}

TEST_P(Seleccion, UnaFallaEnElTerceroDeCincoNoGuardaNadaNiAgregaDescripciones) {
    std::vector<int> ids;
    for (const char* nombre : {"A1", "A2", "A3", "A4", "A5"})
        ids.push_back(item(28, QString::fromUtf8(nombre), {{"Descripcion", QString::fromUtf8(nombre)}}));
    rehusar(QStringLiteral("Consultas Items"), false, QStringLiteral("iditem = %1").arg(ids[2]));
    auto& consulta = core::ventana<consultations::consultapaci>();
    abmitempaci& lista = abrir(28, 1);
    tildar(lista, {"A1", "A2", "A3", "A4", "A5"});
    dialogos::usarGuion();
    lista.aceptar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items]")), 0);
    EXPECT_EQ(consulta.detalletrata->toPlainText(), QString());
    EXPECT_EQ(refrescos, std::vector<QString>());
    EXPECT_EQ(core::consultamodificada, 0);
    EXPECT_TRUE(abierta(1));
}

// --- Reason for consultation ----------------------------------------------------------------------

// The two appointment histories, listing patient kPaciente whatever window opened them.
template <class Historial> class HistorialDelPaciente : public Historial {
protected:
    std::int32_t paciente() const override { return kPaciente; }
};

class Motivos : public Seleccion {
protected:
    void SetUp() override {
        Seleccion::SetUp();
        core::fabricarComo<agenda::resulbusque, HistorialDelPaciente<agenda::resulbusque>>();
        core::fabricarComo<agenda::resulbusque2, HistorialDelPaciente<agenda::resulbusque2>>();
    }
    void TearDown() override {
        core::descargarVentanas<agenda::resulbusque, agenda::resulbusque2>();
        core::registrarVentana(QString::fromUtf8(agenda::resulbusque::nombreVentana),
                               [] { return new agenda::resulbusque; });
        core::registrarVentana(QString::fromUtf8(agenda::resulbusque2::nombreVentana),
                               [] { return new agenda::resulbusque2; });
        Seleccion::TearDown();
    }

    static abmitempaci& abrirDesde(core::Ventana& abridor, int ranura) {
        catalogs::Apertura apertura;
        apertura.ranura = ranura;
        apertura.tipo = 22;
        apertura.abridor = &abridor;
        return catalogs::abrirabmitempaci(apertura);
    }

    static int turno(const QDate& dia, int motivo = 0) {
        return agregar("Agenda Turnos", {{"NroHC", kPaciente}, {"Fecha", Valor(dia)}, {"motivo", motivo}});
    }

    static QStringList motivos() {
        return columna(QStringLiteral("SELECT motivo FROM [Agenda Turnos] ORDER BY id"));
    }

    static QStringList historial() {
        QStringList lineas;
        for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM Historial ORDER BY id")); !rs.fin();
             rs.moverSiguiente())
            lineas << rs["ventana"].aTexto() + u'|' + rs["accion"].aTexto();
        return lineas;
    }
};

const QString kPregunta = QStringLiteral(
    "Atención...|¿Seguro que desea Modificar el Motivo de Consulta de el/los turno/s seleccionado/s?");
const QString kAccion = QStringLiteral(
    "Se modificó el motivo de consulta de algunos turnos en la ventana Historial de Turnos del Paciente.");

TEST_P(Motivos, ElTurnoNuevoRecibeIdYNombreSinDecoraciones) {
    const int control = item(22, QStringLiteral("Control"), {{"importemotivo", 150}});
    auto& nuevo = core::ventana<agenda::agendanuevoturno>();
    abmitempaci& lista = abrirDesde(nuevo, 2);
    elegir(lista, QStringLiteral("Control"));
    lista.aceptar->click();
    EXPECT_EQ(nuevo.motivo->Tag, QString::number(control));
    EXPECT_EQ(nuevo.motivo->text(), QStringLiteral("Control"));
    EXPECT_FALSE(abierta(2));

    abmitempaci& otra = abrirDesde(nuevo, 2);
    elegir(otra, QStringLiteral("Control"));
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Motivos Consulta]"));
    otra.aceptar->click();
    EXPECT_EQ(nuevo.motivo->Tag, QString::number(control));
    EXPECT_EQ(nuevo.motivo->text(), QString());
}

TEST_P(Motivos, LaAgendaCambiaElTurnoDeLaFilaActualSiSigueExistiendo) {
    const int control = item(22, QStringLiteral("Control"), {{"importemotivo", 150}});
    const int id = turno(QDate::currentDate());
    // Other tests of this program stand a double in for the day view.
    core::fabricarComo<agenda::agendas, agenda::agendas>();
    auto& agendas = core::ventana<agenda::agendas>();
    agendas.lista->asignarFilas(2);
    agendas.lista->asignarColumnas(8);
    agendas.lista->asignarTexto(1, 7, QString::number(id));
    agendas.lista->setCurrentCell(0, 0);
    abmitempaci& lista = abrirDesde(agendas, 2);
    elegir(lista, QStringLiteral("Control"));
    lista.aceptar->click();
    EXPECT_EQ(motivos(), QStringList({QString::number(control)}));
    EXPECT_EQ(agendas.lista->texto(1, 3), QStringLiteral("Control"));
    EXPECT_EQ(core::refrescaragenda, 1);

    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
    agendas.lista->asignarTexto(1, 3, QStringLiteral("Antes"));
    abmitempaci& otra = abrirDesde(agendas, 2);
    elegir(otra, QStringLiteral("Control"));
    otra.aceptar->click();
    EXPECT_EQ(agendas.lista->texto(1, 3), QStringLiteral("Antes"));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Agenda Turnos]")), 0);
    EXPECT_FALSE(abierta(2));
}

TEST_P(Motivos, LosHistorialesPreguntanCambianLosElegidosYRegistran) {
    const int control = item(22, QStringLiteral("Control"));
    struct Caso {
        const char* nombre;
        int ranura;
        QString respuesta;
        std::vector<int> elegidos; // entries of the history list
        bool borrarSegundo;
        QStringList motivos;
        QStringList historial;
    };
    const QString c = QString::number(control);
    const std::vector<Caso> casos = {
        {"No", 2, "No", {0, 1}, false, {"0", "0", "0"}, {}},
        {"Si", 2, "Si", {0, 2}, false, {c, "0", c}, {"Agenda de Turnos|" + kAccion}},
        {"SiSinElegir", 2, "Si", {}, false, {"0", "0", "0"}, {"Agenda de Turnos|" + kAccion}},
        {"SiConUnoBorrado", 2, "Si", {0, 1}, true, {c, "0"}, {"Agenda de Turnos|" + kAccion}},
        {"Ficha", 6, "Si", {1}, false, {"0", c, "0"}, {"Ficha del Paciente|" + kAccion}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM Historial"));
        core::motivoscambiados = core::motivoscambiados2 = 0;
        for (int dias : {1, 2, 3})
            turno(QDate::currentDate().addDays(dias));
        platform::controles::Lista* turnos;
        core::Ventana* historia;
        if (caso.ranura == 2) {
            auto& v = core::ventana<agenda::resulbusque>();
            v.listar();
            turnos = v.lista;
            historia = &v;
        } else {
            auto& v = core::ventana<agenda::resulbusque2>();
            v.listar();
            turnos = v.lista;
            historia = &v;
        }
        for (int i : caso.elegidos)
            turnos->asignarSeleccionado(i, true);
        const int segundo = turnos->datoItem(1);
        abmitempaci& lista = abrirDesde(*historia, caso.ranura);
        elegir(lista, QStringLiteral("Control"));
        if (caso.borrarSegundo)
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = %1").arg(segundo));
        dialogos::usarGuion({caso.respuesta});
        lista.aceptar->click();
        EXPECT_EQ(mostrados(), QStringList({kPregunta}));
        EXPECT_EQ(dialogos::mostrados()[0].botones, dialogos::Botones::SiNo);
        EXPECT_EQ(motivos(), caso.motivos);
        EXPECT_EQ(historial(), caso.historial);
        const bool si = caso.respuesta == QStringLiteral("Si");
        EXPECT_EQ(abierta(caso.ranura), !si);
        EXPECT_EQ(caso.ranura == 2 ? core::motivoscambiados : core::motivoscambiados2, si ? 1 : 0);
        // Closed, the list re-lists the history: every entry unselected again.
        if (si) {
            for (int i = 0; i < turnos->cantidad(); ++i)
                EXPECT_FALSE(turnos->seleccionado(i));
        }
        if (!si) {
            EXPECT_EQ(turnos->seleccionado(caso.elegidos[0]), true);
            lista.descargar();
        }
        historia->descargar();
    }
}

TEST_P(Motivos, UnUsuarioLimitadoADesdeHoyNoCambiaUnTurnoDeAyer) {
    const int control = item(22, QStringLiteral("Control"));
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET aplicaraturnos = 1 WHERE id = %1").arg(usuario()));
    turno(QDate::currentDate().addDays(-1));
    turno(QDate::currentDate());
    auto& historia = core::ventana<agenda::resulbusque>();
    historia.listar();
    historia.lista->asignarSeleccionado(0, true);
    historia.lista->asignarSeleccionado(1, true);
    abmitempaci& lista = abrirDesde(historia, 2);
    elegir(lista, QStringLiteral("Control"));
    dialogos::usarGuion();
    lista.aceptar->click();
    EXPECT_EQ(mostrados(), QStringList({kSinPermiso}));
    EXPECT_EQ(motivos(), QStringList({"0", "0"}));
    EXPECT_TRUE(abierta(2));

    historia.lista->asignarSeleccionado(0, false);
    dialogos::usarGuion({"Si"});
    lista.aceptar->click();
    EXPECT_EQ(mostrados(), QStringList({kPregunta}));
    EXPECT_EQ(motivos(), QStringList({"0", QString::number(control)}));
}

INSTANTIATE_TEST_SUITE_P(Motores, Motivos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

INSTANTIATE_TEST_SUITE_P(Motores, Seleccion, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
