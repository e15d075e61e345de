#include "catalogs/comun.h"
#include "catalogs/tipos_lista.h"
#include "entorno_listas.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {

using namespace prueba;

// Rows of a case: the table and the rows, a child naming its parent by the parent's name in "padre".
struct Carga {
    const char* tabla;
    std::vector<Fila> filas;
};

struct CasoListado {
    const char* nombre;
    int tipo;
    int filtro;
    std::vector<Carga> cargas;
    QStringList esperado;
    QString nom;
    QString orden;
};

// Adds the rows in order; "padre" is replaced by the parent's `nivel`.
void cargar(const std::vector<Carga>& cargas) {
    std::map<QString, int> ids;
    for (const Carga& carga : cargas) {
        for (Fila fila : carga.filas) {
            const auto padre = fila.find(QStringLiteral("padre"));
            if (padre != fila.end()) {
                fila[QStringLiteral("nivel")] = ids.at(padre->second.aTexto());
                fila.erase(padre);
            }
            QString nombre;
            for (const char* columna : {"nombre", "Patologia", "Droga", "Motivo", "Vacuna"})
                if (fila.count(QString::fromUtf8(columna)))
                    nombre = fila.at(QString::fromUtf8(columna)).aTexto();
            ids[nombre.trimmed()] = Listas::agregar(carga.tabla, fila);
        }
    }
}

const std::vector<CasoListado>& casosListado() {
    static const std::vector<CasoListado> casos = {
        {"PrioridadYNombre",
         2,
         0,
         {{"Lista Tipo de documento",
           {{{"nombre", "B"}, {"prioridad", 0}},
            {{"nombre", "C"}, {"prioridad", 5}},
            {{"nombre", "A"}, {"prioridad", 5}}}}},
         {"A [5]", "C [5]", "B [0]"},
         " A",
         "5"},
        {"CoberturasConPorcentaje",
         1,
         0,
         {{"Lista Coberturas",
           {{{"nombre", "Sin"}, {"prioridad", 0}, {"Porcentaje_Cobertura", Valor()}},
            {{"nombre", "Ochenta"}, {"prioridad", 1}, {"Porcentaje_Cobertura", 80}},
            {{"nombre", "Media"}, {"prioridad", 0}, {"Porcentaje_Cobertura", 12.5}}}}},
         {"Ochenta  (80%) [1]", "Media  (12,5%) [0]", "Sin [0]"},
         " Ochenta  (80%)",
         "1"},
        {"MotivosConImportes",
         22,
         0,
         {{"Lista Motivos Consulta",
           {{{"Motivo", "Ambos"}, {"prioridad", 3}, {"importemotivo", 1500}, {"honormotivo", 200.5}},
            {{"Motivo", "Importe"}, {"prioridad", 2}, {"importemotivo", 1500}, {"honormotivo", 0}},
            {{"Motivo", "Honorario"}, {"prioridad", 1}, {"importemotivo", -5}, {"honormotivo", 7}},
            {{"Motivo", "Nada"}, {"prioridad", 0}, {"importemotivo", Valor()}, {"honormotivo", Valor()}}}}},
         {"Ambos  (Importe: $1500)  (Honorario: $200,5) [3]", "Importe  (Importe: $1500) [2]",
          "Honorario  (Honorario: $7) [1]", "Nada [0]"},
         " Ambos  (Importe: $1500)  (Honorario: $200,5)",
         "3"},
        {"DiagnosticosDeUnaEspecialidadConHijos",
         16,
         3,
         {{"Lista Diagnosticos",
           {{{"Patologia", "Gripe"}, {"prioridad", 0}, {"tipoespecialidad", 3}},
            {{"Patologia", "Anemia"}, {"prioridad", 0}, {"tipoespecialidad", 3}},
            {{"Patologia", "Otra"}, {"prioridad", 9}, {"tipoespecialidad", 0}},
            {{"Patologia", "B"}, {"prioridad", 0}, {"tipoespecialidad", 3}, {"padre", "Gripe"}},
            {{"Patologia", "C"}, {"prioridad", 5}, {"tipoespecialidad", 3}, {"padre", "Gripe"}},
            {{"Patologia", "A"}, {"prioridad", 5}, {"tipoespecialidad", 3}, {"padre", "Gripe"}},
            {{"Patologia", "Hierro"}, {"prioridad", 0}, {"tipoespecialidad", 3}, {"padre", "Anemia"}}}}},
         {"Anemia [0]", "  Hierro [0]", "Gripe [0]", "  A [5]", "  C [5]", "  B [0]"},
         " Anemia",
         "0"},
        {"DiagnosticosDefinidosPorElUsuario",
         16,
         0,
         {{"Lista Diagnosticos",
           {{{"Patologia", "Propia"}, {"prioridad", 0}, {"tipoespecialidad", 0}},
            {{"Patologia", "Ajena"}, {"prioridad", 0}, {"tipoespecialidad", 3}}}}},
         {"Propia [0]"},
         " Propia",
         "0"},
        {"MedicamentosConDescripcion",
         17,
         0,
         {{"Lista Vademecum",
           {{{"Droga", "Ibuprofeno"}, {"prioridad", 0}, {"Descripcion", "  antiinflamatorio  "}},
            {{"Droga", "Agua"}, {"prioridad", 0}, {"Descripcion", Valor()}}}}},
         {"Agua []", "Ibuprofeno [antiinflamatorio]"},
         " Agua",
         ""},
        {"EstudiosDeUnTipo",
         24,
         1,
         {{"Lista Estudios",
           {{{"nombre", "Sangre"}, {"prioridad", 0}, {"tipo", 1}},
            {{"nombre", "Torax"}, {"prioridad", 0}, {"tipo", 0}},
            {{"nombre", "Hemograma"}, {"prioridad", 0}, {"tipo", 1}, {"padre", "Sangre"}}}}},
         {"Sangre [0]", "  Hemograma [0]"},
         " Sangre",
         "0"},
        {"VacunasDeUnTipo",
         32,
         2,
         {{"Lista Vacunas",
           {{{"Vacuna", "Oficial"}, {"prioridad", 0}, {"Tipo", 0}},
            {{"Vacuna", "Otra"}, {"prioridad", 0}, {"Tipo", 2}}}}},
         {"Otra [0]"},
         " Otra",
         "0"},
        {"Derivadores",
         36,
         0,
         {{"Lista Derivadores", {{{"nombre", "Dr. Deriva"}, {"prioridad", 0}}}}},
         {"Dr. Deriva [0]"},
         " Dr. Deriva",
         "0"},
        {"ListaVacia", 31, 0, {}, {}, " NO HAY NINGÚN ITEM CARGADO", "0"},
    };
    return casos;
}

