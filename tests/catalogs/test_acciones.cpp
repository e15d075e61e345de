#include "consultations/abmana.h"
#include "entorno_listas.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace prueba;

class Acciones : public Listas {
protected:
    struct Linea {
        QString ventana;
        QString accion;
    };
    static std::vector<Linea> historial() {
        std::vector<Linea> lineas;
        for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM Historial ORDER BY id")); !rs.fin();
             rs.moverSiguiente())
            lineas.push_back({rs["ventana"].aTexto(), rs["accion"].aTexto()});
        return lineas;
    }
};

const QString kSinPermiso = QStringLiteral(
    "Atención...|No tiene permiso para ejecutar esta acción. Consulte con el Administrador del sistema para "
    "definir sus permisos de accesos.");
const QString kSinUsuario =
    QStringLiteral("Atención...|Defina un Usuario Activo válido desde la ventana Configuración.");

TEST_P(Acciones, LosDerechosSeExigenEnCadaRanuraAntesDeMirarLaSeleccion) {
    agregar("Lista Tipo de documento", {{"nombre", "DNI"}, {"prioridad", 0}});
    struct Caso {
        const char* nombre;
        Valor configuracion;
        Valor eliminar;
        bool sinFila;
        QString agregarYModificar; // empty: allowed
        QString eliminarAmbos;
    };
    const std::vector<Caso> casos = {
        {"SinConfiguracion", 0, -1, false, kSinPermiso, kSinPermiso},
        {"SinEliminar", -1, 0, false, QString(), kSinPermiso},
        {"SinUsuario", -1, -1, true, kSinUsuario, kSinUsuario},
    };
    for (const Caso& caso : casos) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET accesoconfiguracion = ?, "
                                               "accesoeliminaritems = ? WHERE id = ?"),
                                {caso.configuracion, caso.eliminar, usuario()});
        core::escribirsetup(
            [&](core::RegistroSetup& r) { r.idusuarioactivo = caso.sinFila ? 9999 : usuario(); });
        for (int ranura = 1; ranura <= 6; ++ranura) {
            SCOPED_TRACE(std::string(caso.nombre) + " ranura " + std::to_string(ranura));
            abmitempaci& lista = abrir(2, ranura);
            for (QPushButton* boton : {lista.nuevo, lista.modificar, lista.eliminar, lista.eliminartodo}) {
                dialogos::usarGuion();
                boton->click();
                const bool borra = boton == lista.eliminar || boton == lista.eliminartodo;
                const QString esperado = borra ? caso.eliminarAmbos : caso.agregarYModificar;
                if (esperado.isEmpty()) {
                    EXPECT_TRUE(editorAbierto(ranura)) << boton->objectName().toStdString();
                    editor(ranura).cancelar->click();
                } else {
                    EXPECT_EQ(mostrados(), QStringList({esperado})) << boton->objectName().toStdString();
                    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
                    EXPECT_FALSE(editorAbierto(ranura));
                }
                EXPECT_TRUE(lista.isEnabled());
            }
            lista.descargar();
        }
    }
    EXPECT_EQ(contar("SELECT id FROM [Lista Tipo de documento]"), 1);
}

TEST_P(Acciones, SinSeleccionModificarYEliminarLoPiden) {
    abmitempaci& lista = abrir(2);
    for (QPushButton* boton : {lista.modificar, lista.eliminar}) {
        dialogos::usarGuion();
        boton->click();
        EXPECT_EQ(mostrados(), QStringList({"Atención|Debe seleccionar un ítem de la lista."}));
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
    }
}

