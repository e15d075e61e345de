#include "entorno_odontograma.h"
#include "support/falla_forzada.h"
#include "support/otro_puesto.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace prueba {
namespace {

using exams::Dientes;

const QString kSinDestino = QStringLiteral(
    "Atención...|Debe indicar si las prestaciones ingresadas en el odontograma pasarán como realizadas a la "
    "ventana Ordenes, se agregarán al Presupuesto o solamente quedarán registradas en el Odontograma.");
const QString kSinMedico =
    QStringLiteral("ERROR...|Debe seleccionar el ' Médico ' que realizará la práctica.");
const QString kSinSucursal =
    QStringLiteral("Atención...|El usuario o profesional seleccionado no corresponde a "
                   "ninguna sucursal. ¿Desea continuar con el proceso?");
const QString kCreada =
    QStringLiteral("Atención...|Como no existía el Odontograma Inicial, se lo creó como el Actual.");
const QString kSeguro =
    QStringLiteral("Atención...|¿Seguro que desea Guardar los cambios realizados al Odontograma Inicial?");
const QString kHacerActual = QStringLiteral("Atención...|¿Desea que éste sea el Odontograma Actual?");
const QString kAviso =
    QStringLiteral("Aviso|Se marcó el turno de este paciente como 'Atendido', en unos segundos "
                   "lo verá reflejado en la Agenda de Turnos.");

QString repite(const QString& codigo) {
    return QStringLiteral("Atención...|El Código ") + codigo +
           QStringLiteral(
               " se Repite en varias Caras del Diente. ¿Desea registrar cada Código como una Prestación "
               "Individual?");
}

class Guardado : public Odontograma {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Odontograma::SetUp());
        cobertura_ =
            agregar("Lista Coberturas", {{"nombre", QStringLiteral("OSDE")}, {"Porcentaje_Cobertura", 30}});
        agregar("Pacientes", {{"NroHC", kPaciente},
                              {"Apellido", QStringLiteral(" Pérez ")},
                              {"Nombres", QStringLiteral("ana")},
                              {"DNI", QStringLiteral("123")},
                              {"Tel", QStringLiteral(" 44 ")},
                              {"Email", QStringLiteral("ana@x.com")},
                              {"idcobertura", cobertura_},
                              {"idplan", 0},
                              {"pagaiva", 1}});
        medico_ = agregar("Lista Doctores",
                          {{"NomDoc", QStringLiteral("Dra. Muela")}, {"tipo", 0}, {"sucursal1", 1}});
        usarUsuario(medico_);
        practicaA_ = agregar("Lista Nomenclador",
                             {{"codigo", QStringLiteral(".A")}, {"nombre", QStringLiteral("Uno")}});
        agregar("Lista Nomenclador", {{"codigo", QStringLiteral(".B")}, {"nombre", QStringLiteral("Dos")}});
        reabrir();
    }

    // The window opened again on a chart, its destination chosen.
    static void reabrir(int grafico = 1,
                        QRadioButton*(exams::odontograma::*destino) = &exams::odontograma::ingretrata) {
        descargar(QStringLiteral("odontograma"));
        abrir();
        if (grafico != 1) odo().verodo->asignarIndice(grafico);
        (odo().*destino)->setChecked(true);
    }

    static void entrar(int diente, int cara, const QString& codigo) {
        odo().dientesel = static_cast<std::int16_t>(diente);
        odo().carasel = static_cast<std::int16_t>(cara);
        odo().pasarcodtrat(codigo);
    }

    static void guardar(const std::vector<QString>& respuestas = {}) {
        dialogos::usarGuion(respuestas);
        odo().guardarodonto->click();
    }

    static bool abierta() { return core::ventanas().existe(QStringLiteral("odontograma")); }

    static QStringList caras() {
        QStringList lista;
        Registros rs(core::conexion,
                     QStringLiteral("SELECT diente, cara FROM [Pacientes Ordenes] ORDER BY id"));
        for (; !rs.fin(); rs.moverSiguiente())
            lista << rs["diente"].aTexto() + u' ' + rs["cara"].aTexto();
        return lista;
    }

    static QString dientesDe(int tipo) {
        Registros rs(
            core::conexion,
            QStringLiteral("SELECT Dientes FROM [Pacientes Odontogramas] WHERE tipo = %1").arg(tipo));
        return rs.fin() ? QString() : rs["Dientes"].aTexto();
    }

    static void limpiar() {
        for (const char* tabla : {"Pacientes Ordenes", "Pacientes Odontogramas", "Pacientes Presupuestos",
                                  "Pacientes Presupuestos General"})
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [%1]").arg(QString::fromUtf8(tabla)));
    }

    int cobertura_ = 0;
    int medico_ = 0;
    int practicaA_ = 0;
};

