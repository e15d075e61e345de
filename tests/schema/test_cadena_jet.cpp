// The Jet upgrade chain run on copies of the empty template and on older or half-upgraded files,
// checked against the schema inventory (tables.tsv), not against the chain's own declarations.

#include "inventario.h"

namespace {

using namespace inventario;

const QString kFinDelFallo =
    u"\r\rATENCIÓN: La base de datos del programa es de una versión anterior del programa, "
    u"se intentó Actualizarla pero se produjo un error. Verifique que la Base de Datos no "
    u"esté siendo accedida por otro usuario."_s;

bool dePasos1y2(const QString& origen) {
    static const std::set<QString> origenes{u"jet1"_s, u"both:jet1"_s, u"jet2"_s, u"both:jet2"_s};
    return origenes.count(origen) > 0;
}

const std::map<QString, TablaEsperada>& inventarioPasos1y2() {
    static const std::map<QString, TablaEsperada> tablas = leerInventario(dePasos1y2);
    return tablas;
}

void esperarFallo() {
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const dialogos::Mostrado& fallo = dialogos::mostrados().front();
    static const QRegularExpression inicio(u"^Error -?\\d+ - \\S"_s);
    EXPECT_TRUE(inicio.match(fallo.texto).hasMatch()) << fallo.texto.toStdString();
    EXPECT_TRUE(fallo.texto.endsWith(kFinDelFallo)) << fallo.texto.toStdString();
    EXPECT_EQ(fallo.titulo, QApplication::applicationDisplayName()); // no title of its own
    EXPECT_EQ(fallo.icono, dialogos::Icono::Critico);
    EXPECT_EQ(fallo.botones, dialogos::Botones::Aceptar);
    EXPECT_EQ(schema::pasoanteriorok, 0);
    EXPECT_FALSE(schema::conexion2.abierta());
    EXPECT_EQ(schema::catalogo, nullptr);
}

// ---------------------------------------------------------------------------------------------

TEST_F(CadenaJet, DesdeLaPlantillaDejaLasTablasColumnasYPrimerosValoresDelInventario) {
    const auto& inventario = inventarioPasos1y2();
    const std::set<QString> tablasAntes = tablas();
    std::map<QString, std::vector<QString>> columnasAntes;
    for (const auto& [tabla, esperada] : inventario) {
        if (esperada.nueva) continue;
        columnasAntes[tabla] = nombresDe(columnas(tabla));
        db::Conexion cn = abrir();
        const bool vacia = Registros(cn, u"SELECT * FROM [%1]"_s.arg(tabla)).cantidad() == 0;
        cn.cerrar();
        if (vacia) agregarFila(tabla); // so that first values have rows to land in
    }
    const QString copiaVieja = dejarCopiaVieja();

    ASSERT_TRUE(correr());
    esperarSoloAviso();
    EXPECT_EQ(schema::pasoanteriorok, 1);
    EXPECT_FALSE(schema::conexion2.abierta());
    EXPECT_FALSE(QFile::exists(copiaVieja)) << "the changed file was not compacted";

    std::set<QString> tablasNuevas;
    for (const QString& t : tablas())
        if (!tablasAntes.count(t)) tablasNuevas.insert(t);
    std::set<QString> tablasNuevasEsperadas;
    for (const auto& [tabla, esperada] : inventario)
        if (esperada.nueva) tablasNuevasEsperadas.insert(tabla);
    // Later steps create tables of their own.
    EXPECT_TRUE(std::includes(tablasNuevas.begin(), tablasNuevas.end(), tablasNuevasEsperadas.begin(),
                              tablasNuevasEsperadas.end()));

    db::Conexion cn = abrir();
    QStringList errores;
    for (const auto& [tabla, esperada] : inventario) {
        const auto reales = cn.catalogo().columnas(tabla);
        std::vector<DefinicionColumna> agregadas;
        for (const auto& c : reales)
            if (esperada.nueva || std::find(columnasAntes[tabla].begin(), columnasAntes[tabla].end(),
                                            c.nombre) == columnasAntes[tabla].end())
                agregadas.push_back(c);
        if (agregadas.size() < esperada.columnas.size()) { // later steps add columns of their own
            errores << tabla + u": added %1 columns, expected %2"_s.arg(agregadas.size())
                                   .arg(esperada.columnas.size());
            continue;
        }
        // A new table keeps the order of creation; the inventory lists some added columns out of it.
        for (std::size_t i = 0; i < esperada.columnas.size(); ++i) {
            const ColumnaEsperada& e = esperada.columnas[i];
            const DefinicionColumna* real = esperada.nueva ? &agregadas[i] : columnaDe(agregadas, e.nombre);
            if (real)
                errores << diferencias(tabla, e, *real);
            else
                errores << tabla + u'.' + e.nombre + u": missing"_s;
        }
        if (esperada.nueva) {
            std::set<std::tuple<QString, QString, bool>> indices;
            for (const auto& ix : cn.catalogo().indices(tabla))
                if (std::any_of(esperada.columnas.begin(), esperada.columnas.end(),
                                [&ix](const ColumnaEsperada& c) { return c.nombre == ix.columna; }))
                    indices.insert(
                        {ix.nombre, ix.columna, ix.unico}); // later steps index columns of their own
            if (indices != indicesEsperados(esperada)) errores << tabla + u": indexes differ"_s;
            continue;
        }
        for (const ColumnaEsperada& c : esperada.columnas) {
            const std::optional<Valor> primero = primerValorEsperado(c.inicial);
            if (!primero) continue;
            for (const Valor& v : valores(cn, tabla, c.nombre))
                if (!mismoValor(v, *primero))
                    errores << tabla + u'.' + c.nombre + u": first value \"%1\""_s.arg(v.aTexto());
        }
    }
    EXPECT_TRUE(errores.isEmpty()) << errores.join(u'\n').toStdString();
}

TEST_F(CadenaJet, LasTablasNuevasEmpiezanConSusFilas) {
    ASSERT_TRUE(correr());
    db::Conexion cn = abrir();

    // Later steps add columns of their own.
    const auto& creadas = inventarioPasos1y2().at(u"Plantillas Consulta"_s).columnas;
    const auto deLaEtapa = [&creadas](const QString& campo) {
        return std::any_of(creadas.begin(), creadas.end(), [&](const auto& c) { return c.nombre == campo; });
    };
    Registros plantillas(cn, u"SELECT * FROM [Plantillas Consulta]"_s);
    ASSERT_EQ(plantillas.cantidad(), 1);
    plantillas.moverPrimero();
    for (int i = 0; i < plantillas.cantidadCampos(); ++i) {
        const QString campo = plantillas.nombreCampo(i);
        const Valor v = plantillas.valor(campo);
        if (!deLaEtapa(campo)) continue;
        if (campo == u"revi-estadogeneral"_s)
            EXPECT_TRUE(!v.esNulo() && v.aTexto().isEmpty()) << "the empty text, not Null";
        else
            EXPECT_TRUE(v.esNulo()) << campo.toStdString();
    }

    // The template's Config has no mail settings: the branches start with the default texts.
    Registros sucursales(cn, u"SELECT * FROM [Sucursales] WHERE id <= 5 ORDER BY id"_s);
    ASSERT_EQ(sucursales.cantidad(), 5);
    const QString mensajeEmail =
        QStringList{u"RECORDATORIO DE TURNO"_s,
                    {},
                    u"Paciente: <paciente>"_s,
                    u"Documento: <dni>"_s,
                    {},
                    u"Le informamos que tiene un turno asignado para el día <fecha> a las <hora> horas en la "
                    u"clínica NOMBRE_CLINICA ubicada en calle DIRECCION_CLINICA."_s,
                    {},
                    u"Saludamos atentamente,"_s,
                    {},
                    u"NOMBRE_CLINICA"_s}
            .join(u"\r\n"_s);
    for (int id = 1; id <= 5; ++id) {
        sucursales.irA(id);
        EXPECT_EQ(sucursales["id"].aEntero(), id);
        EXPECT_EQ(sucursales["nombre"].aTexto(), u""_s);
        EXPECT_EQ(sucursales["codigoarea"].aTexto(), u"549"_s);
        EXPECT_EQ(
            sucursales["mensajerecordatorio"].aTexto(),
            u"Le recordamos al paciente <paciente> su turno para el día <fecha> a las <hora> en la clínica "
            u"NOMBRE_CLINICA ubicada en calle DIRECCION_CLINICA."_s);
        EXPECT_FALSE(sucursales["servidoremail"].aTexto().isEmpty());
        EXPECT_EQ(sucursales["puertoemail"].aTexto(), u"465"_s);
        EXPECT_EQ(sucursales["sslemail"].aEntero(), 1);
        EXPECT_EQ(sucursales["autenticaremail"].aEntero(), 1);
        EXPECT_EQ(sucursales["usuarioemail"].aTexto(), u""_s);
        EXPECT_EQ(sucursales["passwordemail"].aTexto(), u""_s);
        EXPECT_EQ(sucursales["asuntoemail"].aTexto(), u"Aviso de turno"_s);
        EXPECT_EQ(sucursales["mensajeemail"].aTexto(), mensajeEmail);
    }
}

TEST_F(CadenaJet, UnaSegundaCorridaNoCambiaNiCompactaNiMuestraNada) {
    agregarFila(u"Lista Doctores"_s);
    ASSERT_TRUE(correr());
    dialogos::olvidarMostrados();
    const QStringList antes = volcado();
    const QString copiaVieja = dejarCopiaVieja();

    EXPECT_FALSE(correr());
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(schema::esquemacambiado, 0);
    EXPECT_EQ(schema::pasoanteriorok, 1);
    EXPECT_FALSE(schema::conexion2.abierta());
    EXPECT_TRUE(QFile::exists(copiaVieja)) << "compacted although nothing changed";
    EXPECT_EQ(volcado(), antes);
}

// A column lost from an upgraded file comes back with its first value in every row, values the
// user stored in its neighbours stay, and the notice follows.
TEST_F(CadenaJet, UnaColumnaFaltanteVuelveConSuPrimerValor) {
    struct Caso {
        QString tabla, columna, vecina;
        Valor primerValor;
    };
    const std::vector<Caso> casos{
        {u"Certificados"_s, u"margensup"_s, u"margenizq"_s, Valor(20)},
        {u"Config"_s, u"hacerbackupautomatico"_s, u"fondoaplicacion"_s, Valor(1)},
        {u"Lista Doctores"_s, u"cie10"_s, u"tipo"_s, Valor(-1)},
        {u"Agenda Turnos"_s, u"idorden"_s, u"numesesion"_s, Valor(0)},
        {u"Pacientes Embarazos Finalizados"_s, u"parto"_s, u"gesta"_s, Valor(0)},
    };
    for (const Caso& c : casos)
        if (c.tabla != u"Config"_s) agregarFila(c.tabla);
    agregarFila(u"Certificados"_s); // a pass over more than one position
    ASSERT_TRUE(correr());

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.columna.toStdString());
        ejecutar(u"UPDATE [%1] SET %2 = 3"_s.arg(caso.tabla, caso.vecina));
        ejecutar(u"ALTER TABLE [%1] DROP COLUMN %2"_s.arg(caso.tabla, caso.columna));
        dialogos::olvidarMostrados();