TEST_P(Acciones, LaCasillaSecundariaSigueAlNodoElegido) {
    const int gripe =
        agregar("Lista Diagnosticos", {{"Patologia", "Gripe"}, {"prioridad", 0}, {"tipoespecialidad", 3}});
    agregar("Lista Diagnosticos",
            {{"Patologia", "Aviar"}, {"prioridad", 0}, {"tipoespecialidad", 3}, {"nivel", gripe}});
    abmitempaci& lista = abrir(16, 3, 3);

    elegir(lista, "Gripe");
    lista.nuevo->click();
    saveitempaci& nuevoTop = editor();
    EXPECT_EQ(nuevoTop.windowTitle(), "Agregar Patología");
    EXPECT_TRUE(nuevoTop.secun->isVisibleTo(&nuevoTop));
    EXPECT_EQ(nuevoTop.secun->text(), " Item secundario de Gripe");
    EXPECT_EQ(nuevoTop.secun->Tag, QStringLiteral("*%1").arg(gripe));
    EXPECT_FALSE(nuevoTop.secun->isChecked());
    EXPECT_TRUE(nuevoTop.fraespe->isVisibleTo(&nuevoTop));
    EXPECT_EQ(nuevoTop.tipoespecialidad->indice(), 3);
    EXPECT_TRUE(nuevoTop.tipoespecialidad->isEnabled());
    nuevoTop.secun->click();
    EXPECT_FALSE(nuevoTop.tipoespecialidad->isEnabled());
    nuevoTop.secun->click();
    EXPECT_TRUE(nuevoTop.tipoespecialidad->isEnabled());
    EXPECT_FALSE(lista.isEnabled());
    nuevoTop.cancelar->click();
    EXPECT_TRUE(lista.isEnabled());

    elegir(lista, "Aviar");
    lista.nuevo->click();
    EXPECT_EQ(editor().secun->text(), " Item secundario de Gripe");
    EXPECT_TRUE(editor().secun->isChecked());
    EXPECT_FALSE(editor().tipoespecialidad->isEnabled());
    editor().cancelar->click();

    lista.modificar->click();
    EXPECT_EQ(editor().windowTitle(), "Modificar Patología");
    EXPECT_TRUE(editor().secun->isChecked());
    EXPECT_EQ(editor().secun->Tag, QStringLiteral("*%1").arg(gripe));
    EXPECT_FALSE(editor().tipoespecialidad->isEnabled());
    editor().cancelar->click();

    elegir(lista, "Gripe");
    lista.modificar->click();
    EXPECT_FALSE(editor().secun->isVisibleTo(&editor()));
    editor().cancelar->click();

    lista.tree->clearSelection();
    lista.nuevo->click();
    EXPECT_FALSE(editor().secun->isVisibleTo(&editor()));
    editor().cancelar->click();
}

TEST_P(Acciones, LaCasillaSecundariaNoSeOfreceEnUnaListaDeUnNivel) {
    agregar("Lista Ocupacion", {{"nombre", "Docente"}, {"prioridad", 0}});
    abmitempaci& lista = abrir(5);
    lista.nuevo->click();
    EXPECT_FALSE(editor().secun->isVisibleTo(&editor()));
    EXPECT_FALSE(editor().frameinfo->isVisibleTo(&editor()));
    EXPECT_EQ(editor().windowTitle(), "Agregar Ocupación");
}

TEST_P(Acciones, ElNombreAdmiteCincuentaOCientoCincuentaCaracteres) {
    for (const auto& [tipo, largo] :
         std::vector<std::pair<int, int>>{{2, 50}, {31, 50}, {32, 50}, {20, 250}, {17, 250}}) {
        abmitempaci& lista = abrir(tipo);
        lista.nuevo->click();
        EXPECT_EQ(platform::controles::limiteTexto(editor().nombre), largo) << tipo;
        editor().cancelar->click();
        lista.descargar();
    }
}

TEST_P(Acciones, UnaVacunaEspecialNoLlevaElMarcoDeDosisNiLasGuarda) {
    abmitempaci& lista = abrir(32, 3, 1);
    lista.nuevo->click();
    saveitempaci& especial = editor();
    EXPECT_FALSE(especial.framevacu->isVisibleTo(&especial));
    const int angosto = especial.width();
    especial.nombre->setText("Fiebre amarilla");
    especial.dosis->setText("9");
    especial.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << mostrados().join('\n').toStdString();
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Vacunas]"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["Tipo"].aEntero(), 1);
    EXPECT_EQ(rs["NroDosis"].aEntero(), 0);

    lista.tipo->asignarIndice(0);
    lista.nuevo->click();
    EXPECT_TRUE(editor().framevacu->isVisibleTo(&editor()));
    EXPECT_GT(editor().width(), angosto);
}

