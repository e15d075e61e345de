#include "patients/fichapaciente.h"

#include "core/conversiones.h"

#include <vector>

namespace patients {

namespace {

// How a line decides whether it is printed and what value follows its literal.
enum class Fuente {
    Texto,       // a text box: printed when not blank, with the text as typed
    TextoVarias, // the same for a multi-line box, whose line breaks print as breaks
    Lista,       // a list: printed from position 1 on, with the selected text
    Edad,        // an age label: printed when it holds something besides blanks
    Marca,       // an option or check box: a fixed text when set
};

struct Linea {
    const char* literal;
    const char* control;
    Fuente fuente;
};

// clang-format off
const std::vector<Linea> kPersonalesIniciales{
    {"<br><b>Nº H.C.:</b> ", "numehistoria", Fuente::Texto},
    {"<br><b>Última Consulta:</b> ", "ultcon", Fuente::Texto},
};
const std::vector<Linea> kPersonales{
    {"<br><b>Paga IVA</b>", "pagaiva", Fuente::Marca},
    {"<br><b>Tiene Convenio</b>", "convenio", Fuente::Marca},
    {"<br><b>Apellido:</b> ", "apellido", Fuente::Texto},
    {"<br><b>2º Apellido:</b> ", "apellido2", Fuente::Texto},
    {"<br><b>Nombres:</b> ", "nombres", Fuente::Texto},
    {"<br><b>Fecha de Nacimiento:</b> ", "fecnac", Fuente::Texto},
    {"<br><b>Edad:</b> ", "edad", Fuente::Edad},
};
const std::vector<Linea> kIdentidad{
    {"<br><b>Identidad de Género:</b> ", "identidadgen", Fuente::Lista},
    {"<br><b>Orientación Sexual:</b> ", "orientacionsex", Fuente::Lista},
    {"<br><b>Tipo de Documento de Identidad:</b> ", "tipodoc", Fuente::Lista},
    {"<br><b>Nº Documento de Identidad:</b> ", "dni", Fuente::Texto},
    {"<br><b>Ocupación:</b> ", "ocupacion", Fuente::Lista},
    {"<br><b>Detalles de la Ocupación:</b> ", "descriocupacion", Fuente::Texto},
};
const std::vector<Linea> kTelefonos{
    {"<br><b>Teléfono:</b> ", "telpar", Fuente::Texto},
    {"<br><b>Teléfono Celular:</b> ", "telcel", Fuente::Texto},
    {"<br><b>Teléfono Laboral:</b> ", "tellab", Fuente::Texto},
    {"<br><b>E-mail:</b> ", "email", Fuente::Texto},
};
const std::vector<Linea> kDomicilio{
    {"<br><b>Estado Civil:</b> ", "estadocivil", Fuente::Lista},
    {"<br><b>Etnia:</b> ", "etnia", Fuente::Lista},
    {"<br><b>Dirección:</b> ", "domicilio", Fuente::Texto},
    {"<br><b>Código Postal:</b> ", "cp", Fuente::Texto},
    {"<br><b>Ciudad:</b> ", "ciudad", Fuente::Lista},
    {"<br><b>Provincia:</b> ", "provincia", Fuente::Lista},
    {"<br><b>País:</b> ", "pais", Fuente::Lista},
    {"<br><b>Estatus en el País:</b> ", "estatus", Fuente::Lista},
    {"<br><b>Referido por:</b> ", "referente", Fuente::Texto},
};
const std::vector<Linea> kFamiliares{
    {"<br><b>Nombre del Padre:</b> ", "nompadre", Fuente::Texto},
    {"<br><b>Fecha de Nacimiento del Padre:</b> ", "fenacpadre", Fuente::Texto},
    {"<br><b>Edad del Padre:</b> ", "edadpadre", Fuente::Edad},
    {"<br><b>Ocupación del Padre:</b> ", "ocupacionpadre", Fuente::Lista},
    {"<br><b>Horas del Padre en el Hogar:</b> ", "horashogarpadre", Fuente::Texto},
    {"<br><b>Nombre de la Madre:</b> ", "nommadre", Fuente::Texto},
    {"<br><b>Fecha de Nacimiento de la Madre:</b> ", "fenacmadre", Fuente::Texto},
    {"<br><b>Edad de la Madre:</b> ", "edadmadre", Fuente::Edad},
    {"<br><b>Ocupación de la Madre:</b> ", "ocupacionmadre", Fuente::Lista},
    {"<br><b>Horas de la Madre en el Hogar:</b> ", "horashogarmadre", Fuente::Texto},
    {"<br><b>Nº de Hermanos:</b> ", "nuhermanos", Fuente::Texto},
    {"<br><b>Edad/es de los Hermanos:</b> ", "edadhermanos", Fuente::Texto},
    {"<br><b>Nº de Hermanas:</b> ", "nuhermanas", Fuente::Texto},
    {"<br><b>Edad/es de las Hermanas:</b> ", "edadhermanas", Fuente::Texto},
    {"<br><b>Detalles sobre la situación familiar:</b> ", "detasitufami", Fuente::Texto},
};
const std::vector<Linea> kContacto{
    {"<br><b>Apellido:</b> ", "ape1contacto", Fuente::Texto},
    {"<br><b>2º Apellido:</b> ", "ape2contacto", Fuente::Texto},
    {"<br><b>Nombres:</b> ", "nomcontacto", Fuente::Texto},
    {"<br><b>Relación con el/la paciente:</b> ", "relacion", Fuente::Lista},
    {"<br><b>Teléfono:</b> ", "telparcontacto", Fuente::Texto},
    {"<br><b>Teléfono Celular:</b> ", "telcelcontacto", Fuente::Texto},
    {"<br><b>Teléfono Laboral:</b> ", "tellabcontacto", Fuente::Texto},
};
// clang-format on

const QString kSeparador = QStringLiteral("<br><p>&nbsp;</p><br>");
const QString kSeparadorBloque = QStringLiteral("<br><p>&nbsp;</p><br><p>&nbsp;</p><br>");

class Armado {
public:
    explicit Armado(const ValoresFicha& valores) : valores_(valores) {}

