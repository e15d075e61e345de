// Loading a patient into the record window, the next appointment and the photo.

#include "entorno_pacientes.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace prueba {
namespace {

class Carga : public Ficha {
protected:
    void SetUp() override {
        Ficha::SetUp();
        for (const auto& [lista, tabla] : kTablas)
            ids_[lista] = item(tabla, QStringLiteral("Item %1").arg(lista));
        otraCobertura_ = item("Lista Coberturas", QStringLiteral("Otra"));
        plan_ = agregar("Lista Planes", {{"nombre", " Plan 210 "}, {"idcobertura", ids_[1]}});
        planAjeno_ = agregar("Lista Planes", {{"nombre", "Ajeno"}, {"idcobertura", otraCobertura_}});
    }

    // A patient with every column the window shows set.
    Fila completo(int nrohc) const {
        return {{"NroHC", nrohc},
                {"numehistoria", "HC-000007"},
                {"Apellido", " GOMEZ "},
                {"apellido2", "PAZ"},
                {"Nombres", "ANA MARIA"},
                {"FeNac", QDate(1990, 5, 10)},
                {"sexo", 0},
                {"identidadgen", 2},
                {"orientacionsex", 4},
                {"idtipodoc", ids_.at(2)},
                {"DNI", "12345678"},
                {"idestadocivil", ids_.at(7)},
                {"Tel", "4444"},
                {"TelCelular", "1155"},
                {"Email", "a@b.c"},
                {"Domicilio", "Calle 1"},
                {"cobertura", 1},
                {"idcobertura", ids_.at(1)},
                {"idplan", plan_},
                {"NroOS", "777"},
                {"idocupacion", ids_.at(3)},
                {"detallesocupacion", "Aula"},
                {"TelLaboral", "5555"},
                {"idciudad", ids_.at(9)},
                {"CP", "1000"},
                {"idprovincia", ids_.at(10)},
                {"idpais", ids_.at(11)},
                {"idetnia", ids_.at(8)},
                {"idestatus", ids_.at(12)},
                {"nombrepadre", "JUAN"},
                {"nacipadre", QDate(1980, 12, 31)},
                {"idocupacionpadre", ids_.at(5)},
                {"horashogarpadre", "8"},
                {"nombremadre", "ROSA"},
                {"nacimadre", QDate(1982, 3, 1)},
                {"idocupacionmadre", ids_.at(6)},
                {"horashogarmadre", "6"},
                {"nrohermanos", "2"},
                {"edadhermanos", "3, 5"},
                {"nrohermanas", "1"},
                {"edadhermanas", "9"},
                {"detallesfamilia", "Bien"},
                {"ape1contacto", "LOPEZ"},
                {"ape2contacto", "DIAZ"},
                {"nombrecontacto", "EVA"},
                {"idrelacion", ids_.at(4)},
                {"telparcontacto", "1"},
                {"telcelcontacto", "2"},
                {"tellabcontacto", "3"},
                {"pacienteinactivo", -1},
                {"motivoinactividad", " Mudanza "},
                {"UltimaCons", QDate(2024, 12, 20)},
                {"Notas", " Nota "},
                {"referente", "Dr. X"},
                {"pagaiva", 1},
                {"convenio", 1},
                {"altapaciweb", 0}};
    }

    static int elegido(const Combo& c) { return c.indice() >= 0 ? c.datoItem(c.indice()) : -99; }

