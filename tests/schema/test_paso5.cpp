// The whole Jet chain against the schema inventory, and what step 5 does on files that lack some
// of its changes: which changes bring the compaction and the notice, the budget links and the
// branch rows.

#include "inventario.h"
#include "schema/jet/etapas_jet.h"

namespace {

using namespace inventario;

bool quitada(const QString& origen) {
    return origen.startsWith(u"dropped"_s);
}
bool deLaCadena(const QString& origen) {
    return origen == u"template"_s || (origen.contains(u"jet"_s) && !quitada(origen));
}
bool dePasoJet(const QString& origen) {
    return deLaCadena(origen) && origen != u"template"_s;
}

const QString kAnulacion =
    u"Se le avisa al paciente <paciente> que su turno del día <fecha> a la hora <hora> con el "
    u"profesional <medico> a sido cancelado por que el médico no podrá atender ese día."_s;

class Paso5 : public CadenaJet {
protected:
    // A copy of the template brought to the current schema by one chain, made once per program.
    void partirDelEsquemaActual() {
        static QTemporaryDir carpeta;
        const QString actual = carpeta.filePath(u"Actual.mdb"_s);
        if (!QFile::exists(actual)) {
            ASSERT_TRUE(correr());
            ASSERT_TRUE(QFile::copy(archivo_, actual));
        }
        QFile::remove(archivo_);
        ASSERT_TRUE(QFile::copy(actual, archivo_));
        QFile::setPermissions(archivo_, QFile::ReadOwner | QFile::WriteOwner);
        dialogos::olvidarMostrados();
    }

    // Tables, columns with their type, width and default, and row counts.
    QStringList esquema() const {
        db::Conexion cn = abrir();
        QStringList lineas;
        for (const auto& t : cn.catalogo().tablas()) {
            for (const auto& c : cn.catalogo().columnas(t.nombre))
                lineas << u"%1.%2 %3 %4 %5"_s.arg(t.nombre, c.nombre)
                              .arg(static_cast<int>(c.tipo))
                              .arg(c.tamano)
                              .arg(c.defecto ? c.defecto->aTexto() : u"-"_s);
            lineas << u"%1: %2 rows"_s.arg(t.nombre).arg(
                Registros(cn, u"SELECT * FROM [%1]"_s.arg(t.nombre)).cantidad());
        }
        lineas.sort();
        return lineas;
    }

    // Runs the chain and checks that compaction and notice come together, or neither.
    void correrEsperandoAviso(bool aviso) const {
        dialogos::olvidarMostrados();
        const QString copiaVieja = dejarCopiaVieja();
        EXPECT_EQ(correr(), aviso);
        EXPECT_EQ(schema::pasoanteriorok, 1);
        EXPECT_EQ(QFile::exists(copiaVieja), !aviso) << "compaction";
        if (aviso)
            esperarSoloAviso();
        else
            EXPECT_TRUE(dialogos::mostrados().empty());
    }

    std::vector<std::pair<int, Valor>> filas(const QString& sql, const QString& columna) const {
        db::Conexion cn = abrir();
        std::vector<std::pair<int, Valor>> resultado;
        Registros rs(cn, sql);
        for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente())
            resultado.emplace_back(rs[u"id"_s].aEntero(), rs[columna]);
        return resultado;
    }
};

QStringList diferenciasDeTablas(const std::map<QString, TablaEsperada>& esperadas,
                                const std::set<QString>& reales) {
    QStringList errores;
    for (const QString& t : reales)
        if (!esperadas.count(t)) errores << t + u": not in the inventory"_s;
    for (const auto& [t, esperada] : esperadas)
        if (!reales.count(t) && !esperada.columnas.empty()) errores << t + u": missing"_s;
    return errores;
}

bool entre(const std::vector<ColumnaEsperada>& columnas, const QString& nombre) {
    return std::any_of(columnas.begin(), columnas.end(), [&](const auto& e) { return e.nombre == nombre; });
}