    const CampoFicha& campo(const char* control) const {
        static const CampoFicha vacio;
        const auto hallado = valores_.find(QString::fromUtf8(control));
        return hallado == valores_.end() ? vacio : hallado->second;
    }

    static QString html(const QString& valor) { return core::textohtml(valor); }

    // The line's text, or an empty text when the line is left out.
    QString linea(const Linea& l) const {
        const CampoFicha& c = campo(l.control);
        const QString literal = QString::fromUtf8(l.literal);
        switch (l.fuente) {
        case Fuente::Texto:
            return c.texto.trimmed().isEmpty() ? QString() : literal + html(c.texto);
        case Fuente::TextoVarias:
            return c.texto.trimmed().isEmpty() ? QString() : literal + core::saltosahtml(html(c.texto));
        case Fuente::Lista:
            return c.posicion >= 1 ? literal + html(c.texto) : QString();
        case Fuente::Edad:
            return QString(c.texto).remove(u' ').isEmpty() ? QString() : literal + html(c.texto);
        case Fuente::Marca:
            return c.marcado ? literal : QString();
        }
        return {};
    }

    QString lineas(const std::vector<Linea>& tabla) const {
        QString texto;
        for (const Linea& l : tabla)
            texto += linea(l);
        return texto;
    }

private:
    const ValoresFicha& valores_;
};

} // namespace

QString armarficha(const ValoresFicha& valores, const QString& titulo, bool ocultartel) {
    const Armado a(valores);
    QString texto = QStringLiteral("<html><body><font face='Verdana' size=2>") +
                    QStringLiteral("<b><u>DATOS PERSONALES</u></b>") + kSeparador;
    texto += QStringLiteral("<br><b>") + Armado::html(titulo) + QStringLiteral(":</b> ") +
             Armado::html(QString(a.campo("HC").texto).remove(u' '));
    texto += a.lineas(kPersonalesIniciales);
    if (a.campo("sicober").marcado) {
        texto += QStringLiteral("<br><b>Cobertura Médica:</b> ") + Armado::html(a.campo("cobertura").texto);
        texto += a.linea({"<br><b>Nº Afiliado:</b> ", "nuafiliado", Fuente::Texto});
    }
    if (a.campo("nocober").marcado) texto += QStringLiteral("<br><b>Cobertura Médica:</b> No Tiene");
    texto += a.lineas(kPersonales);
    texto += QStringLiteral("<br><b>Sexo:</b> ") + Armado::html(a.campo("sexo").texto);
    texto += a.lineas(kIdentidad);
    if (!ocultartel) texto += a.lineas(kTelefonos);
    texto += a.lineas(kDomicilio);
    if (a.campo("pacienteinactivo").marcado) {
        texto += QStringLiteral("<br><b>Paciente Inactivo</b>");
        texto += a.linea({"<b> - Motivo de Inactividad:</b> ", "motivoinactividad", Fuente::TextoVarias});
    }
    texto += a.linea({"<br><p>&nbsp;</p><br><b>Notas Importantes:</b> ", "notas", Fuente::TextoVarias});

    const QString familia = a.lineas(kFamiliares);
    if (!familia.isEmpty())
        texto +=
            kSeparadorBloque + QStringLiteral("<br><b><u>SITUACION FAMILIAR</u></b>") + kSeparador + familia;
    const QString contacto = a.lineas(kContacto);
    if (!contacto.isEmpty())
        texto += kSeparadorBloque + QStringLiteral("<br><b><u>PERSONA DE CONTACTO</u></b>") + kSeparador +
                 contacto;
    return texto + QStringLiteral("</font></body></html>");
}

} // namespace patients