class Listado : public Listas {};

TEST_P(Listado, CadaTipoDelListadoMuestraSuTablaFiltroDecoracionYOrden) {
    for (const CasoListado& caso : casosListado()) {
        SCOPED_TRACE(caso.nombre);
        for (const Carga& carga : caso.cargas)
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [%1]").arg(QString::fromUtf8(carga.tabla)));
        cargar(caso.cargas);
        abmitempaci& lista = abrir(caso.tipo, 3, caso.filtro);
        EXPECT_EQ(arbol(lista), caso.esperado);
        EXPECT_EQ(lista.nom->text(), caso.nom);
        EXPECT_EQ(lista.orden->text(), caso.orden);
        EXPECT_TRUE(dialogos::mostrados().empty()) << mostrados().join('\n').toStdString();
        lista.descargar();
    }
}

TEST_P(Listado, UnaListaVaciaDeTratamientoMedicoMuestraLasDosisEnCero) {
    abmitempaci& lista = abrir(27);
    EXPECT_EQ(lista.nom->text(), " NO HAY NINGÚN ITEM CARGADO");
    EXPECT_EQ(lista.dosisminima->text(), " 0");
    EXPECT_EQ(lista.dosismaxima->text(), " 0");
    EXPECT_TRUE(lista.presenta->text().isEmpty());
}

TEST_P(Listado, ElDetalleDelMedicamentoMuestraPresentacionConcentracionesYDosis) {
    agregar("Lista Vademecum", {{"Droga", "Amoxicilina"},
                                {"prioridad", 0},
                                {"presentacion", 3},
                                {"concen1", " 500 "},
                                {"concen5", "5"},
                                {"dosisminima", ""},
                                {"dosismaxima", "2"}});
    abmitempaci& lista = abrir(27);
    EXPECT_EQ(lista.presenta->text(), " comprimidos");
    EXPECT_EQ(lista.concentracion->text(), "500 mg/unidad\r\n5 mg/ml\r\n");
    EXPECT_EQ(lista.dosisminima->text(), "");
    EXPECT_EQ(lista.dosismaxima->text(), " 2");
    EXPECT_EQ(catalogs::presentaciones().size(), 29);
    EXPECT_EQ(catalogs::presentaciones().at(0), "");
}