TEST_P(Guardado, ControlesAntesDeEscribir) {
    descargar(QStringLiteral("odontograma"));
    abrir();
    entrar(18, 1, QStringLiteral(".A"));
    guardar();
    EXPECT_EQ(mostrados(), QStringList(kSinDestino));

    odo().noingre->setChecked(true);
    odo().lisdocto->asignarIndice(0);
    guardar();
    EXPECT_EQ(mostrados(), QStringList(kSinMedico));

    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET sucursal1 = 0"));
    odo().listarlisdocto();
    guardar({QStringLiteral("No")});
    EXPECT_EQ(mostrados(), QStringList(kSinSucursal));
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Exclamacion);
    EXPECT_TRUE(abierta());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Odontogramas]")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Ordenes]")), 0);
}

TEST_P(Guardado, CodigoInexistenteEnDosCaras) {
    entrar(18, 1, QStringLiteral("zz"));
    entrar(18, 2, QStringLiteral("ZZ"));
    entrar(17, 1, QStringLiteral(".A"));
    guardar({QStringLiteral("No")});
    EXPECT_EQ(
        mostrados(),
        QStringList(QStringLiteral(
            "Atención...|Los Códigos ' ZZ ' en Diente 18, ' ZZ ' en Diente 18, No Existen.\r\r¿Desea Guardar "
            "de "
            "todas formas los cambios realizados al Odontograma?\r\rSi elige que SI, debido a que No existen "
            "estos Códigos, No se registrarán como Prestaciones en la ventana Ordenes o Presupuesto; pero sí "
            "quedará registrado en el Odontograma.")));
    EXPECT_TRUE(abierta());
    EXPECT_EQ(odo().fecha->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Odontogramas]")), 0);
    // Yes stores the chart and orders only what the catalogue holds.
    guardar({QStringLiteral("Si")});
    EXPECT_FALSE(abierta());
    EXPECT_EQ(caras(), QStringList(QStringLiteral("17 V")));
}

TEST_P(Guardado, SinFilasEnActualCreaAmbas) {
    entrar(55, 3, QStringLiteral(".B"));
    odo().obser->setPlainText(QStringLiteral(" Dolor\nagudo "));
    odo().noingre->setChecked(true);
    guardar();
    EXPECT_EQ(mostrados(), QStringList(kCreada));
    EXPECT_FALSE(abierta());
    Dientes esperado;
    esperado.asignarCodigo(55, 3, QStringLiteral(".B"));
    EXPECT_EQ(dientesDe(0), esperado.texto());
    EXPECT_EQ(dientesDe(1), esperado.texto());
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Odontogramas]"));
    EXPECT_EQ(rs["observaciones"].aTexto(), QStringLiteral("Dolor\r\nagudo"));
    EXPECT_EQ(rs["fecha"].aFechaReloj().dia, QDate::currentDate());
    EXPECT_EQ(rs["NroPaci"].aEntero(), kPaciente);
    for (const char* nombre : {"Odoini25", "Odoact25"})
        EXPECT_TRUE(QFileInfo::exists(rutaImagen(QString::fromUtf8(nombre)))) << nombre;
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Ordenes]")), 0);
}