TEST_P(Acciones, UnEstudioDeLaboratorioNuevoQuedaAbiertoYElSegundoGuardarLoActualiza) {
    const int sangre = agregar("Lista Estudios", {{"nombre", "Sangre"}, {"prioridad", 0}, {"tipo", 1}});
    abmitempaci& lista = abrir(24, 3, 1);
    lista.nuevo->click();
    saveitempaci& nuevo = editor();
    EXPECT_TRUE(nuevo.plantilla->isVisibleTo(&nuevo));
    EXPECT_FALSE(nuevo.plantilla->isEnabled());
    nuevo.secun->click();
    nuevo.nombre->setText("Hemograma");
    nuevo.guardar->click();
    ASSERT_TRUE(editorAbierto());
    EXPECT_EQ(nuevo.newmodi, "2");
    EXPECT_TRUE(nuevo.plantilla->isEnabled());
    EXPECT_EQ(lista.tree->seleccionado()->texto(), "Hemograma");
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Estudios] WHERE nombre = 'Hemograma'"));
    ASSERT_EQ(rs.cantidad(), 1);
    const int hemograma = static_cast<int>(rs["id"].aEntero());
    EXPECT_EQ(rs["nivel"].aEntero(), sangre);
    EXPECT_EQ(rs["tipo"].aEntero(), 1);
    EXPECT_EQ(core::claveitemeditado, QStringLiteral("*%1").arg(hemograma));

    agregar("Lista Analisis", {{"idestu", hemograma}, {"Detalle", "Hematocrito"}});
    nuevo.plantilla->click();
    auto& analisis = catalogs::ventanasabmana(2);
    EXPECT_EQ(analisis.Tag, "3");
    EXPECT_EQ(analisis.lista->filas(), 2);
    EXPECT_FALSE(nuevo.isEnabled());
    analisis.descargar();
    EXPECT_TRUE(nuevo.isEnabled());

    nuevo.nombre->setText("Hemograma completo");
    nuevo.guardar->click();
    EXPECT_FALSE(editorAbierto());
    EXPECT_TRUE(lista.isEnabled());
    EXPECT_EQ(contar("SELECT id FROM [Lista Estudios] WHERE tipo = 1"), 2);
    EXPECT_EQ(contar(QStringLiteral(
                         "SELECT id FROM [Lista Estudios] WHERE nombre = 'Hemograma completo' AND id = %1")
                         .arg(hemograma)),
              1);
}

TEST_P(Acciones, ModificarUnItemYaBorradoLoDiceYNoAbreElEditor) {
    const int id = agregar("Lista Etnia", {{"nombre", "Una"}, {"prioridad", 0}});
    abmitempaci& lista = abrir(8);
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Etnia] WHERE id = %1").arg(id));
    lista.modificar->click();
    EXPECT_EQ(mostrados(),
              QStringList({"Atención...|Este Registro ya No existe, debe haber sido eliminado por otro "
                           "usuario."}));
    EXPECT_FALSE(editorAbierto());
    EXPECT_TRUE(lista.isEnabled());
    EXPECT_EQ(arbol(lista), QStringList({"Una [0]"}));
}

TEST_P(Acciones, GuardarUnItemQueOtroBorroLoDiceYDejaElEditorAbierto) {
    const int id = agregar("Lista Etnia", {{"nombre", "Una"}, {"prioridad", 0}});
    abmitempaci& lista = abrir(8);
    lista.modificar->click();
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Etnia] WHERE id = %1").arg(id));
    editor().guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList({"Atención...|Este Registro ya No existe, debe haber sido eliminado por otro "
                           "usuario."}));
    EXPECT_TRUE(editorAbierto());
    EXPECT_EQ(contar("SELECT id FROM [Lista Etnia]"), 0);
    EXPECT_FALSE(core::conexion.enTransaccion());
}

