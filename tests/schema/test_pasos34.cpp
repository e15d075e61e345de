// Jet steps 3 and 4 run after steps 1 and 2: the schema checked against the inventory
// (tables.tsv), the first values of older rows, and the move of the users' weekly schedules.

#include "inventario.h"

namespace {

using namespace inventario;

bool dePasos3y4(const QString& origen) {
    static const std::set<QString> origenes{u"jet3"_s, u"both:jet3"_s, u"jet4"_s, u"both:jet4"_s};
    return origenes.count(origen) > 0;
}

const std::map<QString, TablaEsperada>& inventarioPasos3y4() {
    static const std::map<QString, TablaEsperada> tablas = leerInventario(dePasos3y4);
    return tablas;
}

// Sunday to Saturday, morning and afternoon, opened and closed.
std::vector<QString> ventanas() {
    std::vector<QString> nombres;
    for (const char* dia : {"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"})
        for (const char* ventana : {"MaDesde", "MaHasta", "TaDesde", "TaHasta"})
            nombres.push_back(QString::fromLatin1(dia) + QString::fromLatin1(ventana));
    return nombres;
}

std::vector<QString> duracionesPorDia() {
    return {u"Durtur"_s, u"Durtur2"_s, u"Durtur3"_s, u"Durtur4"_s, u"Durtur5"_s, u"Durtur6"_s, u"Durtur7"_s};
}

// The columns that an older file's `Lista Doctores` and `Config` still carry, none of them kept.
std::vector<QString> viejasDeUsuarios() {
    std::vector<QString> nombres = ventanas();
    nombres.insert(nombres.end(), {u"Durtur"_s, u"Durtur2"_s, u"Durtur3"_s, u"Durtur4"_s, u"Durtur5"_s,
                                   u"Durtur6"_s, u"Durtur7"_s, u"cantidadsobreturnos"_s, u"agendafull"_s,
                                   u"Encabezado"_s, u"margensup"_s, u"margenizq"_s, u"agendarmotivo"_s});
    return nombres;
}
std::vector<QString> viejasDeConfig() {
    std::vector<QString> nombres = viejasDeUsuarios();
    nombres.resize(nombres.size() - 4); // up to agendafull
    return nombres;
}

// A time of day as the old windows store it; each window its own.
Valor hora(std::size_t ventana) {
    return Valor(QDateTime(QDate(1899, 12, 30), QTime(6 + int(ventana) / 2, int(ventana % 2) * 30)));
}

// Monday 15 minutes, Tuesday 20, ... Sunday (Durtur7) 45.
int duracionVieja(std::size_t n) {
    return 15 + 5 * int(n);
}

constexpr int kSobreturnos = 3;

// The slot layouts that older files hold.
struct Disposicion {
    const char* nombre;
    std::vector<QString> duraciones; // old slot-length columns present
    bool conLimite = false;          // `cantidadsobreturnos` present
    bool mayusculas = false;         // old names stored in capitals
};

const Disposicion kUnaDuracion{"single length", {u"Durtur"_s}, false, false};
const Disposicion kPorDia{"per day", duracionesPorDia(), true, false};

class Pasos34 : public CadenaJet {
protected:
    // Steps 1 to `ultimo`, with the connection released as step 5 would.
    void correrPasos(int ultimo) const {
        schema::actualizarbasejet1(cadena());
        if (ultimo >= 2) schema::actualizarbasejet2();
        if (ultimo >= 3) schema::actualizarbasejet3();
        if (ultimo >= 4) schema::actualizarbasejet4();
        if (schema::conexion2.abierta()) schema::conexion2.cerrar();
        schema::catalogo = nullptr;
    }