TEST_P(Guardado, RamasDelInicial) {
    // No rows, "Inicial": both rows, no question.
    reabrir(0);
    guardar();
    EXPECT_TRUE(mostrados().isEmpty());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Odontogramas] WHERE tipo = 0")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Odontogramas] WHERE tipo = 1")), 1);

    // Initial row only: the question, then the initial row alone.
    limpiar();
    QDir(carpeta() + QStringLiteral("/Imagenes")).removeRecursively();
    fila(0, Dientes().texto(), QDate(2024, 1, 1));
    reabrir(0);
    entrar(11, 1, QStringLiteral(".B"));
    guardar({QStringLiteral("Si")});
    EXPECT_EQ(mostrados(), QStringList(kSeguro));
    EXPECT_EQ(dientesDe(0).mid(7 * 75, 15).trimmed(), QStringLiteral(".B"));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Odontogramas] WHERE tipo = 1")), 0);
    EXPECT_TRUE(QFileInfo::exists(rutaImagen(QStringLiteral("Odoini25"))));
    EXPECT_FALSE(QFileInfo::exists(rutaImagen(QStringLiteral("Odoact25"))));

    // Both rows, No to making it the current one.
    fila(1, Dientes().texto(), QDate(2024, 1, 1));
    reabrir(0);
    entrar(12, 1, QStringLiteral(".B"));
    guardar({QStringLiteral("Si"), QStringLiteral("No")});
    EXPECT_EQ(mostrados(), QStringList({kSeguro, kHacerActual}));
    EXPECT_EQ(dientesDe(1), Dientes().texto());
    EXPECT_FALSE(QFileInfo::exists(rutaImagen(QStringLiteral("Odoact25"))));
    EXPECT_EQ(dientesDe(0).mid(6 * 75, 15).trimmed(), QStringLiteral(".B"));

    // No to the first question writes nothing.
    reabrir(0);
    entrar(13, 1, QStringLiteral(".B"));
    guardar({QStringLiteral("No")});
    EXPECT_TRUE(abierta());
    EXPECT_EQ(dientesDe(0).mid(5 * 75, 15).trimmed(), QString());
}

TEST_P(Guardado, CarasAgrupadasOPorCara) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::vector<QString> respuestas;
        QStringList preguntas;
        QStringList ordenes;
    };
    const QString a = QStringLiteral(".A");
    auto molar = [a] {
        for (int cara : {2, 3, 4})
            entrar(36, cara, a);
    };
    auto incisivo = [a] {
        Dientes guardado;
        guardado.asignarCodigo(11, 1, a);
        fila(1, guardado.texto(), QDate(2024, 1, 1));
        reabrir();
        entrar(11, 3, a);
    };
    const Caso casos[] = {
        {"molar, una", molar, {QStringLiteral("No")}, {repite(a)}, {QStringLiteral("36 MOD")}},
        {"molar, por cara",
         molar,
         {QStringLiteral("Si")},
         {repite(a)},
         {QStringLiteral("36 M"), QStringLiteral("36 O"), QStringLiteral("36 D")}},
        {"incisivo, una", incisivo, {QStringLiteral("No")}, {repite(a)}, {QStringLiteral("11 VI")}},
        {"incisivo, por cara", incisivo, {QStringLiteral("Si")}, {repite(a)}, {QStringLiteral("11 I")}},
        {"dos dientes",
         [a] {
             entrar(14, 5, a);
             entrar(24, 2, a);
         },
         {},
         {},
         {QStringLiteral("14 P"), QStringLiteral("24 M")}},
        {"dos codigos",
         [a] {
             entrar(46, 1, a);
             entrar(46, 5, QStringLiteral(".B"));
         },
         {},
         {},
         {QStringLiteral("46 L"), QStringLiteral("46 V")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        limpiar();
        reabrir();
        caso.preparar();
        guardar(caso.respuestas);
        QStringList preguntas = mostrados();
        preguntas.removeAll(kCreada);
        EXPECT_EQ(preguntas, caso.preguntas);
        EXPECT_EQ(caras(), caso.ordenes);
        EXPECT_FALSE(abierta());
    }
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Ordenes]"));
    EXPECT_EQ(rs["NroPaci"].aEntero(), kPaciente);
    EXPECT_EQ(rs["iddoctor"].aEntero(), medico_);
    EXPECT_EQ(rs["estado"].aTexto(), QStringLiteral("A"));
    EXPECT_EQ(rs["estado_os"].aTexto(), QStringLiteral("A"));
    EXPECT_EQ(rs["entregada"].aEntero(), 0);
    EXPECT_EQ(rs["idobrasocial"].aEntero(), cobertura_);
    EXPECT_EQ(rs["fecha"].aFechaReloj().dia, QDate::currentDate());
}