TEST_P(Acciones, EliminarUnItemSuperiorSeLlevaASusHijosYLoAnota) {
    agregar("Lista Enfermedades Ginecologicas", {{"nombre", "Anemia"}, {"prioridad", 0}});
    const int gripe = agregar("Lista Enfermedades Ginecologicas", {{"nombre", "Gripe"}, {"prioridad", 0}});
    agregar("Lista Enfermedades Ginecologicas", {{"nombre", "Aviar"}, {"prioridad", 0}, {"nivel", gripe}});
    const int otitis = agregar("Lista Enfermedades Ginecologicas",
                               {{"nombre", "Otitis"}, {"prioridad", 0}, {"nivel", gripe}});
    abmitempaci& lista = abrir(20, 3, 0, QStringLiteral("Enfermedades Ginecologicas"));
    dialogos::usarGuion({"No"});
    elegir(lista, "Otitis");
    lista.eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, "¿Seguro que desea Eliminar el item seleccionado?");
    EXPECT_EQ(dialogos::mostrados()[0].botones, dialogos::Botones::SiNo);
    EXPECT_EQ(contar("SELECT id FROM [Lista Enfermedades Ginecologicas]"), 4);

    dialogos::usarGuion({"Si"});
    lista.eliminar->click();
    EXPECT_EQ(
        contar(QStringLiteral("SELECT id FROM [Lista Enfermedades Ginecologicas] WHERE id = %1").arg(otitis)),
        0);
    EXPECT_EQ(contar("SELECT id FROM [Lista Enfermedades Ginecologicas]"), 3);

    dialogos::usarGuion({"Si"});
    elegir(lista, "Gripe");
    lista.eliminar->click();
    EXPECT_EQ(contar("SELECT id FROM [Lista Enfermedades Ginecologicas]"), 1);
    EXPECT_EQ(arbol(lista), QStringList({"Anemia [0]"}));
    EXPECT_EQ(lista.sicambios, "1");
    const auto lineas = historial();
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[1].ventana, "Ventana: Enfermedades Ginecologicas");
    EXPECT_EQ(lineas[1].accion, "Se presionó el botón Eliminar.");
}

TEST_P(Acciones, UnaCategoriaDeLaboratorioSeLlevaSusAnalisisYNoLosDeSusEstudios) {
    for (const int tipo : {1, 0}) {
        SCOPED_TRACE(tipo);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Analisis]"));
        const int categoria =
            agregar("Lista Estudios", {{"nombre", "Categoria"}, {"prioridad", 0}, {"tipo", tipo}});
        const int estudio =
            agregar("Lista Estudios",
                    {{"nombre", "Estudio"}, {"prioridad", 0}, {"tipo", tipo}, {"nivel", categoria}});
        agregar("Lista Analisis", {{"idestu", categoria}, {"Detalle", "De la categoría"}});
        agregar("Lista Analisis", {{"idestu", estudio}, {"Detalle", "Del estudio"}});
        abmitempaci& lista = abrir(24, 3, tipo);
        dialogos::usarGuion({"Si"});
        elegir(lista, "Categoria");
        lista.eliminar->click();
        EXPECT_EQ(contar("SELECT id FROM [Lista Estudios]"), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Lista Analisis] WHERE idestu = %1").arg(estudio)),
                  1);
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Lista Analisis] WHERE idestu = %1").arg(categoria)),
                  tipo == 1 ? 0 : 1);
        lista.descargar();
    }
}

TEST_P(Acciones, UnaCoberturaSeVaConSusPlanesYPrecios) {
    const int una = agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}});
    const int otra = agregar("Lista Coberturas", {{"nombre", "Otra"}, {"prioridad", 0}});
    for (const int cobertura : {una, otra}) {
        const int plan = agregar("Lista Planes", {{"idcobertura", cobertura}, {"nombre", "Plan"}});
        agregar("Lista Precios", {{"idobrasocial", cobertura}, {"idplan", plan}});
    }
    const int paciente = agregar("Pacientes", {{"NroHC", 1}, {"idcobertura", una}});
    abmitempaci& lista = abrir(1);
    dialogos::usarGuion({"Si"});
    elegir(lista, "Una");
    lista.eliminar->click();
    EXPECT_EQ(contar("SELECT id FROM [Lista Coberturas]"), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Lista Planes] WHERE idcobertura = %1").arg(una)), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Lista Precios] WHERE idobrasocial = %1").arg(una)), 0);
    EXPECT_EQ(contar("SELECT id FROM [Lista Planes]"), 1);
    EXPECT_EQ(contar("SELECT id FROM [Lista Precios]"), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM Pacientes WHERE id = %1 AND idcobertura = %2")
                         .arg(paciente)
                         .arg(una)),
              1);
}