    static constexpr std::pair<int, const char*> kTablas[] = {
        {1, "Lista Coberturas"},   {2, "Lista Tipo de documento"},
        {3, "Lista Ocupacion"},    {4, "Lista Relacion con el paciente"},
        {5, "Lista Ocupacion"},    {6, "Lista Ocupacion"},
        {7, "Lista Estado civil"}, {8, "Lista Etnia"},
        {9, "Lista Ciudad"},       {10, "Lista Provincia"},
        {11, "Lista Pais"},        {12, "Lista Estatus en el pais"}};
    std::map<int, int> ids_;
    int otraCobertura_ = 0;
    int plan_ = 0;
    int planAjeno_ = 0;
};

TEST_P(Carga, CadaColumnaLlegaASuControl) {
    agregar("Pacientes", completo(7));
    pacientes& f = abrir(7);
    const std::vector<std::pair<QString, QString>> textos{
        {f.HC->text(), "7"},
        {f.ultcon->text(), "20/12/2024"},
        {f.motivoinactividad->text(), "Mudanza"},
        {f.nuafiliado->text(), "777"},
        {f.numehistoria->text(), "HC-000007"},
        {f.apellido->text(), "GOMEZ"},
        {f.apellido2->text(), "PAZ"},
        {f.nombres->text(), "ANA MARIA"},
        {f.fecnac->text(), "10/05/1990"}, // the short regional form, two-digit day and month
        {f.edad->text(), "34a 7m "},
        {f.dni->text(), "12345678"},
        {f.descriocupacion->text(), "Aula"},
        {f.telpar->text(), "4444"},
        {f.telcel->text(), "1155"},
        {f.tellab->text(), "5555"},
        {f.nompadre->text(), "JUAN"},
        {f.fenacpadre->text(), "31/12/1980"},
        {f.edadpadre->text(), "45 años"},
        {f.horashogarpadre->text(), "8"},
        {f.nommadre->text(), "ROSA"},
        {f.fenacmadre->text(), "01/03/1982"},
        {f.edadmadre->text(), "43 años"},
        {f.horashogarmadre->text(), "6"},
        {f.nuhermanos->text(), "2"},
        {f.edadhermanos->text(), "3, 5"},
        {f.nuhermanas->text(), "1"},
        {f.edadhermanas->text(), "9"},
        {f.detasitufami->text(), "Bien"},
        {f.ape1contacto->text(), "LOPEZ"},
        {f.ape2contacto->text(), "DIAZ"},
        {f.nomcontacto->text(), "EVA"},
        {f.telparcontacto->text(), "1"},
        {f.telcelcontacto->text(), "2"},
        {f.tellabcontacto->text(), "3"},
        {f.domicilio->text(), "Calle 1"},
        {f.cp->text(), "1000"},
        {f.email->text(), "a@b.c"},
        {f.referente->text(), "Dr. X"},
        {f.notas->toPlainText(), "Nota"},
        {f.proximoturno->text(), "\n- - - - - - - -"},
        {f.planes->texto(), "Plan 210"},
    };
    for (std::size_t i = 0; i < textos.size(); ++i)
        EXPECT_EQ(textos[i].first, textos[i].second) << "field " << i;
    EXPECT_TRUE(f.pacienteinactivo->isChecked());
    EXPECT_TRUE(f.sicober->isChecked());
    EXPECT_FALSE(f.nocober->isChecked());
    EXPECT_TRUE(f.pagaiva->isChecked());
    EXPECT_TRUE(f.convenio->isChecked());
    EXPECT_EQ(f.sexo->indice(), 0);
    EXPECT_EQ(f.identidadgen->indice(), 2);
    EXPECT_EQ(f.orientacionsex->indice(), 4);
    const std::vector<std::pair<Combo*, int>> combos{
        {f.cobertura, 1},      {f.tipodoc, 2},        {f.ocupacion, 3},   {f.relacion, 4},
        {f.ocupacionpadre, 5}, {f.ocupacionmadre, 6}, {f.estadocivil, 7}, {f.etnia, 8},
        {f.ciudad, 9},         {f.provincia, 10},     {f.pais, 11},       {f.estatus, 12}};
    for (const auto& [combo, lista] : combos)
        EXPECT_EQ(elegido(*combo), ids_.at(lista)) << combo->objectName().toStdString();
    EXPECT_EQ(elegido(*f.planes), plan_);
    EXPECT_FALSE(f.altaonline->isVisibleTo(&f));
    EXPECT_TRUE(f.nofoto->isVisibleTo(&f));
    EXPECT_TRUE(f.impri->isEnabled());
    EXPECT_TRUE(f.opciginecologia->isEnabled());
    EXPECT_TRUE(f.sistemas[4]->isVisibleTo(f.framerevision));
    EXPECT_FALSE(f.examenes[9]->isVisibleTo(f.frameexamen));
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
}

TEST_P(Carga, LosCasosBordeDeLaCarga) {
    struct Caso {
        const char* nombre;
        Fila columnas;
        std::function<void(pacientes&)> verificar;
    };
    const std::vector<Caso> casos{
        {"tipo borrado", {{"idtipodoc", 9999}}, [](pacientes& f) { EXPECT_EQ(f.tipodoc->indice(), 0); }},
        {"tipo 0", {{"idtipodoc", 0}}, [](pacientes& f) { EXPECT_EQ(f.tipodoc->indice(), 0); }},
        {"tipo nulo", {{"idtipodoc", Valor()}}, [](pacientes& f) { EXPECT_EQ(f.tipodoc->indice(), 0); }},
        {"cobertura no listada",
         {{"idcobertura", 9999}, {"idplan", plan_}},
         [](pacientes& f) {
             EXPECT_EQ(f.cobertura->indice(), 0);
             ASSERT_EQ(f.planes->cantidad(), 1);
             EXPECT_EQ(f.planes->texto(0), QStringLiteral("<Sin Plan>"));
         }},
        {"plan de otra cobertura",
         {{"idcobertura", ids_.at(1)}, {"idplan", planAjeno_}},
         [this](pacientes& f) {
             EXPECT_EQ(f.cobertura->datoItem(f.cobertura->indice()), ids_.at(1));
             EXPECT_EQ(f.planes->indice(), 0);
             EXPECT_EQ(f.planes->cantidad(), 2);
         }},
        {"cobertura 0",
         {{"cobertura", 0}},
         [](pacientes& f) {
             EXPECT_FALSE(f.sicober->isChecked());
             EXPECT_FALSE(f.nocober->isChecked());
         }},
        {"cobertura nula",
         {{"cobertura", Valor()}},
         [](pacientes& f) {
             EXPECT_FALSE(f.sicober->isChecked());
             EXPECT_FALSE(f.nocober->isChecked());
         }},
        {"cobertura 2", {{"cobertura", 2}}, [](pacientes& f) { EXPECT_TRUE(f.nocober->isChecked()); }},
        {"alta web", {{"altapaciweb", 1}}, [](pacientes& f) { EXPECT_TRUE(f.altaonline->isVisibleTo(&f)); }},
        {"inactivo nulo",
         {{"pacienteinactivo", Valor()}, {"motivoinactividad", "x"}},
         [](pacientes& f) {
             EXPECT_FALSE(f.pacienteinactivo->isChecked());
             EXPECT_EQ(f.motivoinactividad->text(), QString());
         }},
        {"pagaiva nulo", {{"pagaiva", Valor()}}, [](pacientes& f) { EXPECT_FALSE(f.pagaiva->isChecked()); }},
        {"sexo nulo", {{"sexo", Valor()}}, [](pacientes& f) { EXPECT_EQ(f.sexo->indice(), -1); }},
        {"hombre",
         {{"sexo", 1}},
         [](pacientes& f) {
             EXPECT_FALSE(f.opciginecologia->isEnabled());
             EXPECT_TRUE(f.examenes[9]->isVisibleTo(f.frameexamen));
             EXPECT_FALSE(f.examenes[11]->isVisibleTo(f.frameexamen));
             EXPECT_EQ(f.sistemas[8]->text(), QStringLiteral("Genitourinario"));
         }},
        {"nombres nulos",
         {{"Apellido", Valor()}, {"Nombres", Valor()}},
         [](pacientes& f) {
             EXPECT_EQ(f.apellido->text(), QString());
             EXPECT_EQ(f.nombres->text(), QString());
         }},
        {"identidad nula",
         {{"identidadgen", Valor()}},
         [](pacientes& f) { EXPECT_EQ(f.identidadgen->indice(), 0); }},
        {"sin fecha",
         {{"FeNac", QDate(9999, 12, 31)}},
         [](pacientes& f) { EXPECT_EQ(f.fecnac->text(), QStringLiteral("31/12/9999")); }},
    };
    int nrohc = 200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Fila fila = completo(++nrohc);
        for (const auto& [columna, valor] : c.columnas)
            fila[columna] = valor;
        agregar("Pacientes", fila);
        pacientes& f = abrir(nrohc);
        c.verificar(f);
        f.descargar();
    }
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
}