// The columns' properties are those the steps create them with; the template's own are checked
// with the template.
QStringList diferenciasDeColumnas(db::Conexion& cn, const QString& tabla, const TablaEsperada& esperada,
                                  const std::vector<ColumnaEsperada>& dePasos) {
    QStringList errores;
    const auto reales = cn.catalogo().columnas(tabla);
    for (const auto& real : reales)
        if (!entre(esperada.columnas, real.nombre))
            errores << tabla + u'.' + real.nombre + u": not in the inventory"_s;
    for (const ColumnaEsperada& e : esperada.columnas) {
        const DefinicionColumna* real = columnaDe(reales, e.nombre);
        if (!real)
            errores << tabla + u'.' + e.nombre + u": missing"_s;
        else if (entre(dePasos, e.nombre))
            errores << diferencias(tabla, e, *real);
    }
    return errores;
}

QStringList diferenciasDeIndices(db::Conexion& cn, const QString& tabla, const TablaEsperada& esperada) {
    std::set<std::tuple<QString, QString, bool>> indices;
    for (const auto& ix : cn.catalogo().indices(tabla))
        indices.insert({ix.nombre, ix.columna, ix.unico});
    return indices == indicesEsperados(esperada) ? QStringList() : QStringList{tabla + u": indexes differ"_s};
}

QString carta(const QString& cuerpo) {
    return u"Hola,\r\n\r\n"_s + cuerpo + u"\r\n\r\nSaludos."_s;
}

// Branches 1 and 2 get the headers of the settings row and the budget and report messages, rows
// 1 to 5 their copied reminders and the cancellation text, rows 6 to 10 only their number.
void esperarSucursales(db::Conexion& cn) {
    Registros config(cn, u"SELECT * FROM [Config]"_s);
    config.moverUltimo();
    Registros rs(cn, u"SELECT * FROM [Sucursales] ORDER BY id"_s);
    ASSERT_EQ(rs.cantidad(), 10);
    int id = 0;
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
        SCOPED_TRACE(++id);
        EXPECT_EQ(rs[u"id"_s].aEntero(), id);
        const bool primeras = id <= 2;
        for (const QString& c :
             {u"encabezadoimagen"_s, u"encabezadogeneral"_s, u"encabezadopaciente"_s, u"encabezadoticket"_s})
            EXPECT_TRUE(mismoValor(rs[c], primeras                     ? config[c]
                                          : c == u"encabezadoimagen"_s ? Valor(0)
                                                                       : Valor()))
                << c.toStdString();
        EXPECT_TRUE(mismoValor(rs[u"asuntoemailpresu"_s], primeras ? Valor(u"Presupuesto"_s) : Valor()));
        EXPECT_TRUE(mismoValor(rs[u"mensajepresu"_s],
                               primeras ? Valor(carta(u"Adjuntamos presupuesto solicitado."_s)) : Valor()));
        EXPECT_TRUE(mismoValor(rs[u"asuntoemailinforme"_s], primeras ? Valor(u"Informe"_s) : Valor()));
        EXPECT_TRUE(
            mismoValor(rs[u"mensajeinforme"_s], primeras ? Valor(carta(u"Adjuntamos Informe."_s)) : Valor()));
        const bool nuevas = id > 5;
        EXPECT_TRUE(mismoValor(rs[u"mensajeanular"_s], nuevas ? Valor() : Valor(kAnulacion)));
        EXPECT_EQ(rs[u"nombre"_s].esNulo(), nuevas);
        EXPECT_TRUE(mismoValor(rs[u"asuntoemail2"_s], rs[u"asuntoemail"_s]));
        EXPECT_TRUE(mismoValor(rs[u"mensajeemail2"_s], rs[u"mensajeemail"_s]));
        EXPECT_TRUE(mismoValor(rs[u"mensajerecordatorio2"_s], rs[u"mensajerecordatorio"_s]));
    }
}