TEST_P(Guardado, ImportesDeLaListaDePrecios) {
    struct Caso {
        int cobertura; // 0: the patient's insurer
        QVariant porcentaje;
        bool precio;
        bool usarporcentaje;
        double costo;
        double costo_os;
    };
    const Caso casos[] = {
        {0, 30, true, true, 350, 150},   {0, 120, true, true, 0, 600}, {0, 30, false, true, 0, 0},
        {0, 30, true, false, 80.13, 20}, {-1, 30, true, true, 0, 0},   {-2, 30, true, true, 0, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.costo);
        limpiar();
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Precios]"));
        const int cobertura = caso.cobertura == 0 ? cobertura_ : caso.cobertura == -1 ? 0 : -1;
        core::conexion.ejecutar(QStringLiteral("UPDATE [Pacientes] SET idcobertura = ?"), {cobertura});
        core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Coberturas] SET Porcentaje_Cobertura = ?"),
                                {caso.porcentaje.toInt()});
        if (caso.precio)
            agregar("Lista Precios", {{"idpractica", practicaA_},
                                      {"idobrasocial", cobertura_},
                                      {"idplan", 0},
                                      {"usarporcentaje", caso.usarporcentaje ? -1 : 0},
                                      {"costoporcentaje", 500},
                                      {"costopaciente", 80.125},
                                      {"costocobertura", 20}});
        reabrir();
        entrar(21, 3, QStringLiteral(".A"));
        guardar();
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Ordenes]"));
        ASSERT_FALSE(rs.fin());
        EXPECT_DOUBLE_EQ(rs["costo"].aDoble(), caso.costo);
        EXPECT_DOUBLE_EQ(rs["costo_os"].aDoble(), caso.costo_os);
        EXPECT_EQ(rs["idobrasocial"].aEntero(), cobertura);
    }
}

TEST_P(Guardado, StockDeLaPractica) {
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral(".A")}, {"producto", QStringLiteral(" ART1 ")}, {"cantidad", 3}});
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral(".A")}, {"producto", QStringLiteral("ART2")}, {"cantidad", 2}});
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral(".A")}, {"producto", QStringLiteral("ART3")}, {"cantidad", 1}});
    const int art1 =
        agregar("Lista Stock", {{"codigo", QStringLiteral("ART1")}, {"doctorid", medico_}, {"existente", 0}});
    const int art2 =
        agregar("Lista Stock", {{"codigo", QStringLiteral("ART2")}, {"doctorid", medico_}, {"existente", 5}});
    agregar("Lista Stock", {{"codigo", QStringLiteral("ART3")}, {"doctorid", medico_ + 1}, {"existente", 5}});
    auto existente = [](int id) {
        return Registros(
                   core::conexion,
                   QStringLiteral("SELECT existente FROM [Lista Stock] WHERE id = %1").arg(id))["existente"]
            .aDoble();
    };
    const QString sinUnidades =
        QStringLiteral("Aviso...|No Hay unidades existentes del Artículo ART1 que necesita "
                       "la Prestación, igualmente quedará registrada la operación.");
    const QString noAlcanzan =
        QStringLiteral("Aviso...|Las unidades existentes del Artículo ART1 no alcanzan la "
                       "cantidad necesaria que necesita la Prestación, igualmente quedará "
                       "registrada la operación.");

    // Stock keeping off: nothing read or changed.
    entrar(21, 3, QStringLiteral(".A"));
    guardar();
    EXPECT_EQ(existente(art2), 5);

    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET actualizarstock = ?"),
                            {core::valorverdadero});
    limpiar();
    reabrir();
    entrar(21, 3, QStringLiteral(".A"));
    guardar();
    QStringList avisos = mostrados();
    avisos.removeAll(kCreada);
    EXPECT_EQ(avisos, QStringList(sinUnidades));
    EXPECT_EQ(existente(art1), 0);
    EXPECT_EQ(existente(art2), 3);

    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Stock] SET existente = 2 WHERE id = ?"), {art1});
    limpiar();
    reabrir();
    entrar(21, 3, QStringLiteral(".A"));
    guardar();
    avisos = mostrados();
    avisos.removeAll(kCreada);
    EXPECT_EQ(avisos, QStringList(noAlcanzan));
    EXPECT_EQ(existente(art1), 0);
    EXPECT_EQ(existente(art2), 1);

    // The budget takes no stock.
    limpiar();
    reabrir(1, &exams::odontograma::ingreplan);
    entrar(21, 3, QStringLiteral(".A"));
    guardar();
    EXPECT_EQ(existente(art2), 1);
}