    // An older file: steps 1 and 2 done, the old schedule columns still in `Lista Doctores`
    // and `Config`, two users (one without any schedule), and one row in each extended table.
    void hacerArchivoAntiguo(const Disposicion& d) {
        correrPasos(2);
        const auto nombre = [&d](const QString& n) { return d.mayusculas ? n.toUpper() : n; };
        db::Conexion cn = abrir();
        for (const QString& tabla : {u"Lista Doctores"_s, u"Config"_s}) {
            for (const QString& v : ventanas())
                cn.catalogo().agregarColumna(tabla, {nombre(v), TipoColumna::Date});
            for (const QString& n : d.duraciones)
                cn.catalogo().agregarColumna(tabla, {nombre(n), TipoColumna::SmallInt});
            if (d.conLimite)
                cn.catalogo().agregarColumna(tabla, {u"cantidadsobreturnos"_s, TipoColumna::SmallInt});
            cn.catalogo().agregarColumna(tabla, {u"agendafull"_s, TipoColumna::SmallInt});
        }
        cn.catalogo().agregarColumna(u"Lista Doctores"_s, {u"Encabezado"_s, TipoColumna::LongVarWChar});
        for (const QString& n : {u"margensup"_s, u"margenizq"_s, u"agendarmotivo"_s})
            cn.catalogo().agregarColumna(u"Lista Doctores"_s, {n, TipoColumna::SmallInt});
        cn.ejecutar(u"INSERT INTO [Lista Doctores] (NomDoc) VALUES ('Con horario')"_s);
        cn.ejecutar(u"INSERT INTO [Lista Doctores] (NomDoc) VALUES ('Sin horario')"_s);
        ponerHorario(cn, u"Lista Doctores"_s, u"NomDoc = 'Con horario'"_s, d);
        ponerHorario(cn, u"Config"_s, u"1 = 1"_s, d);
        cn.cerrar();
        for (const QString& t : {u"Lista Coberturas"_s, u"Pacientes"_s, u"Pacientes Ordenes"_s,
                                 u"Pacientes Pagos"_s, u"Pacientes Sesiones"_s, u"Agenda Turnos"_s,
                                 u"Consulta Exa - Fisico General"_s, u"Consulta - Muscu Ficha Kinesica"_s})
            agregarFila(t);
    }

    static void ponerHorario(db::Conexion& cn, const QString& tabla, const QString& donde,
                             const Disposicion& d) {
        const std::vector<QString> v = ventanas();
        for (std::size_t i = 0; i < v.size(); ++i)
            cn.ejecutar(u"UPDATE [%1] SET %2 = ? WHERE %3"_s.arg(tabla, v[i], donde), {hora(i)});
        for (std::size_t i = 0; i < d.duraciones.size(); ++i)
            cn.ejecutar(u"UPDATE [%1] SET %2 = ? WHERE %3"_s.arg(tabla, d.duraciones[i], donde),
                        {duracionVieja(i)});
        if (d.conLimite)
            cn.ejecutar(u"UPDATE [%1] SET cantidadsobreturnos = ? WHERE %2"_s.arg(tabla, donde),
                        {kSobreturnos});
    }

    // Every old column of the two tables with its values, in column order.
    QStringList horariosViejos() const {
        QStringList lineas;
        db::Conexion cn = abrir();
        for (const QString& tabla : {u"Lista Doctores"_s, u"Config"_s})
            for (const QString& n : viejasDeUsuarios())
                if (columnaDe(cn.catalogo().columnas(tabla), n))
                    for (const Valor& v : valores(cn, tabla, n))
                        lineas << tabla + u'.' + n + u'=' + v.aTexto();
        return lineas;
    }

    void esperarSinColumnasViejas() const {
        for (const QString& n : viejasDeUsuarios())
            EXPECT_EQ(columnaDe(columnas(u"Lista Doctores"_s), n), nullptr) << n.toStdString();
        for (const QString& n : viejasDeConfig())
            EXPECT_EQ(columnaDe(columnas(u"Config"_s), n), nullptr) << n.toStdString();
    }

