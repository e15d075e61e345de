#include "patients/pacientes.h"

#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/encabezados.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/usuarios_consultas.h"
#include "core/visores.h"
#include "patients/fichapaciente.h"
#include "patients/fotopaciente.h"
#include "platform/db/registros.h"

#include "platform/controles/lista.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <utility>

namespace patients {

namespace {

// What a control shows, whatever its kind; multi-line boxes give their breaks as CR LF.
CampoFicha leer(const QWidget& control) {
    CampoFicha campo;
    if (const auto* caja = qobject_cast<const QLineEdit*>(&control)) {
        campo.texto = caja->text();
    } else if (const auto* varias = qobject_cast<const QTextEdit*>(&control)) {
        campo.texto = varias->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    } else if (const auto* simple = qobject_cast<const QPlainTextEdit*>(&control)) {
        campo.texto = simple->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    } else if (const auto* etiqueta = qobject_cast<const QLabel*>(&control)) {
        campo.texto = etiqueta->text();
    } else if (const auto* lista = qobject_cast<const QComboBox*>(&control)) {
        campo.posicion = lista->currentIndex();
        campo.texto = lista->currentText();
    } else if (const auto* marca = qobject_cast<const QAbstractButton*>(&control)) {
        campo.marcado = marca->isChecked();
    }
    return campo;
}

ValoresFicha valoresficha(const pacientes& p) {
    const std::pair<const char*, const QWidget*> controles[] = {
        {"HC", p.HC},
        {"numehistoria", p.numehistoria},
        {"ultcon", p.ultcon},
        {"sicober", p.sicober},
        {"nocober", p.nocober},
        {"cobertura", p.cobertura},
        {"nuafiliado", p.nuafiliado},
        {"pagaiva", p.pagaiva},
        {"convenio", p.convenio},
        {"apellido", p.apellido},
        {"apellido2", p.apellido2},
        {"nombres", p.nombres},
        {"fecnac", p.fecnac},
        {"edad", p.edad},
        {"sexo", p.sexo},
        {"identidadgen", p.identidadgen},
        {"orientacionsex", p.orientacionsex},
        {"tipodoc", p.tipodoc},
        {"dni", p.dni},
        {"ocupacion", p.ocupacion},
        {"descriocupacion", p.descriocupacion},
        {"telpar", p.telpar},
        {"telcel", p.telcel},
        {"tellab", p.tellab},
        {"email", p.email},
        {"estadocivil", p.estadocivil},
        {"etnia", p.etnia},
        {"domicilio", p.domicilio},
        {"cp", p.cp},
        {"ciudad", p.ciudad},
        {"provincia", p.provincia},
        {"pais", p.pais},
        {"estatus", p.estatus},
        {"referente", p.referente},
        {"pacienteinactivo", p.pacienteinactivo},
        {"motivoinactividad", p.motivoinactividad},
        {"notas", p.notas},
        {"nompadre", p.nompadre},
        {"fenacpadre", p.fenacpadre},
        {"edadpadre", p.edadpadre},
        {"ocupacionpadre", p.ocupacionpadre},
        {"horashogarpadre", p.horashogarpadre},
        {"nommadre", p.nommadre},
        {"fenacmadre", p.fenacmadre},
        {"edadmadre", p.edadmadre},
        {"ocupacionmadre", p.ocupacionmadre},
        {"horashogarmadre", p.horashogarmadre},
        {"nuhermanos", p.nuhermanos},
        {"edadhermanos", p.edadhermanos},
        {"nuhermanas", p.nuhermanas},
        {"edadhermanas", p.edadhermanas},
        {"detasitufami", p.detasitufami},
        {"ape1contacto", p.ape1contacto},
        {"ape2contacto", p.ape2contacto},
        {"nomcontacto", p.nomcontacto},
        {"relacion", p.relacion},
        {"telparcontacto", p.telparcontacto},
        {"telcelcontacto", p.telcelcontacto},
        {"tellabcontacto", p.tellabcontacto},
    };
    ValoresFicha valores;
    for (const auto& [nombre, control] : controles)
        valores.emplace(QString::fromUtf8(nombre), leer(*control));
    return valores;
}

} // namespace

void pacientes::impri_Click() {
    // A failure while gathering the text, the pictures or the doctor's data leaves that part out.
    const std::int32_t usuario = core::usuarioactivo();
    bool firma = false;
    core::Impresion impresion;
    impresion.diseno = QStringLiteral("rptfichapaci");
    impresion.encabezadoPaciente = true;
    impresion.llenar = [&](platform::db::Registros& rs) {
        QString texto;
        core::sinErrores(
            [&] { texto = armarficha(valoresficha(*this), core::tituloid(), core::ocultatelemail()); });
        rs.asignar(QStringLiteral("nrohc"), HC->text().trimmed().toInt());
        rs.asignar(QStringLiteral("imprihc"), texto);
        rs.asignar(QStringLiteral("imprihc2"), QString());
        rs.asignar(QStringLiteral("imprihc3"), QString());
        core::sinErrores([&] { core::copiarimagen(rs, QStringLiteral("foto"), rutafoto(HC->text())); });
        firma = QFileInfo::exists(core::carpetadatos + QStringLiteral("/Imagenes/firma") +
                                  QString::number(usuario));
        core::sinErrores([&] { core::copiarfirma(rs); });
        core::sinErrores([&] { rs.asignar(QStringLiteral("impri8"), core::nombremedico(usuario)); });
        core::sinErrores([&] { rs.asignar(QStringLiteral("impri9"), core::especialidadmedico(usuario)); });
        core::sinErrores([&] { rs.asignar(QStringLiteral("impri10"), core::matriculamedico(usuario)); });
        core::sinErrores([&] { rs.asignar(QStringLiteral("impri7"), core::dnimedico(usuario)); });
    };
    impresion.ajustar = [&](platform::informes::Informe& informe) {
        if (core::archivoimagen.isEmpty())
            informe.ocultarSeccion(kSeccionFoto);
        else
            informe.mostrarSeccion(kSeccionFoto);
        informe.ocultarSeccion(kSeccionTexto2);
        informe.ocultarSeccion(kSeccionTexto3);
        if (firma)
            informe.mostrarSeccion(kSeccionFirma);
        else
            informe.ocultarSeccion(kSeccionFirma);
    };
    auto informe = core::prepararimpresion(impresion);
    if (!informe) return;
    core::mostrarenvisor(informe, 1, QStringLiteral("Ficha del Paciente"));
}

} // namespace patients