TEST_P(Guardado, PresupuestoConSuCabecera) {
    reabrir(1, &exams::odontograma::ingreplan);
    entrar(21, 3, QStringLiteral(".A"));
    entrar(22, 3, QStringLiteral(".B"));
    guardar();
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Ordenes]")), 0);
    Registros cabecera(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Presupuestos General]"));
    ASSERT_EQ(cabecera.cantidad(), 1);
    EXPECT_EQ(cabecera["NroPaci"].aEntero(), kPaciente);
    EXPECT_EQ(cabecera["apellido"].aTexto(), QStringLiteral("PÉREZ"));
    EXPECT_EQ(cabecera["nombres"].aTexto(), QStringLiteral("ANA"));
    EXPECT_EQ(cabecera["tel"].aTexto(), QStringLiteral("44"));
    EXPECT_EQ(cabecera["email"].aTexto(), QStringLiteral("ana@x.com"));
    EXPECT_EQ(cabecera["idcobertura"].aEntero(), cobertura_);
    EXPECT_EQ(cabecera["pagaiva"].aEntero(), 1);
    EXPECT_EQ(cabecera["fecha"].aFechaReloj().dia, QDate::currentDate());
    Registros items(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Presupuestos] ORDER BY id"));
    ASSERT_EQ(items.cantidad(), 2);
    EXPECT_EQ(items["idpresupuesto"].aEntero(), cabecera["id"].aEntero());
    EXPECT_EQ(items["idpractica"].aEntero(), practicaA_);
    EXPECT_EQ(items["diente"].aTexto(), QStringLiteral("21"));
    EXPECT_EQ(items["cara"].aTexto(), QStringLiteral("I"));
    EXPECT_EQ(items["iddoctor"].aEntero(), medico_);
}

TEST_P(Guardado, PacienteSinCoberturaNoEscribeNada) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Pacientes] SET idplan = NULL"));
    entrar(21, 3, QStringLiteral(".A"));
    guardar();
    EXPECT_EQ(mostrados(), QStringList(QStringLiteral("Error...|(94) Uso no válido de Null")));
    EXPECT_TRUE(abierta());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Odontogramas]")), 0);
}

TEST_P(Guardado, UnaFallaNoDejaNadaYReintentarEscribeUnaVez) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET actualizarstock = ?, atenderconhc = 1"),
                            {core::valorverdadero});
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET accesoatenderturno = ?"),
                            {core::valorverdadero});
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral(".A")}, {"producto", QStringLiteral("ART1")}, {"cantidad", 1}});
    const int stock = agregar("Lista Stock",
                              {{"codigo", QStringLiteral("ART1")}, {"doctorid", medico_}, {"existente", 10}});
    const int turno = agregar("Agenda Turnos", {{"NroHC", kPaciente},
                                                {"Fecha", QDateTime(QDate::currentDate(), QTime(9, 0))},
                                                {"llegado", core::valorverdadero},
                                                {"Atendido", 0}});
    core::ventana<patients::pacientes>().idturnohc->setText(QString::number(turno));
    rehusar(QStringLiteral("Pacientes Ordenes"), false, QStringLiteral("cara = 'O'"));
    for (int cara : {2, 3, 4})
        entrar(36, cara, QStringLiteral(".A"));
    guardar({QStringLiteral("Si")});
    ASSERT_EQ(mostrados().size(), 2);
    EXPECT_TRUE(mostrados().back().startsWith(QStringLiteral("Error...|(")))
        << mostrados().back().toStdString();
    EXPECT_TRUE(abierta());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Odontogramas]")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Ordenes]")), 0);
    EXPECT_EQ(Registros(core::conexion, QStringLiteral("SELECT existente FROM [Lista Stock]"))["existente"]
                  .aEntero(),
              10);
    EXPECT_EQ(Registros(core::conexion, QStringLiteral("SELECT Atendido FROM [Agenda Turnos]"))["Atendido"]
                  .aEntero(),
              0);

    if (core::dialectosql == 0)
        core::conexion.motor()->ejecutar(QStringLiteral("DROP TRIGGER falla"), {});
    else
        ejecutarEnPostgres(core::conexion.parametros(),
                           QStringLiteral("DROP TRIGGER falla ON \"pacientes ordenes\""));
    guardar({QStringLiteral("Si")});
    EXPECT_EQ(mostrados(), QStringList({repite(QStringLiteral(".A")), kCreada, kAviso}));
    EXPECT_FALSE(abierta());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Odontogramas]")), 2);
    EXPECT_EQ(caras(), QStringList({QStringLiteral("36 M"), QStringLiteral("36 O"), QStringLiteral("36 D")}));
    EXPECT_EQ(
        Registros(core::conexion,
                  QStringLiteral("SELECT existente FROM [Lista Stock] WHERE id = %1").arg(stock))["existente"]
            .aEntero(),
        7);
    EXPECT_NE(Registros(core::conexion, QStringLiteral("SELECT Atendido FROM [Agenda Turnos]"))["Atendido"]
                  .aEntero(),
              0);
}