// ---------------------------------------------------------------------------------------------

TEST_F(Paso5, LaCadenaDesdeLaPlantillaDejaElEsquemaDelInventarioYLasSucursales) {
    if (schema::etapasPaso3().empty() || schema::etapasPaso4().empty())
        GTEST_SKIP() << "the whole schema waits for steps 3 and 4";
    const auto esperadas = leerInventario(deLaCadena);
    const auto creadasPorPasos = leerInventario(dePasoJet);
    const auto quitadas = leerInventario(quitada);

    ASSERT_TRUE(correr());
    esperarSoloAviso();

    QStringList errores = diferenciasDeTablas(esperadas, tablas());
    db::Conexion cn = abrir();
    for (const auto& [tabla, esperada] : esperadas) {
        if (esperada.columnas.empty() || !cn.catalogo().existeTabla(tabla)) continue;
        const auto it = creadasPorPasos.find(tabla);
        const TablaEsperada dePasos = it == creadasPorPasos.end() ? TablaEsperada() : it->second;
        errores << diferenciasDeColumnas(cn, tabla, esperada, dePasos.columnas);
        if (dePasos.nueva) errores << diferenciasDeIndices(cn, tabla, esperada);
    }
    for (const auto& [tabla, quitada] : quitadas)
        for (const ColumnaEsperada& c : quitada.columnas)
            if (columnaDe(cn.catalogo().columnas(tabla), c.nombre))
                errores << tabla + u'.' + c.nombre + u": dropped, yet present"_s;
    EXPECT_TRUE(errores.isEmpty()) << errores.join(u'\n').toStdString();
    esperarSucursales(cn);
    cn.cerrar();

    const QStringList antes = volcado();
    correrEsperandoAviso(false);
    EXPECT_EQ(schema::esquemacambiado, 0);
    EXPECT_EQ(volcado(), antes);
}

// A file that lost some of step 5's changes gets them back; the compaction and the notice follow
// only when one of them is a change that marks the schema as changed.
TEST_F(Paso5, SoloLosCambiosQueMarcanElEsquemaTraenCompactacionYAviso) {
    using Quitar = std::function<void(db::Conexion&)>;
    const auto columna = [](const QString& tabla, const QString& nombre) -> Quitar {
        return [=](db::Conexion& cn) { cn.catalogo().eliminarColumna(tabla, nombre); };
    };
    const auto tabla = [](const QString& nombre) -> Quitar {
        return [=](db::Conexion& cn) { cn.catalogo().eliminarTabla(nombre); };
    };
    const auto texto = [](const QString& t, const QString& nombre, int ancho) -> Quitar {
        return [=](db::Conexion& cn) {
            cn.catalogo().cambiarTipoColumna(t, nombre, TipoColumna::VarWChar, ancho);
        };
    };
    struct Caso {
        const char* nombre;
        std::vector<Quitar> quitar;
        bool aviso;
    };
    const std::vector<Caso> casos{
        {"only changes that leave the flag",
         {columna(u"Caja"_s, u"turnocaja"_s), columna(u"Caja"_s, u"modopago2"_s),
          texto(u"Caja"_s, u"codigopago"_s, 10), columna(u"Pacientes"_s, u"identidadgen"_s),
          tabla(u"CamasGastos"_s), columna(u"Pacientes Presupuestos General"_s, u"email"_s),
          columna(u"Lista Doctores"_s, u"superusuario"_s), columna(u"Pacientes Pagos"_s, u"numerofactura"_s),
          columna(u"Agenda Turnos"_s, u"confirmado"_s), columna(u"Sucursales"_s, u"mensajeanular"_s),
          tabla(u"Rezozozadu"_s), columna(u"Pacientes Control Materno"_s, u"temperatura"_s),
          columna(u"Consultas"_s, u"idordenconsulta"_s), texto(u"Lista Doctores"_s, u"consultorio"_s, 20)},
         false},
        {"a cash-box column", {columna(u"Caja"_s, u"modopago"_s)}, true},
        {"a table", {tabla(u"ExceptoConsultas"_s)}, true},
        {"a short text to long text", {texto(u"Pacientes Control Feto"_s, u"Observaciones"_s, 250)}, true},
        {"a narrow password column", {texto(u"Lista Doctores"_s, u"claveusuario"_s, 30)}, true},
        {"a branch column", {columna(u"Sucursales"_s, u"tituloweb"_s)}, true},
        {"a budget header column", {columna(u"Pacientes Presupuestos General"_s, u"apellido"_s)}, true},
    };
    partirDelEsquemaActual();
    const QStringList actual = esquema();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        {
            db::Conexion cn = abrir();
            for (const Quitar& q : caso.quitar)
                q(cn);
        }
        correrEsperandoAviso(caso.aviso);
        EXPECT_EQ(esquema(), actual);
    }
}