    qint64 idDe(const QString& usuario) const {
        db::Conexion cn = abrir();
        Registros rs(cn, u"SELECT id FROM [Lista Doctores] WHERE NomDoc = ?"_s, {usuario});
        return rs[u"id"_s].aEntero();
    }
};

// ---------------------------------------------------------------------------------------------

TEST_F(Pasos34, DespuesDeLosPasos1y2DejanLasTablasYColumnasDelInventario) {
    const auto& inventario = inventarioPasos3y4();
    correrPasos(2);
    const std::set<QString> tablasAntes = tablas();
    std::map<QString, std::vector<QString>> columnasAntes;
    for (const auto& [tabla, esperada] : inventario)
        if (!esperada.nueva) columnasAntes[tabla] = nombresDe(columnas(tabla));

    correrPasos(4);
    EXPECT_EQ(schema::pasoanteriorok, 1);
    EXPECT_EQ(schema::esquemacambiado, 1);
    EXPECT_TRUE(dialogos::mostrados().empty());

    std::set<QString> tablasNuevas, tablasNuevasEsperadas;
    for (const QString& t : tablas())
        if (!tablasAntes.count(t)) tablasNuevas.insert(t);
    for (const auto& [tabla, esperada] : inventario)
        if (esperada.nueva) tablasNuevasEsperadas.insert(tabla);
    EXPECT_EQ(tablasNuevas, tablasNuevasEsperadas);

    db::Conexion cn = abrir();
    QStringList errores;
    for (const auto& [tabla, esperada] : inventario) {
        std::vector<DefinicionColumna> agregadas;
        for (const auto& c : cn.catalogo().columnas(tabla))
            if (esperada.nueva || std::find(columnasAntes[tabla].begin(), columnasAntes[tabla].end(),
                                            c.nombre) == columnasAntes[tabla].end())
                agregadas.push_back(c);
        if (agregadas.size() != esperada.columnas.size()) {
            errores << tabla + u": added %1 columns, expected %2"_s.arg(agregadas.size())
                                   .arg(esperada.columnas.size());
            continue;
        }
        for (std::size_t i = 0; i < agregadas.size(); ++i) {
            const ColumnaEsperada& e = esperada.columnas[i];
            const DefinicionColumna* real = esperada.nueva ? &agregadas[i] : columnaDe(agregadas, e.nombre);
            if (real)
                errores << diferencias(tabla, e, *real);
            else
                errores << tabla + u'.' + e.nombre + u": missing"_s;
        }
        // Every index of a new table; on an extended one, those of the added columns.
        const auto esperados = indicesEsperados(esperada);
        std::set<std::tuple<QString, QString, bool>> reales;
        for (const auto& ix : cn.catalogo().indices(tabla))
            if (esperada.nueva || columnaDe(agregadas, ix.columna))
                reales.insert({ix.nombre, ix.columna, ix.unico});
        if (reales != esperados) errores << tabla + u": indexes differ"_s;
        if (esperada.nueva && Registros(cn, u"SELECT * FROM [%1]"_s.arg(tabla)).cantidad() != 0)
            errores << tabla + u": starts with rows"_s;
    }
    cn.cerrar();
    EXPECT_TRUE(errores.isEmpty()) << errores.join(u'\n').toStdString();

    const QStringList antes = volcado();
    correrPasos(4);
    EXPECT_EQ(schema::pasoanteriorok, 1);
    EXPECT_EQ(schema::esquemacambiado, 0);
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(volcado(), antes);
}

// Each row stored before the columns existed reads the first value its column starts with.
TEST_F(Pasos34, LasFilasDeUnArchivoAntiguoRecibenSusPrimerosValores) {
    hacerArchivoAntiguo(kPorDia);
    correrPasos(4);
    ASSERT_EQ(schema::pasoanteriorok, 1);

    struct Caso {
        QString tabla, columna;
        Valor valor;
    };
    const Valor nulo;
    const std::vector<Caso> casos{
        {u"Pacientes Ordenes"_s, u"costo_os"_s, 0},
        {u"Pacientes Ordenes"_s, u"estado"_s, u"A"_s},
        {u"Pacientes Ordenes"_s, u"estado_os"_s, u"A"_s},
        {u"Pacientes Ordenes"_s, u"idpractica"_s, 0},
        {u"Pacientes Ordenes"_s, u"idderivado"_s, 0},
        {u"Pacientes Ordenes"_s, u"fechaderivacion"_s, nulo},
        {u"Pacientes Ordenes"_s, u"idusuariocarga"_s, 0},
        {u"Pacientes Ordenes"_s, u"sesionesreali"_s, 0},
        {u"Pacientes Ordenes"_s, u"cara"_s, nulo},
        {u"Pacientes Ordenes"_s, u"fechaentrega"_s, nulo},
        {u"Pacientes Ordenes"_s, u"nusiniestro"_s, nulo},
        {u"Pacientes Ordenes"_s, u"cerrada"_s, 0},
        {u"Pacientes Ordenes"_s, u"liquidada"_s, 0},
        {u"Pacientes Ordenes"_s, u"honorarioextra"_s, 0},
        {u"Pacientes Ordenes"_s, u"honorariofecha"_s, nulo},
        {u"Pacientes Ordenes"_s, u"idplan"_s, 0},
        {u"Pacientes Pagos"_s, u"quien"_s, u"P"_s},
        {u"Pacientes Pagos"_s, u"libros"_s, 0},
        {u"Lista Coberturas"_s, u"Porcentaje_Cobertura"_s, 0},
        {u"Lista Coberturas"_s, u"plancober"_s, nulo},
        {u"Config"_s, u"sumfpp"_s, 280},
        {u"Config"_s, u"titulomatricula"_s, u"Matrícula"_s},
        {u"Config"_s, u"valoresdefecto"_s, 1},
        {u"Config"_s, u"honorcalcu"_s, 1},
        {u"Config"_s, u"forzarguion"_s, 0},
        {u"Config"_s, u"encabezadoimagen"_s, 0},
        {u"Config"_s, u"versionprograma"_s, nulo},
        {u"Config"_s, u"nomodificarhc"_s, 0},
        {u"Config"_s, u"impresoraticket"_s, nulo},
        {u"Lista Doctores"_s, u"administrador"_s, 0},
        {u"Lista Doctores"_s, u"accesocrearpaciente"_s, -1},
        {u"Lista Doctores"_s, u"accesoparcialpaciente"_s, 0},
        {u"Lista Doctores"_s, u"accesomodificarturno"_s, -1},
        {u"Lista Doctores"_s, u"aplicaraturnos"_s, 0},
        {u"Lista Doctores"_s, u"moduloweb"_s, 0},
        {u"Lista Doctores"_s, u"accesodirecto01"_s, nulo},
        {u"Lista Doctores"_s, u"accesodirecto10"_s, nulo},
        {u"Lista Doctores"_s, u"accesomodificarcaja"_s, -1},
        {u"Lista Doctores"_s, u"bloquearmisconsultas"_s, 0},
        {u"Lista Doctores"_s, u"accesoverotrasagendas"_s, -1},
        {u"Lista Doctores"_s, u"solopredefinido"_s, 0},
        {u"Lista Doctores"_s, u"accesohistoconsul"_s, 0},
        {u"Lista Doctores"_s, u"aplicaracaja"_s, 0},
        {u"Pacientes"_s, u"idcobertura2"_s, -1},
        {u"Pacientes"_s, u"nuafiliado2"_s, nulo},
        {u"Pacientes"_s, u"idplan"_s, 0},
        {u"Pacientes"_s, u"pagaiva"_s, 0},
        {u"Pacientes"_s, u"antecedenteshc"_s, nulo},
        {u"Pacientes Sesiones"_s, u"liquidadas"_s, 0},
        {u"Pacientes Sesiones"_s, u"autorizadafuerafecha"_s, 0},
        {u"Agenda Turnos"_s, u"idcaja"_s, 0},
        {u"Agenda Turnos"_s, u"usuarioasigtur"_s, nulo},
        {u"Consulta Exa - Fisico General"_s, u"sistolica"_s, 0},
        {u"Consulta Exa - Fisico General"_s, u"porcensaturacion"_s, 0},
        {u"Consulta Exa - Fisico General"_s, u"iddoctor"_s, 0},
        {u"Consulta Exa - Fisico General"_s, u"fecha"_s, nulo},
        {u"Consulta - Muscu Ficha Kinesica"_s, u"idmuscu"_s, 0},
        {u"Agenda Turnos Horarios"_s, u"cantidadsobreturnoshora"_s, -1},
        {u"Agenda Turnos Horarios"_s, u"sobreturnoshoraresaltar"_s, 0},
    };
    db::Conexion cn = abrir();
    for (const Caso& caso : casos) {
        const std::vector<Valor> hallados = valores(cn, caso.tabla, caso.columna);
        EXPECT_FALSE(hallados.empty()) << caso.tabla.toStdString();
        for (const Valor& v : hallados)
            EXPECT_TRUE(mismoValor(v, caso.valor))
                << caso.tabla.toStdString() << '.' << caso.columna.toStdString() << " = "
                << v.aTexto().toStdString();
    }
    // The pictures of the printing row: empty bytes, never NULL.
    for (const QString& imagen : {u"imagenenca"_s, u"firmadigital"_s, u"foto2"_s})
        for (const Valor& v : valores(cn, u"Imprimir"_s, imagen))
            EXPECT_TRUE(!v.esNulo() && v.aBytes().isEmpty()) << imagen.toStdString();
}

// One template per user over 1900-2100 with the user's slots; the settings' schedule is dropped.
TEST_F(Pasos34, CadaUsuarioRecibeSuHorarioEnUnaPlantilla) {
    const std::vector<Disposicion> disposiciones{
        kUnaDuracion,
        kPorDia,
        {"per day, names in capitals", duracionesPorDia(), true, true},
    };
    for (const Disposicion& d : disposiciones) {
        SCOPED_TRACE(d.nombre);
        copiarPlantilla();
        hacerArchivoAntiguo(d);
        correrPasos(4);
        ASSERT_EQ(schema::pasoanteriorok, 1);
        esperarSinColumnasViejas();

        const std::map<qint64, bool> usuarios{{idDe(u"Con horario"_s), true},
                                              {idDe(u"Sin horario"_s), false}};
        // durtur1 is Sunday, which the per-day layout keeps in Durtur7; Monday is Durtur.
        const std::vector<std::size_t> deDia = d.duraciones.size() == 7
                                                   ? std::vector<std::size_t>{6, 0, 1, 2, 3, 4, 5}
                                                   : std::vector<std::size_t>(7, 0);
        db::Conexion cn = abrir();
        Registros rs(cn, u"SELECT * FROM [Agenda Turnos Horarios] ORDER BY id"_s);
        ASSERT_EQ(rs.cantidad(), 2);
        for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
            ASSERT_TRUE(usuarios.count(rs[u"iddoctor"_s].aEntero()));
            const bool conHorario = usuarios.at(rs[u"iddoctor"_s].aEntero());
            EXPECT_EQ(rs[u"fechadesde"_s].aFecha(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
            EXPECT_EQ(rs[u"fechahasta"_s].aFecha(), QDateTime(QDate(2100, 12, 31), QTime(0, 0)));
            const std::vector<QString> v = ventanas();
            for (std::size_t i = 0; i < v.size(); ++i)
                EXPECT_TRUE(mismoValor(rs[v[i]], conHorario ? hora(i) : Valor())) << v[i].toStdString();
            for (std::size_t dia = 0; dia < 7; ++dia)
                EXPECT_TRUE(mismoValor(rs[u"durtur%1"_s.arg(dia + 1)],
                                       conHorario ? Valor(duracionVieja(deDia[dia])) : Valor()))
                    << dia + 1;
            const Valor limite = d.conLimite ? (conHorario ? Valor(kSobreturnos) : Valor()) : Valor(-1);
            EXPECT_TRUE(mismoValor(rs[u"cantidadsobreturnos"_s], limite));
        }
    }
}

// A move that fails takes back the whole stage: the schedules stay where they were, nothing is
// removed, and once the cause is gone the next run moves them.
TEST_F(Pasos34, UnaMudanzaFallidaConservaLosHorarios) {
    struct Caso {
        const char* nombre;
        QString rompe, arregla;
    };
    const std::vector<Caso> casos{
        {"a slot length a template cannot hold",
         u"UPDATE [Lista Doctores] SET Durtur2 = 40000 WHERE NomDoc = 'Con horario'"_s,
         u"UPDATE [Lista Doctores] SET Durtur2 = 20"_s},
        {"a per-day layout without Durtur3", u"ALTER TABLE [Lista Doctores] DROP COLUMN Durtur3"_s,
         u"ALTER TABLE [Lista Doctores] ADD COLUMN Durtur3 SMALLINT"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        copiarPlantilla();
        hacerArchivoAntiguo(kPorDia);
        {
            db::Conexion cn = abrir();
            // Room for a value that the template's SMALLINT cannot take.
            cn.catalogo().cambiarTipoColumna(u"Lista Doctores"_s, u"Durtur2"_s, TipoColumna::Integer, 0);
            cn.ejecutar(caso.rompe);
        }
        const QStringList antes = horariosViejos();
        dialogos::olvidarMostrados();

        correrPasos(4);
        EXPECT_EQ(schema::pasoanteriorok, 0);
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
        EXPECT_FALSE(tablas().count(u"Agenda Turnos Horarios"_s));
        EXPECT_EQ(horariosViejos(), antes);

        ejecutar(caso.arregla);
        dialogos::olvidarMostrados();
        correrPasos(4);
        EXPECT_EQ(schema::pasoanteriorok, 1);
        EXPECT_TRUE(dialogos::mostrados().empty());
        esperarSinColumnasViejas();
        db::Conexion cn = abrir();
        EXPECT_EQ(valores(cn, u"Agenda Turnos Horarios"_s, u"iddoctor"_s).size(), 2u);
    }
}

// A file whose templates table exists while old schedules are still in place: the users without a
// template get theirs before the old columns go; a template a user has is left alone.
TEST_F(Pasos34, LosHorariosQueQuedaronSinMoverSeMuevenAntesDeQuitarse) {
    correrPasos(4);
    hacerArchivoAntiguo(kUnaDuracion);
    const qint64 conPlantilla = idDe(u"Sin horario"_s);
    ejecutar(u"INSERT INTO [Agenda Turnos Horarios] (iddoctor, durtur1) VALUES (%1, 30)"_s.arg(conPlantilla));

    correrPasos(4);
    ASSERT_EQ(schema::pasoanteriorok, 1);
    esperarSinColumnasViejas();
    db::Conexion cn = abrir();
    Registros rs(cn, u"SELECT * FROM [Agenda Turnos Horarios] ORDER BY id"_s);
    ASSERT_EQ(rs.cantidad(), 2);
    rs.irA(1);
    EXPECT_EQ(rs[u"iddoctor"_s].aEntero(), conPlantilla);
    EXPECT_EQ(rs[u"durtur1"_s].aEntero(), 30);
    rs.irA(2);
    EXPECT_EQ(rs[u"iddoctor"_s].aEntero(), idDe(u"Con horario"_s));
    EXPECT_EQ(rs[u"durtur1"_s].aEntero(), duracionVieja(0));
}

// A file made from the template has users without old schedule columns: nothing to move.
TEST_F(Pasos34, UsuariosSinColumnasDeHorarioNoTienenNadaQueMover) {
    agregarFila(u"Lista Doctores"_s);
    correrPasos(4);
    EXPECT_EQ(schema::pasoanteriorok, 1);
    EXPECT_TRUE(dialogos::mostrados().empty());
    db::Conexion cn = abrir();
    EXPECT_TRUE(valores(cn, u"Agenda Turnos Horarios"_s, u"id"_s).empty());
}

} // namespace
