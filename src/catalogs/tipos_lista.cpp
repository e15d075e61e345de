#include "catalogs/tipos_lista.h"

#include <array>

namespace catalogs {

namespace {

using G = Grupo;

// A list several codes open, each under the caption its openers give it.
struct Familia {
    const char* tabla;
    const char* columnaNombre;
    Grupo grupo;
    const char* agregar;
    const char* modificar;
};

constexpr Familia kOcupacion{"Lista Ocupacion", "nombre", G::Comun, "Agregar Ocupación",
                             "Modificar Ocupación"};
constexpr Familia kVademecum{"Lista Vademecum", "Droga", G::Medicamento, "Agregar Medicamento",
                             "Modificar Medicamento"};
constexpr Familia kPatologias{"Lista Diagnosticos", "Patologia", G::Diagnostico, "Agregar Patología",
                              "Modificar Patología"};
constexpr Familia kDiagnosticos{"Lista Diagnosticos", "Patologia", G::Diagnostico, "Agregar Diagnóstico",
                                "Modificar Diagnóstico"};
constexpr Familia kMotivos{"Lista Motivos Consulta", "Motivo", G::Motivo, "Agregar Motivo de Consulta",
                           "Modificar Motivo de Consulta"};
constexpr Familia kEstudios{"Lista Estudios", "nombre", G::Estudio, "Agregar Estudio", "Modificar Estudio"};
constexpr Familia kTratamientos{"Lista Tratamientos Complementarios", "nombre", G::Comun,
                                "Agregar Tratamiento y/o Recomendación",
                                "Modificar Tratamiento y/o Recomendación"};

constexpr TipoLista de(const Familia& familia, int codigo, const char* titulo) {
    return {codigo, familia.tabla,   familia.columnaNombre, familia.grupo,
            titulo, familia.agregar, familia.modificar};
}

constexpr std::array<TipoLista, 38> kTipos{{
    {1, "Lista Coberturas", "nombre", G::Cobertura, "Coberturas Médicas", "Agregar Cobertura Médica",
     "Modificar Cobertura Médica"},
    {2, "Lista Tipo de documento", "nombre", G::Comun, "Tipo de Documento de Identidad",
     "Agregar Tipo de Documento de Identidad", "Modificar Tipo de Documento de Identidad"},
    de(kOcupacion, 3, "Ocupación"),
    {4, "Lista Relacion con el paciente", "nombre", G::Comun, "Relación con el Paciente",
     "Agregar Relación con el Paciente", "Modificar Relación con el Paciente"},
    de(kOcupacion, 5, "Ocupación"),
    de(kOcupacion, 6, "Ocupación"),
    {7, "Lista Estado civil", "nombre", G::Comun, "Estado Civil", "Agregar Estado Civil",
     "Modificar Estado Civil"},
    {8, "Lista Etnia", "nombre", G::Comun, "Etnia", "Agregar Etnia", "Modificar Etnia"},
    {9, "Lista Ciudad", "nombre", G::Comun, "Ciudad", "Agregar Ciudad", "Modificar Ciudad"},
    {10, "Lista Provincia", "nombre", G::Comun, "Provincia / Departamento", "Agregar Provincia",
     "Modificar Provincia / Departamento"},
    {11, "Lista Pais", "nombre", G::Comun, "País", "Agregar País", "Modificar País"},
    {12, "Lista Estatus en el pais", "nombre", G::Comun, "Estatus en el país", "Agregar Estatus en el país",
     "Modificar Estatus en el país"},
    {13, "Lista Tabaco", "nombre", G::Comun, "Tabaco", "Agregar Tabaco", "Modificar Tabaco"},
    {14, "Lista Alcohol", "nombre", G::Comun, "Alcohol", "Agregar Alcohol", "Modificar Alcohol"},
    {15, "Lista Drogas", "nombre", G::Comun, "Otras Drogas", "Agregar Otras Drogas",
     "Modificar Otras Drogas"},
    de(kPatologias, 16, "Diagnósticos / Patologías"),
    de(kVademecum, 17, "Vademecum"),
    de(kPatologias, 18, "Patologías"),
    de(kVademecum, 19, "Vademecum"),
    {20, "Lista Enfermedades Ginecologicas", "nombre", G::Comun, "Enfermedades Ginecologicas",
     "Agregar Enfermedad Ginecológica", "Modificar Enfermedad Ginecológica"},
    {21, "Lista Operaciones Ginecologicas", "nombre", G::Comun, "Operaciones Gineco - Obstétricas",
     "Agregar Operación Gineco - Obstétrica", "Modificar Operación Gineco - Obstétrica"},
    de(kMotivos, 22, "Motivos de Consulta"),
    de(kMotivos, 23, ""),
    de(kEstudios, 24, "Estudios"),
    de(kMotivos, 25, "Motivos de Consulta"),
    de(kEstudios, 26, "Estudios"),
    de(kVademecum, 27, "Tratamiento Médico"),
    de(kTratamientos, 28, "Otros Tratamientos y Recomendaciones"),
    de(kDiagnosticos, 29, "Patologías"),
    de(kEstudios, 30, "Estudios"),
    {31, "Lista Resultados PAP", "nombre", G::Comun, "Resultados de PAP", "Agregar Resultado de PAP",
     "Modificar Resultado de PAP"},
    {32, "Lista Vacunas", "Vacuna", G::Vacuna, "Vacunas", "Agregar Vacuna", "Modificar Vacuna"},
    de(kVademecum, 34, "Medicamento"),
    de(kEstudios, 35, "Estudios"),
    {36, "Lista Derivadores", "nombre", G::Comun, "Derivadores de Pacientes",
     "Agregar Derivador de Pacientes", "Modificar Derivador de Pacientes"},
    de(kVademecum, 37, "Vademecum"),
    de(kTratamientos, 38, "Tratamientos Complementarios"),
    de(kDiagnosticos, 39, "Patologías"),
}};

} // namespace

bool dosNivelesPorCodigo(int codigo) {
    return codigo > 15 && codigo != 31 && codigo != 32 && codigo != 36;
}

bool TipoLista::dosNiveles() const {
    return dosNivelesPorCodigo(codigo);
}

Filtro TipoLista::filtro() const {
    switch (grupo) {
    case Grupo::Diagnostico:
        return Filtro::Especialidad;
    case Grupo::Estudio:
    case Grupo::Vacuna:
        return Filtro::Tipo;
    default:
        return Filtro::Ninguno;
    }
}

const char* TipoLista::columnaFiltro() const {
    switch (grupo) {
    case Grupo::Diagnostico:
        return "tipoespecialidad";
    case Grupo::Estudio:
        return "tipo";
    case Grupo::Vacuna:
        return "Tipo";
    default:
        return nullptr;
    }
}

const TipoLista* tipoLista(int codigo) {
    for (const TipoLista& tipo : kTipos)
        if (tipo.codigo == codigo) return &tipo;
    return nullptr;
}

const TipoLista* tipoLista(const QString& codigo) {
    bool numero = false;
    const int valor = codigo.trimmed().toInt(&numero);
    return numero ? tipoLista(valor) : nullptr;
}

QString consultaLista(const TipoLista& tipo, int indiceFiltro) {
    const QString nombre = tipo.nombreColumna();
    QString columnas = QStringLiteral("id,%1,prioridad").arg(nombre);
    if (tipo.dosNiveles()) columnas += QStringLiteral(",nivel");
    if (tipo.grupo == Grupo::Cobertura) columnas += QStringLiteral(",Porcentaje_Cobertura");
    if (tipo.grupo == Grupo::Motivo) columnas += QStringLiteral(",importemotivo,honormotivo");
    if (tipo.grupo == Grupo::Medicamento) columnas += QStringLiteral(",Descripcion");
    QString sql = QStringLiteral("SELECT %1 FROM [%2]").arg(columnas, tipo.nombreTabla());
    if (const char* columna = tipo.columnaFiltro())
        sql += QStringLiteral(" WHERE %1 = %2").arg(QString::fromUtf8(columna)).arg(indiceFiltro);
    sql += tipo.dosNiveles() ? QStringLiteral(" ORDER BY nivel, prioridad DESC, ")
                             : QStringLiteral(" ORDER BY prioridad DESC, ");
    return sql + nombre;
}

} // namespace catalogs
