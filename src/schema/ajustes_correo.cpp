#include "schema/ajustes_correo.h"

#include "platform/db/texto_sql.h"

#include <QStringList>

namespace schema {

using namespace Qt::StringLiterals;

namespace {

// Host of a public mail service that takes SSL on port 465.
const QString kServidorCorreoPredeterminado = u"smtp.gmail.com"_s;

} // namespace

const std::vector<AjusteCorreo>& ajustesCorreo() {
    using platform::db::comillas;
    const QString mensajeEmail =
        QStringList{u"RECORDATORIO DE TURNO"_s,
                    QString(),
                    u"Paciente: <paciente>"_s,
                    u"Documento: <dni>"_s,
                    QString(),
                    u"Le informamos que tiene un turno asignado para el día <fecha> a las "
                    u"<hora> horas en la clínica NOMBRE_CLINICA ubicada en calle "
                    u"DIRECCION_CLINICA."_s,
                    QString(),
                    u"Saludamos atentamente,"_s,
                    QString(),
                    u"NOMBRE_CLINICA"_s}
            .join(u"\r\n"_s);
    static const std::vector<AjusteCorreo> ajustes{
        {u"codigoarea"_s, comillas(u"549"_s)},
        {u"mensajerecordatorio"_s,
         comillas(
             u"Le recordamos al paciente <paciente> su turno para el día <fecha> a las <hora> en la clínica "
             u"NOMBRE_CLINICA ubicada en calle DIRECCION_CLINICA."_s)},
        {u"servidoremail"_s, comillas(kServidorCorreoPredeterminado)},
        {u"puertoemail"_s, comillas(u"465"_s)},
        {u"sslemail"_s, u"1"_s},
        {u"autenticaremail"_s, u"1"_s},
        {u"usuarioemail"_s, comillas(QString())},
        {u"passwordemail"_s, comillas(QString())},
        {u"asuntoemail"_s, comillas(u"Aviso de turno"_s)},
        {u"mensajeemail"_s, comillas(mensajeEmail)},
    };
    return ajustes;
}

} // namespace schema