TEST_P(Guardado, OtroPuestoDescontandoElMismoStockNoPierdeNada) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET actualizarstock = ?"),
                            {core::valorverdadero});
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral(".A")}, {"producto", QStringLiteral("ART1")}, {"cantidad", 1}});
    const int stock = agregar("Lista Stock",
                              {{"codigo", QStringLiteral("ART1")}, {"doctorid", medico_}, {"existente", 10}});
    entrar(21, 3, QStringLiteral(".A"));
    // Another workstation takes 2 units and commits while this save runs.
    mientrasOtroPuestoEscribe(
        QStringLiteral("UPDATE [Lista Stock] SET existente = existente - 2 WHERE id = ?"), {stock},
        [] { guardar(); });
    EXPECT_FALSE(abierta());
    EXPECT_EQ(Registros(core::conexion, QStringLiteral("SELECT existente FROM [Lista Stock]"))["existente"]
                  .aEntero(),
              7);
}

TEST_P(Guardado, MarcaDeAtendido) {
    struct Caso {
        const char* nombre;
        const char* cambio; // a statement that breaks one condition, or none
        bool marca;
    };
    const Caso casos[] = {
        {"todas", nullptr, true},
        {"otro dia", "UPDATE [Agenda Turnos] SET Fecha = ?", false},
        {"sin llegar", "UPDATE [Agenda Turnos] SET llegado = 0", false},
        {"atendido", "UPDATE [Agenda Turnos] SET Atendido = ?", false},
        {"no profesional", "SECRETARIA", false},
        {"sin derecho", "UPDATE [Lista Doctores] SET accesoatenderturno = 0", false},
        {"ajuste vacio", "UPDATE [Config] SET atenderconhc = NULL", false},
        {"ajuste 2", "UPDATE [Config] SET atenderconhc = 2", false},
        {"sin turno", "", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        limpiar();
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET atenderconhc = 1"));
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET tipo = 0, accesoatenderturno = ?"),
            {core::valorverdadero});
        const int turno = agregar("Agenda Turnos", {{"NroHC", kPaciente},
                                                    {"Fecha", QDateTime(QDate::currentDate(), QTime(9, 0))},
                                                    {"llegado", core::valorverdadero},
                                                    {"Atendido", 0}});
        usarUsuario(medico_);
        const QString sentencia = caso.cambio ? QString::fromUtf8(caso.cambio) : QString();
        if (sentencia == QStringLiteral("SECRETARIA"))
            usarUsuario(agregar("Lista Doctores",
                                {{"NomDoc", QStringLiteral("Sec")}, {"tipo", 1}, {"medisecre", medico_}}));
        else if (sentencia.contains(u'?'))
            core::conexion.ejecutar(sentencia,
                                    {sentencia.contains(QStringLiteral("Fecha"))
                                         ? Valor(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 0)))
                                         : Valor(core::valorverdadero)});
        else if (!sentencia.isEmpty())
            core::conexion.ejecutar(sentencia);
        core::ventana<patients::pacientes>().idturnohc->setText(
            caso.cambio && sentencia.isEmpty() ? QStringLiteral("0") : QString::number(turno));
        reabrir(1, &exams::odontograma::noingre);
        guardar();
        const QStringList vistos = mostrados();
        EXPECT_EQ(vistos.contains(kAviso), caso.marca);
        const auto atendido =
            Registros(core::conexion, QStringLiteral("SELECT Atendido FROM [Agenda Turnos]"))["Atendido"]
                .aEntero();
        if (std::string(caso.nombre) != "atendido") {
            EXPECT_EQ(atendido != 0, caso.marca);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Guardado, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