// Each stored item takes the id of the last header of its patient; a header without a patient is
// skipped instead of failing the step at every start.
TEST_F(Paso5, ElEnlaceDePresupuestosSaltaLasCabecerasSinPaciente) {
    partirDelEsquemaActual();
    {
        db::Conexion cn = abrir();
        cn.catalogo().eliminarColumna(u"Pacientes Presupuestos"_s, u"idpresupuesto"_s);
        for (const char* nroPaci : {"5", "5", "7", "NULL", "9"})
            cn.ejecutar(u"INSERT INTO [Pacientes Presupuestos General] (NroPaci) VALUES (%1)"_s.arg(nroPaci));
        cn.ejecutar(u"DELETE FROM [Pacientes Presupuestos General] WHERE NroPaci = 9"_s);
        for (int nroPaci : {5, 7, 5, 9, 0})
            cn.ejecutar(u"INSERT INTO [Pacientes Presupuestos] (NroPaci) VALUES (%1)"_s.arg(nroPaci));
        cn.ejecutar(u"INSERT INTO [Pacientes Presupuestos] (NroPaci) VALUES (NULL)"_s);
    }
    correrEsperandoAviso(true);

    const std::vector<std::pair<int, Valor>> esperado{{1, Valor(2)}, {2, Valor(3)}, {3, Valor(2)},
                                                      {4, Valor()},  {5, Valor()},  {6, Valor()}};
    const auto enlaces = filas(u"SELECT * FROM [Pacientes Presupuestos] ORDER BY id"_s, u"idpresupuesto"_s);
    ASSERT_EQ(enlaces.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(enlaces[i].first, esperado[i].first);
        EXPECT_TRUE(mismoValor(enlaces[i].second, esperado[i].second)) << "item " << enlaces[i].first;
    }
}

// Rows 6 to 10 come only to a table of exactly five rows, each with only its number; the ids the
// rows hold are not looked at.
TEST_F(Paso5, LasSucursalesCrecenADiezSoloDesdeCinco) {
    struct Caso {
        int filas;
        std::vector<int> ids;
    };
    const std::vector<Caso> casos{
        {6, {1, 2, 3, 4, 5, 6}},
        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {4, {1, 2, 3, 4}},
    };
    partirDelEsquemaActual();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.filas);
        ejecutar(u"DELETE FROM [Sucursales] WHERE id > %1"_s.arg(caso.filas));
        correrEsperandoAviso(caso.filas == 5);
        std::vector<int> ids;
        for (const auto& [id, nombre] : filas(u"SELECT * FROM [Sucursales] ORDER BY id"_s, u"nombre"_s)) {
            ids.push_back(id);
            EXPECT_EQ(nombre.esNulo(), id > 5) << id; // the rows step 2 made have an empty name
        }
        EXPECT_EQ(ids, caso.ids);
    }
}

} // namespace
