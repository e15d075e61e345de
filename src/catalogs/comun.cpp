#include "catalogs/comun.h"

#include "catalogs/tipos_lista.h"

#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QLocale>
#include <cmath>

namespace catalogs {

namespace dialogos = platform::dialogos;

bool permitido(std::initializer_list<const char*> columnas) {
    QStringList nombres;
    for (const char* columna : columnas)
        nombres << QString::fromUtf8(columna);
    return core::usuarioconderechos(nombres).has_value();
}

void avisar(const QString& texto, const QString& titulo, bool critico) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar,
                      critico ? dialogos::Icono::Critico : dialogos::Icono::Informacion, titulo);
}

void enTransaccion(const std::function<void()>& escrituras) {
    platform::db::enTransaccion(core::conexion, escrituras);
}

const QStringList& especialidades() {
    static const QStringList textos = {
        QStringLiteral("<Definidas por el Usuario>"),
        QStringLiteral("Enfermedades Cardiovasculares"),
        QStringLiteral("Enfermedades De La Piel Y Tejido Conjuntivo"),
        QStringLiteral("Enfermedades Del Sistema Digestivo"),
        QStringLiteral("Enfermedades Del Sistema Endocrino"),
        QStringLiteral("Enfermedades Del Sistema Inmune"),
        QStringLiteral("Enfermedades Del Sistema Nervioso"),
        QStringLiteral("Enfermedades Estomatognáticas"),
        QStringLiteral("Enfermedades Hematológicas Y Linfáticas"),
        QStringLiteral("Enfermedades Musculoesqueléticas"),
        QStringLiteral("Enfermedades Neonatales Congénitas Y Hereditarias Y Anomalías"),
        QStringLiteral("Enfermedades Nutricionales Y Metabólicas"),
        QStringLiteral("Enfermedades Otorrinolaringológicas"),
        QStringLiteral("Enfermedades Parasitarias"),
        QStringLiteral("Enfermedades Respiratorias"),
        QStringLiteral("Enfermedades Urogenitales Femeninas Y Complicaciones Del Embarazo"),
        QStringLiteral("Enfermedades Urogenitales Masculinas"),
        QStringLiteral("Infecciones Bacterianas Y Micosis"),
        QStringLiteral("Neoplasias"),
        QStringLiteral("Oftalmopatías"),
        QStringLiteral("Trastornos De Origen Ambiental"),
        QStringLiteral("Trastornos Mentales"),
        QStringLiteral("Virosis")};
    return textos;
}

const QStringList& presentaciones() {
    static const QStringList textos = {QString(),
                                       QStringLiteral("cápsulas"),
                                       QStringLiteral("cápsulas sublinguales"),
                                       QStringLiteral("comprimidos"),
                                       QStringLiteral("comprimidos bucales"),
                                       QStringLiteral("comprimidos de liberación retardada"),
                                       QStringLiteral("comprimidos efervescentes"),
                                       QStringLiteral("comprimidos masticables"),
                                       QStringLiteral("crema"),
                                       QStringLiteral("gel"),
                                       QStringLiteral("gotas"),
                                       QStringLiteral("gotas nasales"),
                                       QStringLiteral("gotas oftálmicas"),
                                       QStringLiteral("gotas óticas"),
                                       QStringLiteral("grageas"),
                                       QStringLiteral("inhalador"),
                                       QStringLiteral("inyectable intramuscular"),
                                       QStringLiteral("inyectable intravenoso"),
                                       QStringLiteral("inyectable subcutáneo"),
                                       QStringLiteral("jarabe"),
                                       QStringLiteral("óvulos"),
                                       QStringLiteral("parches transdérmicos"),
                                       QStringLiteral("pomada"),
                                       QStringLiteral("solución inhalatoria"),
                                       QStringLiteral("solución"),
                                       QStringLiteral("supositorio"),
                                       QStringLiteral("suspensión"),
                                       QStringLiteral("ungüento"),
                                       QStringLiteral("tabletas")};
    return textos;
}

const QStringList& tiposEstudio() {
    static const QStringList textos = {QStringLiteral("Estudios radiográficos"),
                                       QStringLiteral("Estudios de laboratorio"),
                                       QStringLiteral("Otros estudios")};
    return textos;
}

const QStringList& tiposVacuna() {
    static const QStringList textos = {QStringLiteral("Vacunas Oficiales"),
                                       QStringLiteral("Vacunas Especiales"), QStringLiteral("Otras Vacunas")};
    return textos;
}

void mostrarAyuda(int codigo) {
    QString texto = QStringLiteral(
        "PRIORIDAD: Es el nivel de prioridad de cada ítem dentro del listado, por defecto todos los ítems "
        "tienen "
        "nivel cero y se ordenan alfabeticamente. Por ejemplo: Puede asignar a un grupo de ítems un nivel 1 "
        "para "
        "que se muestren al principio de la lista. El ordenamiento se hace por nivel de prioridad y luego "
        "alfabeticamente. Mientras mayor es el nivel de prioridad, más prioridad tienen los ítems dentro del "
        "listado.");
    if (dosNivelesPorCodigo(codigo))
        texto += QStringLiteral(
            "\r\n\r\nÍTEM SECUNDARIO: Puede organizar el listado de ítems en forma jerárquica hasta en 2 "
            "niveles. "
            "Esto es útil si desea que la lista no sea tan extensa organizándola en el primer nivel por "
            "categorías. Para crear un ítem como secundario de otro, primero debe seleccionar de la lista al "
            "ítem "
            "que será primario y luego seleccionar la opción ' Ítem secundario de ... '.");
    avisar(texto, QStringLiteral("Ayuda"), false);
}

int idDeClave(const QString& clave) {
    return entero(clave.trimmed().mid(1));
}

double valor(const QString& texto) {
    int i = 0;
    const int largo = int(texto.size());
    while (i < largo && (texto[i] == u' ' || texto[i] == u'\t'))
        ++i;
    QString numero;
    if (i < largo && (texto[i] == u'-' || texto[i] == u'+')) numero += texto[i++];
    bool punto = false;
    for (; i < largo; ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            numero += c;
        } else if (c == u'.' && !punto) {
            punto = true;
            numero += c;
        } else {
            break;
        }
    }
    bool valido = false;
    const double resultado = numero.toDouble(&valido);
    return valido ? resultado : 0;
}

int entero(const QString& texto) {
    return static_cast<int>(std::nearbyint(valor(texto)));
}

QString textoRegional(double numero, int digitos) {
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    return regional.toString(numero, 'g', digitos);
}

QChar separadordecimal() {
    return QLocale().toString(2.5).at(1);
}

QString recortado(const platform::db::Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto().trimmed();
}

} // namespace catalogs