TEST_P(Listado, UnPadreQueFaltaDetieneElLlenadoConservandoLosNodosAnteriores) {
    const int anemia = agregar("Lista Enfermedades Ginecologicas", {{"nombre", "Anemia"}, {"prioridad", 0}});
    agregar("Lista Enfermedades Ginecologicas", {{"nombre", "Hija"}, {"prioridad", 0}, {"nivel", anemia}});
    agregar("Lista Enfermedades Ginecologicas",
            {{"nombre", "Huerfana"}, {"prioridad", 0}, {"nivel", anemia + 1000}});
    agregar("Lista Enfermedades Ginecologicas",
            {{"nombre", "Tardia"}, {"prioridad", 0}, {"nivel", anemia + 2000}});
    abmitempaci& lista = abrir(20);
    EXPECT_EQ(arbol(lista), QStringList({"Anemia [0]", "  Hija [0]"}));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, "Error...");
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
    EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith("(35601) "))
        << dialogos::mostrados()[0].texto.toStdString();
    EXPECT_EQ(lista.nom->text(), "");
}

TEST_P(Listado, ElCodigo33YLosDesconocidosFallanConElTreeVacioYNadaMas) {
    agregar("Lista Doctores", {{"NomDoc", "Otro"}});
    for (int codigo : {33, 0, 40}) {
        SCOPED_TRACE(codigo);
        dialogos::usarGuion();
        abmitempaci& lista = abrir(codigo);
        EXPECT_EQ(lista.tree->cantidad(), 0);
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, "Error...");
        dialogos::olvidarMostrados();
        for (QPushButton* boton : {lista.nuevo, lista.modificar, lista.eliminar, lista.eliminartodo})
            boton->click();
        EXPECT_TRUE(dialogos::mostrados().empty()) << mostrados().join('\n').toStdString();
        EXPECT_FALSE(editorAbierto());
        EXPECT_TRUE(lista.isEnabled());
        lista.descargar();
    }
}

TEST_P(Listado, ElegirOtraCategoriaVuelveALlenarYReiniciaLaBusqueda) {
    agregar("Lista Diagnosticos", {{"Patologia", "Tres"}, {"prioridad", 0}, {"tipoespecialidad", 3}});
    agregar("Lista Diagnosticos", {{"Patologia", "Neo"}, {"prioridad", 0}, {"tipoespecialidad", 18}});
    abmitempaci& lista = abrir(16, 3, 3);
    lista.encon = "5";
    lista.enconante = "2";
    lista.tipoespecialidad->asignarIndice(18);
    EXPECT_EQ(arbol(lista), QStringList({"Neo [0]"}));
    EXPECT_EQ(lista.encon, "1");
    EXPECT_EQ(lista.enconante, "1");
}

TEST_P(Listado, LaVentanaDeVacunasMuestraLosTiposDeVacuna) {
    abmitempaci& lista = abrir(32, 3, 1);
    EXPECT_TRUE(lista.frametipo->isVisibleTo(&lista));
    EXPECT_EQ(lista.nombretipo[1]->text(), " Tipo de Vacuna:");
    EXPECT_EQ(lista.tipo->texto(1), "Vacunas Especiales");
    lista.descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    abmitempaci& otra = abrir(24, 3, 0);
    EXPECT_EQ(otra.tipo->texto(1), "Estudios de laboratorio");
    EXPECT_EQ(otra.nombretipo[1]->text(), " Tipo de estudio:");
}

TEST_P(Listado, LaAyudaAgregaElItemSecundarioSoloEnLosTiposDeDosNiveles) {
    for (const auto& [codigo, dosNiveles] :
         std::vector<std::pair<int, bool>>{{1, false}, {17, true}, {32, false}, {36, false}, {39, true}}) {
        dialogos::usarGuion();
        abmitempaci& lista = abrir(codigo);
        dialogos::olvidarMostrados();
        lista.ayuda->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, "Ayuda");
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
        EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith("PRIORIDAD: Es el nivel"));
        EXPECT_EQ(dialogos::mostrados()[0].texto.contains("\r\n\r\nÍTEM SECUNDARIO:"), dosNiveles) << codigo;
        lista.descargar();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Listado, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
