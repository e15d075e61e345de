#include "patients/catalogoaccesos.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QPixmap>

namespace patients {

namespace {

constexpr char kPropiedadMascara[] = "colormascara";

// clang-format off
constexpr std::array<AccesoDirecto, kCodigosAcceso> kCatalogo{{
    {"", -1, "", "", "<Sin Acceso Directo>"},
    {"botconsul", -1, "Consultas", "Administra las consultas del paciente",
     "SECCIÓN PRINCIPAL  ==>  GENERAL ==>  Consultas"},
    {"botante", -1, "Antecedentes", "Antecedentes familiares y personales del paciente",
     "SECCIÓN PRINCIPAL  ==>  GENERAL ==>  Antecedentes"},
    {"signosvitales", -1, "Signos Vitales", "Historial de signos vitales (valores cargados en las Consultas)",
     "SECCIÓN PRINCIPAL  ==>  GENERAL ==>  Signos Vitales"},
    {"estucomple", -1, "Estudios", "Estudios gráficos, clínicos y otros.",
     "SECCIÓN PRINCIPAL  ==>  GENERAL ==>  Estudios"},
    {"vacun", -1, "Vacunas", "Vacunas", "SECCIÓN PRINCIPAL  ==>  GENERAL ==>  Vacunas"},
    {"botcirugias", -1, "Cirugías", "Cirugías realizadas", "SECCIÓN PRINCIPAL  ==>  GENERAL ==>  Cirugías"},
    {"bothc", -1, "Historia Clínica", "Historia Clínica", "SECCIÓN PRINCIPAL  ==>  GENERAL ==>  Historia Clínica"},
    {"percentilo", -1, "Percentilo", "Control Antropométrico", "SECCIÓN PRINCIPAL  ==>  PEDIATRÍA ==>  Percentilo"},
    {"alim", -1, "Alimentos", "Alimentación", "SECCIÓN PRINCIPAL  ==>  PEDIATRÍA ==>  Alimentos"},
    {"paut", -1, "Madurez", "Pautas Madurativas", "SECCIÓN PRINCIPAL  ==>  PEDIATRÍA ==>  Madurez"},
    {"biomicro", -1, "Biomicroscopía", "", "SECCIÓN PRINCIPAL  ==>  OFTALMOLOGÍA ==>  Biomicroscopía"},
    {"fondo", -1, "Fondo de Ojos", "", "SECCIÓN PRINCIPAL  ==>  OFTALMOLOGÍA ==>  Fondo de Ojos"},
    {"nervio", -1, "Nervio Óptico", "", "SECCIÓN PRINCIPAL  ==>  OFTALMOLOGÍA ==>  Nervio Óptico"},
    {"antecedentesgine", -1, "Antecedentes", "Antecedentes Gineco-Obstétricos",
     "SECCIÓN PRINCIPAL  ==>  GINECOLOGÍA ==>  Antecedentes"},
    {"examenes", 12, "Obstetricia", "Ficha Obstétrica", "SECCIÓN PRINCIPAL  ==>  GINECOLOGÍA ==>  Obstetricia"},
    {"examenes", 10, "Mamas", "Examen Mamario", "SECCIÓN PRINCIPAL  ==>  GINECOLOGÍA ==>  Mamas"},
    {"esquecolpos", -1, "Colposcop.", "Examen Colposcópico", "SECCIÓN PRINCIPAL  ==>  GINECOLOGÍA ==>  Colposcopía"},
    {"levulva", -1, "Vulva", "Lesiones de Vulva", "SECCIÓN PRINCIPAL  ==>  GINECOLOGÍA ==>  Vulva"},
    {"ultrasoni", -1, "Ultrasonido",
     "Ultrasonografía Pélvica y Ultrasonografía del Primer, Segundo y Tercer trimestre",
     "SECCIÓN PRINCIPAL  ==>  GINECOLOGÍA ==>  Ultrasonido"},
    {"verhistorialpap", -1, "Historial PAP",
     "Muestra un listado de los PAP registrados en todas las consultas del paciente.",
     "SECCIÓN PRINCIPAL  ==>  GINECOLOGÍA ==>  Historial PAP"},
    {"botonodonto", -1, "Odontograma", "Odontograma", "SECCIÓN PRINCIPAL  ==>  ODONTOLOGÍA ==>  Odontograma"},
    {"botonpresu", -1, "Presupuestos", "Presupuestos que corresponden a este paciente.",
     "SECCIÓN PRINCIPAL  ==>  ODONTOLOGÍA ==>  Presupuesto"},
    {"sistemas", 0, "Estado General", "Revisión - Estado General", "SECCIÓN REVISIÓN  ==>  Estado General"},
    {"sistemas", 1, "Cardiopulmonar", "Revisión - Cardiopulmonar", "SECCIÓN REVISIÓN  ==>  Cardiopulmonar"},
    {"sistemas", 2, "Digestivo", "Revisión - Digestivo", "SECCIÓN REVISIÓN  ==>  Digestivo"},
    {"sistemas", 3, "Endocrino", "Revisión - Endocrino", "SECCIÓN REVISIÓN  ==>  Endocrino"},
    {"sistemas", 5, "Musculoesquel.", "Revisión - Musculoesquelético", "SECCIÓN REVISIÓN  ==>  Musculoesquelético"},
    {"sistemas", 6, "Neurológico", "Revisión - Neurológico", "SECCIÓN REVISIÓN  ==>  Neurológico"},
    {"sistemas", 7, "ONG (ORL)", "Revisión - ONG (ORL)", "SECCIÓN REVISIÓN  ==>  ONG (ORL)"},
    {"sistemas", 9, "Salud Mental", "Revisión - Salud Mental", "SECCIÓN REVISIÓN  ==>  Salud Mental"},
    {"sistemas", 10, "Salud Sexual", "Revisión - Salud Sexual", "SECCIÓN REVISIÓN  ==>  Salud Sexual"},
    {"sistemas", 8, "Urinario / Genit.", "Revisión - Urinario", "SECCIÓN REVISIÓN  ==>  Urinario / Genitourinario"},
    {"sistemas", 4, "Revisión Gineco.", "Revisión - Ginecológico", "SECCIÓN REVISIÓN  ==>  Ginecológico"},
    {"examenes", 0, "Físico General", "Examen Físico General", "SECCIÓN EXÁMENES  ==>  Físico General"},
    {"examenes", 1, "Cardiovascular", "Examen Cardiovascular", "SECCIÓN EXÁMENES  ==>  Cardiovascular"},
    {"examenes", 2, "Respiratorio", "Examen Respiratorio", "SECCIÓN EXÁMENES  ==>  Respiratorio"},
    {"examenes", 3, "Abdominal", "Examen Abdominal", "SECCIÓN EXÁMENES  ==>  Abdominal"},
    {"examenes", 4, "Dermatológico", "Examen Dermatológico", "SECCIÓN EXÁMENES  ==>  Dermatológico"},
    {"examenes", 5, "Neurológico", "Examen Neurológico", "SECCIÓN EXÁMENES  ==>  Neurológico"},
    {"examenes", 6, "Mental", "Examen Mental", "SECCIÓN EXÁMENES  ==>  Mental"},
    {"examenes", 7, "Oftalmológico", "Examen Oftalmológico", "SECCIÓN EXÁMENES  ==>  Oftalmológico"},
    {"examenes", 8, "ONG (ORL)", "Examen ONG (ORL)", "SECCIÓN EXÁMENES  ==>  ONG (ORL)"},
    {"examenes", 11, "Examen Gineco.", "Examen Ginecológico", "SECCIÓN EXÁMENES  ==>  Ginecológico"},
    {"examenes", 9, "Genitourinario", "Examen Genitourinario", "SECCIÓN EXÁMENES  ==>  Genitourinario"},
}};
// clang-format on

} // namespace

const std::array<AccesoDirecto, kCodigosAcceso>& catalogoaccesos() {
    return kCatalogo;
}

bool codigovalido(int codigo) {
    return codigo >= 1 && codigo < kCodigosAcceso;
}

QColor colormascara() {
    return QColor(255, 0, 255);
}

QIcon imagenacceso(int codigo) {
    if (!codigovalido(codigo)) return {};
    const AccesoDirecto& acceso = kCatalogo.at(static_cast<std::size_t>(codigo));
    QString archivo = QString::fromUtf8(acceso.boton);
    if (acceso.indice >= 0) archivo += QString::number(acceso.indice);
    return imagenboton(archivo);
}

QIcon imagenboton(const QString& archivo) {
    QPixmap imagen(QStringLiteral(":/orbelia/botones/%1.png").arg(archivo));
    if (imagen.isNull()) return {};
    imagen.setMask(imagen.createMaskFromColor(colormascara()));
    return QIcon(imagen);
}

void copiarboton(const QAbstractButton& desde, QAbstractButton& hacia) {
    hacia.setText(desde.text());
    hacia.setIcon(desde.icon());
    hacia.setToolTip(desde.toolTip());
    hacia.setProperty(kPropiedadMascara, desde.property(kPropiedadMascara));
    hacia.setEnabled(true);
}

void vaciarboton(QAbstractButton& boton) {
    boton.setText(QStringLiteral("Sin Definir"));
    boton.setIcon(QIcon());
    boton.setToolTip(QString());
    boton.setEnabled(false);
}

void ponerimagen(QAbstractButton& boton, int codigo) {
    boton.setIcon(imagenacceso(codigo));
    boton.setProperty(kPropiedadMascara, colormascara());
}

} // namespace patients
