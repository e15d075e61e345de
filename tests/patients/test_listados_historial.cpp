#include "core/impresion.h"
#include "core/visores.h"
#include "entorno_listados.h"
#include "support/pdf_prueba.h"

#include <QHeaderView>

namespace {

using namespace prueba;

class ListadoHistorial : public EntornoListados {
protected:
    void SetUp() override {
        EntornoListados::SetUp();
        cargarPacientes();
        oculto_ = agregar("Lista Doctores", {{"NomDoc", "Dr. Oculto"},
                                             {"tipo", 0},
                                             {"bloquearmisconsultas", -1},
                                             {"accesohistoconsul", -1},
                                             {"verotrasconsultas", -1}});
        excepto_ = agregar(
            "Lista Doctores",
            {{"NomDoc", "Dr. Excepto"}, {"tipo", 0}, {"accesohistoconsul", -1}, {"verotrasconsultas", -1}});
        otro_ = agregar(
            "Lista Doctores",
            {{"NomDoc", "Dr. Otro"}, {"tipo", 0}, {"accesohistoconsul", -1}, {"verotrasconsultas", -1}});
        agregar("ExceptoConsultas", {{"iddoctor", oculto_}, {"iddoctorexcepto", excepto_}});
        const int cefalea = agregar("Lista Motivos Consulta", {{"Motivo", "Cefalea"}});
        const int fiebre = agregar("Lista Motivos Consulta", {{"Motivo", "Fiebre"}});
        const int hemograma = agregar("Lista Estudios", {{"nombre", "Hemograma"}});
        const int propia = agregar("Consultas", {{"NroPaci", 1},
                                                 {"Fecha", QDateTime(QDate(2024, 1, 10), QTime(9, 30))},
                                                 {"iddoctor", usuario()},
                                                 {"detallemotivo", " dolor "},
                                                 {"detallediagnos", "a < b & c"}});
        item(propia, 1, cefalea);
        item(propia, 1, 99999); // its reason was deleted
        item(propia, 1, fiebre);
        item(propia, 3, 0, "Reposo\r\nHidratación");
        item(propia, 2, hemograma);
        item(propia, 2, 99998); // its study was deleted
        agregar("Consultas", {{"NroPaci", 1},
                              {"Fecha", QDateTime(QDate(2024, 2, 1), QTime(11, 0))},
                              {"iddoctor", oculto_},
                              {"detallemotivo", "privado"}});
        agregar("Consultas", {{"NroPaci", 1},
                              {"Fecha", QDateTime(QDate(2024, 3, 1), QTime(8, 0))},
                              {"iddoctor", 99999},
                              {"observaciones", "huérfana"}});
    }

    static void item(int consulta, int tipo, int iditem, const QString& texto = {}) {
        agregar("Consultas Items", {{"idconsulta", consulta},
                                    {"tipoconsulta", tipo},
                                    {"iditem", iditem},
                                    {"item", texto.isNull() ? Valor() : Valor(texto)}});
    }