        EXPECT_TRUE(correr());
        esperarSoloAviso();
        db::Conexion cn = abrir();
        for (const Valor& v : valores(cn, caso.tabla, caso.columna))
            EXPECT_TRUE(mismoValor(v, caso.primerValor));
        for (const Valor& v : valores(cn, caso.tabla, caso.vecina))
            EXPECT_EQ(v.aEntero(), 3);
    }
}

TEST_F(CadenaJet, NombresQueSoloDifierenEnMayusculasCuentanComoPresentes) {
    {
        db::Conexion cn = abrir();
        db::DefinicionTabla propia{u"PACIENTES BIOMICROSCOPIA"_s, {{u"propia"_s, TipoColumna::Integer}}, {}};
        cn.catalogo().crearTabla(propia);
        cn.catalogo().agregarColumna(u"Pacientes"_s, {u"REFERENTE"_s, TipoColumna::VarWChar, 100});
        cn.ejecutar(u"INSERT INTO [Pacientes] (NroHC, REFERENTE) VALUES (1, 'de antes')"_s);
    }
    ASSERT_TRUE(correr());
    esperarSoloAviso();

    EXPECT_EQ(nombresDe(columnas(u"Pacientes Biomicroscopia"_s)), std::vector<QString>{u"propia"_s});
    const auto pacientes = columnas(u"Pacientes"_s);
    EXPECT_EQ(std::count_if(pacientes.begin(), pacientes.end(),
                            [](const auto& c) { return c.nombre.toLower() == u"referente"_s; }),
              1);
    db::Conexion cn = abrir();
    EXPECT_EQ(valores(cn, u"Pacientes"_s, u"referente"_s).front().aTexto(), u"de antes"_s);
}

