// The text of the patient sheet: which lines each kind of control adds, the family and contact
// blocks, the line breaks and the escaping of typed text.

#include "patients/fichapaciente.h"

#include <gtest/gtest.h>

namespace {

using patients::CampoFicha;
using patients::ValoresFicha;

const QString kInicio =
    QStringLiteral("<html><body><font face='Verdana' size=2><b><u>DATOS PERSONALES</u></b>"
                   "<br><p>&nbsp;</p><br><br><b>Nº ID:</b> 25");
const QString kSexo = QStringLiteral("<br><b>Sexo:</b> Mujer");
const QString kFin = QStringLiteral("</font></body></html>");
const QString kFamilia = QStringLiteral(
    "<br><p>&nbsp;</p><br><p>&nbsp;</p><br><br><b><u>SITUACION FAMILIAR</u></b><br><p>&nbsp;</p><br>");
const QString kContacto = QStringLiteral(
    "<br><p>&nbsp;</p><br><p>&nbsp;</p><br><br><b><u>PERSONA DE CONTACTO</u></b><br><p>&nbsp;</p><br>");

CampoFicha texto(const char* t) {
    return {QString::fromUtf8(t), -1, false};
}
CampoFicha lista(int posicion, const char* t) {
    return {QString::fromUtf8(t), posicion, false};
}
CampoFicha marca() {
    return {QString(), -1, true};
}

struct Caso {
    const char* nombre;
    ValoresFicha valores;
    bool ocultartel;
    QString antesDelSexo; // what follows the ID line up to the sex line
    QString despues;      // what follows the sex line up to the end
};

// The patient of every case: number 25, sex "Mujer"; each case adds its own controls.
ValoresFicha con(ValoresFicha valores) {
    valores.emplace(QStringLiteral("HC"), texto(" 2 5 "));
    valores.emplace(QStringLiteral("sexo"), lista(0, "Mujer"));
    return valores;
}

class TextoFicha : public ::testing::TestWithParam<Caso> {};

TEST_P(TextoFicha, ArmaElTextoPorLasReglasDeCadaLinea) {
    const Caso& c = GetParam();
    EXPECT_EQ(patients::armarficha(c.valores, QStringLiteral("Nº ID"), c.ocultartel),
              kInicio + c.antesDelSexo + kSexo + c.despues + kFin);
}

const Caso kCasos[] = {
    {"SoloDatosPersonales", con({}), false, {}, {}},
    {"ListasEnSuPrimeraEntradaNoSeImprimen",
     con({{"ocupacion", lista(0, "")}, {"ciudad", lista(-1, "")}, {"relacion", lista(0, "")}}),
     false,
     {},
     {}},
    {"UnaSolaRelacionAbreElBloqueDeContacto",
     con({{"relacion", lista(1, "Madre")}}),
     false,
     {},
     kContacto + QStringLiteral("<br><b>Relación con el/la paciente:</b> Madre")},
    {"UnaSolaOcupacionDelPadreAbreElBloqueFamiliar",
     con({{"ocupacionpadre", lista(3, "Docente")}}),
     false,
     {},
     kFamilia + QStringLiteral("<br><b>Ocupación del Padre:</b> Docente")},
    {"CoberturaSinAfiliado",
     con({{"sicober", marca()}, {"cobertura", lista(0, "OSDE")}, {"nuafiliado", texto("   ")}}),
     false,
     QStringLiteral("<br><b>Cobertura Médica:</b> OSDE"),
     {}},
    {"CoberturaConAfiliado",
     con({{"sicober", marca()}, {"cobertura", lista(2, "OSDE")}, {"nuafiliado", texto("12")}}),
     false,
     QStringLiteral("<br><b>Cobertura Médica:</b> OSDE<br><b>Nº Afiliado:</b> 12"),
     {}},
    {"SinCobertura",
     con({{"nocober", marca()}, {"nuafiliado", texto("12")}}),
     false,
     QStringLiteral("<br><b>Cobertura Médica:</b> No Tiene"),
     {}},
    {"NingunaOpcionDeCobertura", con({{"cobertura", lista(2, "OSDE")}}), false, {}, {}},
    {"MarcasYEdad",
     con({{"pagaiva", marca()},
          {"convenio", marca()},
          {"edad", texto(" 3 años ")},
          {"numehistoria", texto("A-1")}}),
     false,
     QStringLiteral(
         "<br><b>Nº H.C.:</b> A-1<br><b>Paga IVA</b><br><b>Tiene Convenio</b><br><b>Edad:</b>  3 años "),
     {}},
    {"EdadEnBlancoNoSeImprime", con({{"edad", texto("   ")}, {"edadpadre", texto(" ")}}), false, {}, {}},
    {"TextoEnBlancoNoSeImprimeYLosBlancosAlrededorSeConservan",
     con({{"apellido", texto("  ")}, {"nombres", texto(" Ana ")}}),
     false,
     QStringLiteral("<br><b>Nombres:</b>  Ana "),
     {}},
    {"InactivoSinMotivo",
     con({{"pacienteinactivo", marca()}, {"motivoinactividad", texto(" ")}}),
     false,
     {},
     QStringLiteral("<br><b>Paciente Inactivo</b>")},
    {"InactivoConMotivoEnDosLineas",
     con({{"pacienteinactivo", marca()}, {"motivoinactividad", texto("Se mudó\r\nlejos")}}),
     false,
     {},
     QStringLiteral("<br><b>Paciente Inactivo</b><b> - Motivo de Inactividad:</b> Se mudó<BR>lejos")},
    {"MotivoSinInactivoNoSeImprime", con({{"motivoinactividad", texto("x")}}), false, {}, {}},
    {"NotasConSaltoYSituacionFamiliarSinEl",
     con({{"notas", texto("uno\r\ndos")}, {"detasitufami", texto("tres\r\ncuatro")}}),
     false,
     {},
     QStringLiteral("<br><p>&nbsp;</p><br><b>Notas Importantes:</b> uno<BR>dos") + kFamilia +
         QStringLiteral("<br><b>Detalles sobre la situación familiar:</b> tres\r\ncuatro")},
    {"MenorQueYAmpersandSeImprimenComoSeEscribieron",
     con({{"apellido", texto("Pérez <b>& Cía")}, {"notas", texto("a<b\r\nc&d")}}), false,
     QStringLiteral("<br><b>Apellido:</b> Pérez &lt;b&gt;&amp; Cía"),
     QStringLiteral("<br><p>&nbsp;</p><br><b>Notas Importantes:</b> a&lt;b<BR>c&amp;d")},
    {"TelefonosVisibles",
     con({{"telpar", texto("1")},
          {"telcel", texto("2")},
          {"tellab", texto("3")},
          {"email", texto("a@b")},
          {"telcelcontacto", texto("9")}}),
     false,
     {},
     QStringLiteral("<br><b>Teléfono:</b> 1<br><b>Teléfono Celular:</b> 2<br><b>Teléfono Laboral:</b> 3"
                    "<br><b>E-mail:</b> a@b") +
         kContacto + QStringLiteral("<br><b>Teléfono Celular:</b> 9")},
    {"TelefonosOcultosMenosLosDelContacto",
     con({{"telpar", texto("1")},
          {"telcel", texto("2")},
          {"tellab", texto("3")},
          {"email", texto("a@b")},
          {"telcelcontacto", texto("9")}}),
     true,
     {},
     kContacto + QStringLiteral("<br><b>Teléfono Celular:</b> 9")},
    {"OrdenDeLasLineasPersonales",
     con({{"identidadgen", lista(1, "Mujer cis")},
          {"dni", texto("30")},
          {"estadocivil", lista(1, "Soltera")},
          {"domicilio", texto("Calle 1")},
          {"pais", lista(4, "Argentina")},
          {"referente", texto("Dr. X")}}),
     false,
     {},
     QStringLiteral("<br><b>Identidad de Género:</b> Mujer cis<br><b>Nº Documento de Identidad:</b> 30"
                    "<br><b>Estado Civil:</b> Soltera<br><b>Dirección:</b> Calle 1<br><b>País:</b> Argentina"
                    "<br><b>Referido por:</b> Dr. X")},
    {"FamiliaYContactoEnOrden",
     con({{"nommadre", texto("Eva")},
          {"nompadre", texto("Juan")},
          {"ape1contacto", texto("Gómez")},
          {"nomcontacto", texto("Luz")}}),
     false,
     {},
     kFamilia + QStringLiteral("<br><b>Nombre del Padre:</b> Juan<br><b>Nombre de la Madre:</b> Eva") +
         kContacto + QStringLiteral("<br><b>Apellido:</b> Gómez<br><b>Nombres:</b> Luz")},
};

INSTANTIATE_TEST_SUITE_P(Casos, TextoFicha, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.nombre);
                         });

TEST(FichaTitulo, ElTituloDeLaIdentificacionTambienSeEscapa) {
    const QString ficha = patients::armarficha(con({}), QStringLiteral("Legajo <interno>"), false);
    EXPECT_TRUE(ficha.contains(QStringLiteral("<br><b>Legajo &lt;interno&gt;:</b> 25")));
}

} // namespace