    int oculto_ = 0, excepto_ = 0, otro_ = 0;
};

const QString kPropia = QStringLiteral(
    "<br><b>Fecha:</b> 10/01/2024 09:30<br><b>Profesional:</b> Dra. Listado"
    "<br><b>Motivo de Consulta:</b> Cefalea.\r\nFiebre. dolor<br><b>Estudios Realizados:</b> Hemograma."
    "<br><b>Diagnóstico:</b> a &lt; b &amp; c<br><b>Tratamiento:</b> Reposo  Hidratación.<p>&nbsp;</p><br>");
const QString kOculta = QStringLiteral("<br><b>Fecha:</b> 01/02/2024 11:00<br><b>Profesional:</b> Dr. Oculto"
                                       "<br><b>Motivo de Consulta:</b> privado<p>&nbsp;</p><br>");
const QString kHuerfana =
    QStringLiteral("<br><b>Fecha:</b> 01/03/2024 08:00<br><b>Profesional:</b> (Médico Sin "
                   "Identificar)<br><b>Observaciones:</b> huérfana<p>&nbsp;</p><br>");
const QString kConsultas = QStringLiteral(
    "<br><font face='Verdana' size=3><b><u>CONSULTAS DEL PACIENTE</u></b></font><br><p>&nbsp;</p>");
const QString kCierre = QStringLiteral("<b>") + QString(79, u'_') +
                        QStringLiteral("</b><br><p>&nbsp;</p><p>&nbsp;</p><br></font></body></html>");

QString datos(const QStringList& valores) {
    const QStringList etiquetas{"NOMBRE:",       "FECHA NACIMIENTO:", "DNI:",        "DIRECCIÓN:",
                                "TEL. CELULAR:", "COBERTURA MÉDICA:", "Nº AFILIADO:"};
    QString html =
        QStringLiteral("<html><body><font face='Verdana' size=2><br><font face='Verdana' size=3><b><u>DATOS "
                       "DEL PACIENTE</u></b></font><br><p>&nbsp;</p>");
    for (int i = 0; i < etiquetas.size(); ++i)
        html += QStringLiteral("<br><b>") + etiquetas[i] + QStringLiteral("</b> ") + valores.value(i);
    return html + QStringLiteral("<br><p>&nbsp;</p>");
}

const QStringList kAna{"PÉREZ, ANA",   "15/03/1980",  "20111222", "CALLE 1",
                       "11-5555-1111", "COBERTURA A", "OS-1"};

TEST_P(ListadoHistorial, DocumentoDelPaciente) {
    EXPECT_EQ(patients::documentohistorial(1), datos(kAna) + kConsultas + kPropia + kHuerfana + kCierre);
    // Without consultations: no heading.
    EXPECT_EQ(patients::documentohistorial(4),
              datos({"ABAD, DIEGO", "04/03/2000", "", "", "11-5555-4444", "COBERTURA B", ""}) + kCierre);
    EXPECT_EQ(patients::documentohistorial(77), datos({"PACIENTE ELIMINADO RECIENTEMENTE"}) + kCierre);
    ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET ocultartelemail = -1 WHERE id = %1").arg(usuario()));
    EXPECT_TRUE(
        patients::documentohistorial(1).contains(QStringLiteral("<b>TEL. CELULAR:</b> **********<br>")));
}

TEST_P(ListadoHistorial, PrivacidadDeLasConsultas) {
    const std::vector<std::pair<int, QString>> casos = {
        {usuario(), kPropia + kHuerfana},
        {oculto_, kPropia + kOculta + kHuerfana},
        {excepto_, kPropia + kOculta + kHuerfana},
        {otro_, kPropia + kHuerfana},
    };
    for (const auto& [id, consultas] : casos) {
        SCOPED_TRACE(id);
        usarUsuario(id);
        EXPECT_EQ(patients::documentohistorial(1), datos(kAna) + kConsultas + consultas + kCierre);
    }
    // Without the right to see other doctors' consultations, only those of one's own doctor.
    usarUsuario(usuario());
    ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET verotrasconsultas = 0 WHERE id = %1").arg(usuario()));
    EXPECT_EQ(patients::documentohistorial(1), datos(kAna) + kConsultas + kPropia + kCierre);
    usarUsuario(otro_);
    ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET verotrasconsultas = 0 WHERE id = %1").arg(otro_));
    EXPECT_EQ(patients::documentohistorial(1), datos(kAna) + kCierre);
}

TEST_P(ListadoHistorial, ImpresionEnElOrdenDeLaGrilla) {
    auto& v = abrir();
    emit v.lista->horizontalHeader()->sectionClicked(3); // abad, gómez, Pérez, Pérez, Zapata
    ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 2"));
    v.imprimirhistorial_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    QStringList filas;
    for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir2] ORDER BY impri20"));
         !rs.fin(); rs.moverSiguiente())
        filas
            << rs["nrohc"].aTexto() + u'|' + rs["impri20"].aTexto() + u'|' +
                   rs["imprimemo"].aTexto().section(QStringLiteral("<b>NOMBRE:</b> "), 1).section(u'<', 0, 0);
    EXPECT_EQ(filas,
              QStringList({"0|0000001|ABAD, DIEGO", "0|0000002|PACIENTE ELIMINADO RECIENTEMENTE",
                           "0|0000003|PÉREZ, ANA", "0|0000004|PÉREZ, ANA", "0|0000005|ZAPATA, CARLA"}));
    ASSERT_TRUE(core::ventanas().existe(QStringLiteral("ventanavisor7")));
    EXPECT_EQ(core::ventanasvisor(7).windowTitle(), QStringLiteral("Historial de Consultas"));
    EXPECT_EQ(core::ventanasvisor(7).Tag, QStringLiteral("7"));
    const QString archivo = ruta(QStringLiteral("historial.pdf"));
    core::reporteactual->exportarPdf(archivo);
    const QString texto = textoPdf(archivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("a < b & c"))) << texto.toStdString();
    EXPECT_LT(texto.indexOf(QStringLiteral("ABAD, DIEGO")), texto.indexOf(QStringLiteral("ZAPATA, CARLA")));
}

TEST_P(ListadoHistorial, TresNegativas) {
    auto& v = abrir();
    const QString permiso =
        QStringLiteral("Atención...|No tiene permiso para ejecutar esta acción. Consulte con el "
                       "Administrador del sistema para definir sus permisos de accesos.");
    const std::vector<std::pair<std::function<void()>, QString>> casos = {
        {[] { usarUsuario(9999); },
         QStringLiteral("Atención...|Defina un Usuario Activo válido desde la ventana Configuración.")},
        {[this] {
             usarUsuario(usuario());
             ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET accesohistoconsul = 0 WHERE id = %1")
                          .arg(usuario()));
         },
         permiso},
        {[this] {
             ejecutar(QStringLiteral(
                          "UPDATE [Lista Doctores] SET accesohistoconsul = -1, accesoparcialpaciente = -1 "
                          "WHERE id = %1")
                          .arg(usuario()));
         },
         permiso},
    };
    for (const auto& [preparar, mensaje] : casos) {
        SCOPED_TRACE(mensaje.toStdString());
        dialogos::usarGuion();
        preparar();
        v.imprimirhistorial_Click();
        EXPECT_EQ(mostrados(), QStringList({mensaje}));
        EXPECT_EQ(dialogos::mostrados().at(0).icono, dialogos::Icono::Critico);
        EXPECT_FALSE(core::ventanas().existe(QStringLiteral("ventanavisor7")));
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoHistorial, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