// A conflicting column makes the settings stage fail half-way: none of that stage stays, earlier
// stages do, no later step runs, and once the conflict is gone the next run completes everything.
TEST_F(CadenaJet, UnFalloAMitadDeEtapaLaDeshaceYDetieneLaCadena) {
    {
        db::Conexion cn = abrir();
        cn.catalogo().cambiarTipoColumna(u"Config"_s, u"Tel"_s, TipoColumna::VarWChar, 15);
        cn.catalogo().agregarColumna(u"Config"_s, {u"TelSinUso"_s, TipoColumna::VarWChar, 15});
    }
    EXPECT_FALSE(correr());
    esperarFallo();

    EXPECT_EQ(columnaDe(columnas(u"Config"_s), u"tipoespecialidadactiva"_s), nullptr);
    EXPECT_EQ(columnaDe(columnas(u"Consulta Exa - Fisico General"_s), u"peso"_s), nullptr);
    EXPECT_EQ(columnaDe(columnas(u"Lista Doctores"_s), u"cie10"_s), nullptr);
    EXPECT_NE(columnaDe(columnas(u"Consulta - Muscu Ficha Kinesica"_s), u"mediprescri"_s), nullptr);
    EXPECT_TRUE(tablas().count(u"Consulta - Muscu Medicion Articular"_s));
    EXPECT_FALSE(tablas().count(u"Agenda Turnos No Se Atiende"_s));
    EXPECT_FALSE(tablas().count(u"Pacientes Ultrasonografia Primer"_s));

    ejecutar(u"ALTER TABLE [Config] DROP COLUMN TelSinUso"_s);
    dialogos::olvidarMostrados();
    EXPECT_TRUE(correr());
    esperarSoloAviso();
    EXPECT_NE(columnaDe(columnas(u"Config"_s), u"tipoespecialidadactiva"_s), nullptr);
    EXPECT_EQ(columnaDe(columnas(u"Config"_s), u"Tel"_s)->tamano, 20);
    EXPECT_TRUE(tablas().count(u"Sucursales"_s));
}

