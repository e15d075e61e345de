#include "patients/eliminacion.h"

#include "platform/db/conexion.h"
#include "platform/db/registros.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace patients {

namespace {

QString condicion(Alcance alcance, const char* columna) {
    return QStringLiteral("[%1] %2 ?")
        .arg(QString::fromUtf8(columna),
             alcance == Alcance::MenoresQue ? QStringLiteral("<") : QStringLiteral("="));
}

// A stored name names a file of the folder itself: no separators, no step up.
bool nombreSimple(const QString& nombre) {
    return !nombre.isEmpty() && nombre != u'.' && nombre != QStringLiteral("..") && !nombre.contains(u'/') &&
           !nombre.contains(u'\\') && !nombre.contains(u':');
}

bool esFotoDe(const QString& archivo, Alcance alcance, std::int32_t numero) {
    static const QString prefijo = QStringLiteral("Foto");
    if (!archivo.startsWith(prefijo)) return false;
    const QString cifras = archivo.mid(prefijo.size());
    bool esNumero = false;
    const qlonglong n = cifras.toLongLong(&esNumero);
    if (!esNumero || QString::number(n) != cifras) return false;
    return alcance == Alcance::MenoresQue ? n >= 1 && n < numero : n == numero;
}

} // namespace

const std::vector<TablaPaciente>& tablaspaciente() {
    static const std::vector<TablaPaciente> tablas{
        {"Antecedentes Familiares", "NroPaci"},
        {"Antecedentes Generales", "NroPaci"},
        {"Antecedentes Gineco - Obstetricos", "NroPaci"},
        {"Antecedentes Perinatologicos", "NroPaci"},
        {"Antecedentes Perso - Fami - Medicamentos", "NroPaci"},
        {"Antecedentes Perso - Fami - Patologias", "NroPaci"},
        {"Consulta - Cardiopulmonar", "NroPaci"},
        {"Consulta - Digestivo", "NroPaci"},
        {"Consulta - Endocrino", "NroPaci"},
        {"Consulta - Estado General", "NroPaci"},
        {"Consulta - Ginecologico", "NroPaci"},
        {"Consulta - Musculoesqueletico", "NroPaci"},
        {"Consulta - Neurologico", "NroPaci"},
        {"Consulta - ORL", "NroPaci"},
        {"Consulta - Salud Mental", "NroPaci"},
        {"Consulta - Salud Sexual", "NroPaci"},
        {"Consulta - Urinario", "NroPaci"},
        {"Consulta Exa - Abdominal", "NroPaci"},
        {"Consulta Exa - Cardio Vascular", "NroPaci"},
        {"Consulta Exa - Dermatologico", "NroPaci"},
        {"Consulta Exa - Fisico General", "NroPaci"},
        {"Consulta Exa - Genitourinario", "NroPaci"},
        {"Consulta Exa - Ginecologico", "NroPaci"},
        {"Consulta Exa - Mamario", "NroPaci"},
        {"Consulta Exa - Mental", "NroPaci"},
        {"Consulta Exa - Neurologico", "NroPaci"},
        {"Consulta Exa - Oftalmologico", "NroPaci"},
        {"Consulta Exa - ORL", "NroPaci"},
        {"Consulta Exa - Respiratorio", "NroPaci"},
        {"Consulta - Muscu Ficha Kinesica", "NroPaci"},
        {"Consulta - Muscu Medicion Articular", "NroPaci"},
        {"Consulta - Muscu Equilibrio Muscular Extre Sup", "NroPaci"},
        {"Consulta - Muscu Equilibrio Muscular Extre Inf", "NroPaci"},
        {"Consultas", "NroPaci"},
        {"Consultas Items", "NroPaci"},
        {"Pacientes", "NroHC"},
        {"Pacientes Alimentacion", "NroPaci"},
        {"Pacientes Analisis", "NroPaci"},
        {"Pacientes Control Feto", "NroPaci"},
        {"Pacientes Control Materno", "NroPaci"},
        {"Pacientes Controles Antropometricos", "NroPaci"},
        {"Pacientes Embarazos", "NroPaci"},
        {"Pacientes Embarazos Finalizados", "NroPaci"},
        {"Pacientes Enfermedades Ginecologicas", "NroPaci"},
        {"Pacientes Esquema Ginecologico", "NroPaci"},
        {"Pacientes Estudios", "NroPaci"},
        {"Pacientes Lesiones Vulva", "NroPaci"},
        {"Pacientes Operaciones Ginecologicas", "NroPaci"},
        {"Pacientes Pautas", "NroPaci"},
        {"Pacientes Vacunas", "NroPaci"},
        {"Pacientes Ultrasonografia Pelvica", "NroPaci"},
        {"Pacientes Ultrasonografia Primer", "NroPaci"},
        {"Pacientes Ultrasonografia Tercer", "NroPaci"},
        {"Pacientes Biomicroscopia", "NroPaci"},
        {"Pacientes Fondo de Ojo", "NroPaci"},
        {"Pacientes Nervio Optico", "NroPaci"},
        {"Pacientes Cirugias", "NroPaci"},
        {"Pacientes Ordenes", "NroPaci"},
        {"Pacientes Pagos", "NroPaci"},
        {"Pacientes Sesiones", "NroPaci"},
    };
    return tablas;
}

void eliminarpacientes(platform::db::Conexion& conexion, const QString& carpetadatos, Alcance alcance,
                       std::int32_t numero) {
    const std::vector<platform::db::Valor> limite{numero};
    QStringList adjuntos;
    platform::db::enTransaccion(conexion, [&] {
        for (const TablaPaciente& t : tablaspaciente())
            conexion.ejecutar(QStringLiteral("DELETE FROM [%1] WHERE ").arg(QString::fromUtf8(t.tabla)) +
                                  condicion(alcance, t.columna),
                              limite);
        const QString imagenes =
            QStringLiteral("[Pacientes Estudios Imagenes] WHERE ") + condicion(alcance, "NroPaci");
        {
            platform::db::Registros rs(
                conexion,
                QStringLiteral("SELECT archivo,archivo2,archivo3,archivo4,archivo5 FROM ") + imagenes,
                limite);
            for (; !rs.fin(); rs.moverSiguiente()) {
                for (const char* columna : {"archivo", "archivo2", "archivo3", "archivo4", "archivo5"}) {
                    const platform::db::Valor& nombre = rs.valor(columna);
                    if (!nombre.esNulo() && !nombre.aTexto().isEmpty()) adjuntos << nombre.aTexto().trimmed();
                }
            }
        }
        conexion.ejecutar(QStringLiteral("DELETE FROM ") + imagenes, limite);
    });

    const QDir estudios(carpetadatos + QStringLiteral("/Imagenes/Estudios"));
    for (const QString& nombre : adjuntos)
        if (nombreSimple(nombre)) QFile::remove(estudios.filePath(nombre));
    const QDir fotos(carpetadatos + QStringLiteral("/Imagenes/Fotos"));
    for (const QString& archivo : fotos.entryList({QStringLiteral("Foto*")}, QDir::Files))
        if (esFotoDe(archivo, alcance, numero)) QFile::remove(fotos.filePath(archivo));
}

} // namespace patients