TEST_P(Acciones, UnFalloEnLaSegundaSentenciaNoBorraNada) {
    const int una =
        agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}, {"Porcentaje_Cobertura", 0}});
    agregar("Lista Precios", {{"idobrasocial", una}});
    abmitempaci& lista = abrir(1, 3, 0, QStringLiteral("Coberturas Médicas"));
    core::conexion.ejecutar(QStringLiteral("DROP TABLE [Lista Planes]"));
    dialogos::usarGuion({"Si"});
    lista.eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].titulo, "Error...");
    EXPECT_EQ(contar("SELECT id FROM [Lista Coberturas]"), 1);
    EXPECT_EQ(contar("SELECT id FROM [Lista Precios]"), 1);
    EXPECT_EQ(arbol(lista), QStringList({"Una  (0%) [0]"}));
    EXPECT_EQ(lista.sicambios, "0");
    EXPECT_TRUE(historial().empty());
    EXPECT_FALSE(core::conexion.enTransaccion());
}

TEST_P(Acciones, EliminarTodoRespetaLaCategoriaYElTipoYSiempreAnota) {
    struct Caso {
        const char* nombre;
        int tipo;
        int filtro;
        const char* tabla;
        std::vector<Fila> filas;
        int quedan;
    };
    const std::vector<Caso> casos = {
        {"PorCategoria",
         16,
         18,
         "Lista Diagnosticos",
         {{{"Patologia", "Neo"}, {"prioridad", 0}, {"tipoespecialidad", 18}},
          {{"Patologia", "Otra"}, {"prioridad", 0}, {"tipoespecialidad", 3}}},
         1},
        {"PorTipo",
         24,
         1,
         "Lista Estudios",
         {{{"nombre", "Lab"}, {"prioridad", 0}, {"tipo", 1}},
          {{"nombre", "Rx"}, {"prioridad", 0}, {"tipo", 0}}},
         1},
        {"TodoElVademecum",
         17,
         0,
         "Lista Vademecum",
         {{{"Droga", "Uno"}, {"prioridad", 0}}, {{"Droga", "Dos"}, {"prioridad", 0}, {"nivel", 1}}},
         0},
        {"ListaVacia", 36, 0, "Lista Derivadores", {}, 0},
    };
    int lineas = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        for (const Fila& fila : caso.filas)
            agregar(caso.tabla, fila);
        abmitempaci& lista = abrir(caso.tipo, 3, caso.filtro, QStringLiteral("Todo"));
        dialogos::usarGuion({"Si"});
        lista.eliminartodo->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(
            dialogos::mostrados()[0].texto,
            "PRESTE MUCHA ATENCIÓN!!\r\n\r\n¿Está absolutamente seguro que desea ELIMINAR TODOS los ítems de "
            "la lista?");
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [%1]").arg(caso.tabla)), caso.quedan);
        EXPECT_EQ(lista.tree->cantidad(), 0);
        EXPECT_EQ(lista.nom->text(), " NO HAY NINGÚN ITEM CARGADO");
        EXPECT_EQ(lista.sicambios, "1");
        ASSERT_EQ(historial().size(), static_cast<std::size_t>(++lineas));
        EXPECT_EQ(historial().back().accion, "Se presionó el botón Eliminar Todos.");
        EXPECT_EQ(historial().back().ventana, "Ventana: Todo");
        lista.descargar();
    }
}

TEST_P(Acciones, EliminarTodoLasCoberturasVaciaPlanesYPrecios) {
    const int una = agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}});
    agregar("Lista Planes", {{"idcobertura", una}, {"nombre", "P"}});
    agregar("Lista Precios", {{"idobrasocial", una}});
    abmitempaci& lista = abrir(1);
    dialogos::usarGuion({"Si"});
    lista.eliminartodo->click();
    for (const char* tabla : {"Lista Coberturas", "Lista Planes", "Lista Precios"})
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [%1]").arg(tabla)), 0) << tabla;
}

TEST_P(Acciones, EnterEnElArbolSeleccionaSoloSiElBotonSeVe) {
    abmitempaci& lista = abrir(2);
    catalogs::configurarSoloMantenimiento(lista);
    EXPECT_FALSE(lista.aceptar->isVisibleTo(&lista));
    EXPECT_FALSE(lista.tree->casillas());
    lista.tree_KeyPress(13);
    EXPECT_TRUE(dialogos::mostrados().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Acciones, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