TEST_F(CadenaJet, UnArchivoQueNoSeAbreSoloMuestraElFallo) {
    const auto otra = db::ParametrosConexion::jet(carpeta_.filePath(u"NoExiste.mdb"_s), u"x"_s);
    EXPECT_FALSE(schema::actualizarBaseJet(otra));
    esperarFallo();
    EXPECT_FALSE(QFile::exists(carpeta_.filePath(u"NoExiste.mdb"_s)));
}

// ---------------------------------------------------------------------------------------------
// Telephone and identity-document widenings.

class Ensanche : public CadenaJet {
protected:
    // An older file: Tel 15 wide, DNI 10 wide, both holding data.
    void hacerArchivoAntiguo() const {
        db::Conexion cn = abrir();
        cn.catalogo().cambiarTipoColumna(u"Config"_s, u"Tel"_s, TipoColumna::VarWChar, 15);
        cn.catalogo().cambiarTipoColumna(u"Pacientes"_s, u"DNI"_s, TipoColumna::VarWChar, 10);
        cn.ejecutar(u"UPDATE [Config] SET Tel = '011-4555-1234'"_s);
        cn.ejecutar(u"INSERT INTO [Pacientes] (NroHC, DNI) VALUES (1, '12345678')"_s);
        cn.ejecutar(u"INSERT INTO [Pacientes] (NroHC, DNI) VALUES (2, '')"_s);
        cn.ejecutar(u"INSERT INTO [Pacientes] (NroHC) VALUES (3)"_s);
    }