TEST_P(Carga, UnaVentanaDejadaCargadaNoPrestaNadaDelPacienteAnterior) {
    agregar("Pacientes", completo(7));
    agregar("Pacientes", {{"NroHC", 8}, {"Apellido", "SOLO"}, {"Nombres", "UNO"}, {"sexo", 1}});
    pacientes& f = abrir(7);
    f.hide();
    abrir(8);
    EXPECT_EQ(f.HC->text(), QStringLiteral("8"));
    for (QLineEdit* caja : f.findChildren<QLineEdit*>()) {
        if (caja != f.apellido && caja != f.nombres) {
            EXPECT_EQ(caja->text(), QString()) << caja->objectName().toStdString();
        }
    }
    EXPECT_EQ(f.notas->toPlainText(), QString());
    EXPECT_FALSE(f.pacienteinactivo->isChecked());
    EXPECT_FALSE(f.pagaiva->isChecked());
    EXPECT_FALSE(f.sicober->isChecked());
    EXPECT_EQ(f.edad->text(), QString());
    EXPECT_EQ(f.edadpadre->text(), QString());
    EXPECT_EQ(f.tipodoc->indice(), 0);
    EXPECT_EQ(f.planes->cantidad(), 1);
}

TEST_P(Carga, LaFotoSeReconocePorSuContenido) {
    agregar("Pacientes", completo(7));
    QDir().mkpath(core::carpetadatos + QStringLiteral("/Imagenes/Fotos"));
    const QString archivo = core::carpetadatos + QStringLiteral("/Imagenes/Fotos/Foto7");
    auto imagen = [](const char* formato) {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, formato);
        return bytes;
    };
    const QByteArray gif =
        QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    const std::vector<std::pair<const char*, QByteArray>> casos{
        {"jpeg", imagen("JPG")}, {"bmp", imagen("BMP")}, {"gif", gif}, {"texto", "no es una imagen"}};
    for (const auto& [nombre, bytes] : casos) {
        SCOPED_TRACE(nombre);
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        pacientes& ficha = abrir(7);
        const bool esImagen = QByteArray(nombre) != "texto";
        EXPECT_EQ(ficha.nofoto->isVisibleTo(&ficha), !esImagen);
        EXPECT_EQ(!ficha.fotopaci->pixmap().isNull(), esImagen);
        ficha.descargar();
    }
}