    void esperarEnsanchados() const {
        const auto config = columnas(u"Config"_s);
        ASSERT_NE(columnaDe(config, u"Tel"_s), nullptr);
        EXPECT_EQ(columnaDe(config, u"Tel"_s)->tamano, 20);
        ASSERT_NE(columnaDe(config, u"TelSinUso"_s), nullptr);
        EXPECT_EQ(columnaDe(config, u"Teltempo"_s), nullptr);
        const auto pacientes = columnas(u"Pacientes"_s);
        ASSERT_NE(columnaDe(pacientes, u"DNI"_s), nullptr);
        EXPECT_EQ(columnaDe(pacientes, u"DNI"_s)->tamano, 15);
        EXPECT_EQ(columnaDe(pacientes, u"DNI"_s)->tipo, TipoColumna::VarWChar);
        EXPECT_NE(columnaDe(pacientes, u"DNISinUso"_s), nullptr);
        EXPECT_EQ(columnaDe(pacientes, u"DNItempo"_s), nullptr);

        db::Conexion cn = abrir();
        EXPECT_EQ(valores(cn, u"Config"_s, u"Tel"_s).back().aTexto(), u"011-4555-1234"_s);
        Registros rs(cn, u"SELECT NroHC, DNI FROM [Pacientes] ORDER BY NroHC"_s);
        ASSERT_EQ(rs.cantidad(), 3);
        rs.irA(1);
        EXPECT_EQ(rs["DNI"].aTexto(), u"12345678"_s);
        rs.irA(2);
        EXPECT_TRUE(!rs["DNI"].esNulo() && rs["DNI"].aTexto().isEmpty());
        rs.irA(3);
        EXPECT_TRUE(rs["DNI"].esNulo());
    }
};

TEST_F(Ensanche, UnArchivoAntiguoQuedaConTelYDniAnchosYSusDatos) {
    hacerArchivoAntiguo();
    ASSERT_TRUE(correr());
    esperarSoloAviso();
    esperarEnsanchados();
    const std::vector<QString> pacientes = nombresDe(columnas(u"Pacientes"_s));
    EXPECT_GT(std::find(pacientes.begin(), pacientes.end(), u"DNI"_s) - pacientes.begin(),
              std::find(pacientes.begin(), pacientes.end(), u"DNISinUso"_s) - pacientes.begin());
    EXPECT_EQ(columnaDe(columnas(u"Pacientes"_s), u"DNISinUso"_s)->tamano, 10);

    // The old columns beside full-width ones are the finished state.
    dialogos::olvidarMostrados();
    EXPECT_FALSE(correr());
    EXPECT_TRUE(dialogos::mostrados().empty());
    esperarEnsanchados();
}

// Files left by a run that stopped in the middle of a widening.
TEST_F(Ensanche, UnEnsancheInterrumpidoSeCompleta) {
    hacerArchivoAntiguo();
    {
        db::Conexion cn = abrir();
        // Telephone: stopped right after the new column was added, before the copy.
        cn.catalogo().agregarColumna(u"Config"_s, {u"Teltempo"_s, TipoColumna::VarWChar, 20});
        // Document: copied and the old column renamed, the new one not yet.
        cn.catalogo().agregarColumna(u"Pacientes"_s, {u"DNItempo"_s, TipoColumna::VarWChar, 15});
        cn.ejecutar(u"UPDATE [Pacientes] SET DNItempo = DNI"_s);
        cn.catalogo().renombrarColumna(u"Pacientes"_s, u"DNI"_s, u"DNISinUso"_s);
    }
    ASSERT_TRUE(correr());
    esperarSoloAviso();
    esperarEnsanchados();
}

// ---------------------------------------------------------------------------------------------
// The mail settings of `Config` move to the branch rows.

class MudanzaCorreo : public CadenaJet {
protected:
    struct Ajuste {
        QString columna;
        db::DefinicionColumna definicion;
        Valor valor;
    };

    static std::vector<Ajuste> ajustes() {
        const auto t = [](const QString& n, int ancho) {
            return db::DefinicionColumna{n, TipoColumna::VarWChar, ancho};
        };
        const auto m = [](const QString& n) { return db::DefinicionColumna{n, TipoColumna::LongVarWChar}; };
        const auto s = [](const QString& n) { return db::DefinicionColumna{n, TipoColumna::SmallInt}; };
        return {
            {u"codigoarea"_s, t(u"codigoarea"_s, 7), Valor(u"5411"_s)},
            {u"mensajerecordatorio"_s, m(u"mensajerecordatorio"_s), Valor(u"Hola <paciente>, 'turno'"_s)},
            {u"servidoremail"_s, t(u"servidoremail"_s, 100), Valor(u"correo.example.org"_s)},
            {u"puertoemail"_s, t(u"puertoemail"_s, 5), Valor(u"587"_s)},
            {u"sslemail"_s, s(u"sslemail"_s), Valor(0)},
            {u"autenticaremail"_s, s(u"autenticaremail"_s), Valor(0)},
            {u"usuarioemail"_s, t(u"usuarioemail"_s, 100), Valor(u"turnos@example.org"_s)},
            {u"passwordemail"_s, t(u"passwordemail"_s, 100), Valor(u"clave%_#["_s)},
            {u"asuntoemail"_s, t(u"asuntoemail"_s, 100), Valor(u"Su turno"_s)},
            {u"mensajeemail"_s, m(u"mensajeemail"_s), Valor(u"Línea 1\r\nLínea 2"_s)},
        };
    }