TEST_P(Carga, ElProximoTurnoConRelojFijo) {
    agregar("Pacientes", completo(7));
    agregar("Pacientes", {{"NroHC", 9}, {"Apellido", "OTRO"}, {"Nombres", "X"}});
    struct Turno {
        int nrohc;
        QDateTime fecha;
        Valor atendido;
    };
    struct Caso {
        const char* nombre;
        std::vector<Turno> turnos;
        QString esperado;
    };
    const QString guiones = QStringLiteral("\n- - - - - - - -");
    const QDateTime minuto = kAhora;
    const std::vector<Caso> casos{
        {"ninguno", {}, guiones},
        {"en el minuto actual", {{7, minuto, 0}}, guiones},
        {"un minuto despues",
         {{7, minuto.addSecs(60), 0}},
         QStringLiteral("MIÉRCOLES\n01/01/2025\na las 10:31")},
        {"atendido se salta",
         {{7, minuto.addSecs(120), -1}, {7, minuto.addDays(1), 0}},
         QStringLiteral("JUEVES\n02/01/2025\na las 10:30")},
        {"atendido nulo",
         {{7, minuto.addSecs(3600), Valor()}},
         QStringLiteral("MIÉRCOLES\n01/01/2025\na las 11:30")},
        {"de otro paciente", {{9, minuto.addSecs(60), 0}}, guiones},
        {"el primero de dos",
         {{7, minuto.addDays(20), 0}, {7, minuto.addDays(6).addSecs(-3600), 0}},
         QStringLiteral("MARTES\n07/01/2025\na las 09:30")},
        {"pasado", {{7, minuto.addDays(-1), 0}}, guiones},
    };
    pacientes& f = abrir(7);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        for (const Turno& t : c.turnos)
            agregar("Agenda Turnos",
                    {{"NroHC", t.nrohc}, {"Fecha", t.fecha}, {"Atendido", t.atendido}, {"Doctor", 1}});
        f.verproximoturno();
        EXPECT_EQ(f.proximoturno->text(), c.esperado);
    }
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, Carga, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