    void ponerEnConfig(const std::vector<Ajuste>& elegidos) const {
        db::Conexion cn = abrir();
        for (const Ajuste& a : elegidos)
            cn.catalogo().agregarColumna(u"Config"_s, a.definicion);
        for (const Ajuste& a : elegidos)
            cn.ejecutar(u"UPDATE [Config] SET %1 = ?"_s.arg(a.columna), {a.valor});
    }

    void esperarSinAjustesEnConfig() const {
        for (const Ajuste& a : ajustes())
            EXPECT_EQ(columnaDe(columnas(u"Config"_s), a.columna), nullptr) << a.columna.toStdString();
    }
};

TEST_F(MudanzaCorreo, CadaSucursalRecibeLosAjustesQueConfigTenia) {
    struct Caso {
        const char* nombre;
        std::vector<QString> enConfig;
    };
    const std::vector<Caso> casos{
        {"all ten", {}},
        // Without codigoarea: the settings still held are kept, the others take the defaults.
        {"some", {u"mensajeemail"_s, u"usuarioemail"_s}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        copiarPlantilla();
        std::vector<Ajuste> elegidos;
        for (const Ajuste& a : ajustes())
            if (caso.enConfig.empty() || std::count(caso.enConfig.begin(), caso.enConfig.end(), a.columna))
                elegidos.push_back(a);
        ponerEnConfig(elegidos);

        ASSERT_TRUE(correr());
        db::Conexion cn = abrir();
        Registros rs(cn, u"SELECT * FROM [Sucursales] WHERE id <= 5 ORDER BY id"_s);
        ASSERT_EQ(rs.cantidad(), 5);
        for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
            EXPECT_EQ(rs["nombre"].aTexto(), u""_s);
            for (const Ajuste& a : elegidos)
                EXPECT_TRUE(mismoValor(rs[a.columna], a.valor)) << a.columna.toStdString();
            if (elegidos.size() < 10) {
                EXPECT_EQ(rs["codigoarea"].aTexto(), u"549"_s);
            }
        }
        cn.cerrar();
        esperarSinAjustesEnConfig();
    }
}

// A branches table that an interrupted run left without rows gets them before the settings go.
TEST_F(MudanzaCorreo, UnaTablaDeSucursalesVaciaSeLlenaAntesDeQuitarLosAjustes) {
    ponerEnConfig(ajustes());
    {
        db::Conexion cn = abrir();
        cn.catalogo().crearTabla({u"Sucursales"_s,
                                  {{u"id"_s, TipoColumna::SmallInt},
                                   {u"nombre"_s, TipoColumna::VarWChar, 30},
                                   {u"codigoarea"_s, TipoColumna::VarWChar, 7},
                                   {u"mensajerecordatorio"_s, TipoColumna::LongVarWChar},
                                   {u"servidoremail"_s, TipoColumna::VarWChar, 100},
                                   {u"puertoemail"_s, TipoColumna::VarWChar, 5},
                                   {u"sslemail"_s, TipoColumna::SmallInt},
                                   {u"autenticaremail"_s, TipoColumna::SmallInt},
                                   {u"usuarioemail"_s, TipoColumna::VarWChar, 100},
                                   {u"passwordemail"_s, TipoColumna::VarWChar, 100},
                                   {u"asuntoemail"_s, TipoColumna::VarWChar, 100},
                                   {u"mensajeemail"_s, TipoColumna::LongVarWChar}},
                                  {}});
    }
    ASSERT_TRUE(correr());
    db::Conexion cn = abrir();
    Registros servidores(cn, u"SELECT servidoremail FROM [Sucursales] WHERE id <= 5"_s);
    ASSERT_EQ(servidores.cantidad(), 5);
    for (servidores.moverPrimero(); !servidores.fin(); servidores.moverSiguiente())
        EXPECT_EQ(servidores["servidoremail"].aTexto(), u"correo.example.org"_s);
    cn.cerrar();
    esperarSinAjustesEnConfig();
}

} // namespace
