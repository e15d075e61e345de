// The ten shortcut buttons of the record window and the window that configures them.

#include "patients/entorno_ficha.h"

#include "patients/catalogoaccesos.h"

#include <QKeyEvent>
#include <QPushButton>

namespace prueba {
namespace {

using Accesos = FichaAbierta;

QString columna(int ranura) {
    return QStringLiteral("accesodirecto%1").arg(ranura, 2, 10, QLatin1Char('0'));
}

struct Boton {
    QString texto;
    QString ayuda;
    bool habilitado;
    bool imagen;
    QString tag;
    bool operator==(const Boton&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Boton& b) {
    return os << b.texto.toStdString() << " | " << b.ayuda.toStdString() << " | " << b.habilitado << " | "
              << b.imagen << " | " << b.tag.toStdString();
}

Boton leer(const QPushButton& b) {
    return {b.text(), b.toolTip(), b.isEnabled(), !b.icon().isNull(), b.property("Tag").toString()};
}

TEST_P(Accesos, LosCodigosGuardadosSeAtanComoDiceElCatalogo) {
    ficha().sexo->asignarIndice(1); // man: "Revisión Gineco." hidden, sistemas(8) "Genitourinario"
    const std::vector<Valor> codigos{Valor(), 0, 3, 11, 32, 33, 44, 45, -1, 22};
    for (std::size_t i = 0; i < codigos.size(); ++i)
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET %1 = ? WHERE id = ?")
                  .arg(columna(static_cast<int>(i) + 1)),
              {codigos.at(i), usuario()});
    ficha().cargaraccesosdirectos();
    const QString sinDefinir = QStringLiteral("Sin Definir");
    const std::vector<Boton> esperados{
        {sinDefinir, {}, false, false, "0"},
        {sinDefinir, {}, false, false, "0"},
        {"Signos Vitales", "Historial de signos vitales (valores cargados en las Consultas)", true, true,
         "3"},
        {"Biomicroscopía", {}, true, true, "11"},
        {"Genitourinario", "Revisión - Urinario", true, true, "32"},
        {"Revisión Gineco.", "Revisión - Ginecológico", true, true, "33"},
        {"Genitourinario", "Examen Genitourinario", true, true, "44"},
        {"-----", {}, true, false, "45"},
        {"-----", {}, true, false, "-1"},
    };
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(leer(*ficha().predefinido.at(i + 1)), esperados.at(i));
    }
    EXPECT_TRUE(ficha().sistemas.at(4)->isHidden());
    EXPECT_EQ(ficha().predefinido.at(6)->property("colormascara").value<QColor>(), patients::colormascara());

    // Codes outside the catalogue do nothing when clicked.
    for (int ranura : {8, 9}) {
        ficha().predefinido_Click(ranura);
        EXPECT_TRUE(dialogos::mostrados().empty());
        EXPECT_TRUE(ficha().isEnabled());
    }
    // A woman gets "Urinario" at the next binding.
    ficha().sexo->asignarIndice(0);
    ficha().cargaraccesosdirectos();
    EXPECT_EQ(ficha().predefinido.at(5)->text(), QStringLiteral("Urinario"));
}

TEST_P(Accesos, CadaCodigoDelCatalogoTomaSuBotonDeModulo) {
    for (int codigo = 1; codigo < patients::kCodigosAcceso; ++codigo) {
        SCOPED_TRACE(codigo);
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesodirecto01 = ? WHERE id = ?"),
              {codigo, usuario()});
        ficha().cargaraccesosdirectos();
        const QPushButton& modulo = *ficha().botonacceso(codigo);
        const auto& entrada = patients::catalogoaccesos().at(static_cast<std::size_t>(codigo));
        EXPECT_EQ(modulo.objectName(),
                  QString::fromUtf8(entrada.boton) +
                      (entrada.indice >= 0 ? QString::number(entrada.indice) : QString()));
        EXPECT_EQ(modulo.toolTip(), QString::fromUtf8(entrada.ayuda));
        EXPECT_EQ(leer(*ficha().predefinido.at(1)),
                  (Boton{modulo.text(), modulo.toolTip(), true, true, QString::number(codigo)}));
    }
}

TEST_P(Accesos, LosAtajosLlevanAlModuloConSusPropiosControles) {
    struct Caso {
        int codigo;
        int sexo;
        bool ginecologia;
        QString mensaje; // empty: the module opens
    };
    const Caso casos[] = {
        {3, 0, false, {}},
        {33, 1, false, QStringLiteral("Atención...|") + kSinPermiso},
        {33, 1, true, QStringLiteral("Atención...|Módulo no disponible para pacientes de sexo masculino.")},
        {44, 0, true, QStringLiteral("Atención...|Módulo no disponible para pacientes de sexo femenino.")},
    };
    const int sinDerechos = agregarUsuario(false);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const int id = c.ginecologia ? usuario() : sinDerechos;
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesodirecto03 = ? WHERE id = ?"), {c.codigo, id});
        usarUsuario(id);
        ficha().sexo->asignarIndice(c.sexo);
        ficha().cargaraccesosdirectos();
        dialogos::usarGuion();
        ficha().predefinido_Click(3);
        EXPECT_EQ(mostrados(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        EXPECT_EQ(ficha().isEnabled(), !c.mensaje.isEmpty());
        if (auto* signos = core::cargada<exams::historialsignos>()) signos->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Accesos, SinFilaDelUsuarioQuedaElAtadoAnterior) {
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesodirecto04 = 7 WHERE id = ?"), {usuario()});
    ficha().cargaraccesosdirectos();
    usarUsuario(usuario() + 500);
    ficha().cargaraccesosdirectos();
    EXPECT_EQ(ficha().predefinido.at(4)->text(), QStringLiteral("Historia Clínica"));
    EXPECT_EQ(ficha().predefinido.at(4)->property("Tag").toString(), QStringLiteral("7"));
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Accesos, UnUsuarioConfinadoVeSoloPredefinidoYNoConfigura) {
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET solopredefinido = ? WHERE id = ?"), {-1, usuario()});
    ficha().cargapaciente();
    EXPECT_EQ(ficha().secciones->indice(), 3);
    EXPECT_TRUE(ficha().secciones->bloqueado());
    dialogos::usarGuion();
    ficha().configpredefinido_Click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Atención...|") + kSinPermiso});
    EXPECT_EQ(core::cargada<patients::accesosdirectos>(), nullptr);
    EXPECT_TRUE(ficha().isEnabled());
}

class Configuracion : public FichaAbierta {
protected:
    patients::accesosdirectos& abrir() {
        ficha().configpredefinido_Click();
        auto* v = core::cargada<patients::accesosdirectos>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
    std::vector<Valor> guardados() {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"),
                     {usuario()});
        std::vector<Valor> valores;
        for (int ranura = 1; ranura <= 10; ++ranura)
            valores.push_back(rs.valor(columna(ranura)));
        return valores;
    }
};

TEST_P(Configuracion, CargaLosCodigosGuardados) {
    const std::vector<Valor> codigos{Valor(), 0, 3, 44, 45, -1, 7, Valor(), 0, 22};
    for (std::size_t i = 0; i < codigos.size(); ++i)
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET %1 = ? WHERE id = ?")
                  .arg(columna(static_cast<int>(i) + 1)),
              {codigos.at(i), usuario()});
    auto& v = abrir();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Accesos Directos"));
    EXPECT_FALSE(ficha().isEnabled());
    const std::vector<int> posiciones{0, 0, 3, 44, 0, 0, 7, 0, 0, 22};
    for (int ranura = 1; ranura <= 10; ++ranura) {
        SCOPED_TRACE(ranura);
        const auto i = static_cast<std::size_t>(ranura);
        EXPECT_EQ(v.moduloseleccionado.at(i)->cantidad(), 45);
        EXPECT_EQ(v.moduloseleccionado.at(i)->indice(), posiciones.at(i - 1));
        const bool definido = posiciones.at(i - 1) != 0;
        EXPECT_EQ(v.predefinido.at(i)->isEnabled(), definido);
        if (!definido) {
            EXPECT_EQ(v.predefinido.at(i)->text(), QStringLiteral("Sin Definir"));
        }
    }
    EXPECT_EQ(v.moduloseleccionado.at(1)->texto(0), QStringLiteral("<Sin Acceso Directo>"));
    EXPECT_EQ(v.moduloseleccionado.at(1)->texto(1),
              QStringLiteral("SECCIÓN PRINCIPAL  ==>  GENERAL ==>  Consultas"));
    EXPECT_EQ(v.moduloseleccionado.at(1)->texto(32),
              QStringLiteral("SECCIÓN REVISIÓN  ==>  Urinario / Genitourinario"));
    EXPECT_EQ(v.moduloseleccionado.at(1)->texto(44), QStringLiteral("SECCIÓN EXÁMENES  ==>  Genitourinario"));
    EXPECT_EQ(v.predefinido.at(3)->text(), QStringLiteral("Signos Vitales"));
    EXPECT_EQ(v.predefinido.at(3)->toolTip(), ficha().signosvitales->toolTip());
    EXPECT_FALSE(v.predefinido.at(3)->icon().isNull());
    // A module button hidden in the record window still lends its look.
    ficha().sexo->asignarIndice(1);
    v.moduloseleccionado.at(1)->asignarIndice(33);
    EXPECT_EQ(v.predefinido.at(1)->text(), QStringLiteral("Revisión Gineco."));
    EXPECT_TRUE(v.predefinido.at(1)->isEnabled());
    // Pressing a preview does nothing.
    v.predefinido.at(1)->click();
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Configuracion, GuardarEscribeLasColumnasRegistraYAtaEnSeguida) {
    auto& v = abrir();
    v.moduloseleccionado.at(1)->asignarIndice(5);
    v.moduloseleccionado.at(2)->asignarIndice(0);
    v.moduloseleccionado.at(10)->asignarIndice(44);
    v.guardar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(guardados(), (std::vector<Valor>{5, 0, 0, 0, 0, 0, 0, 0, 0, 44}));
    EXPECT_EQ(core::cargada<patients::accesosdirectos>(), nullptr);
    EXPECT_TRUE(ficha().isEnabled());
    EXPECT_EQ(ficha().predefinido.at(1)->text(), QStringLiteral("Vacunas"));
    EXPECT_EQ(ficha().predefinido.at(10)->text(), QStringLiteral("Genitourinario"));
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM Historial ORDER BY id"));
    rs.moverUltimo();
    EXPECT_EQ(rs["ventana"].aTexto(),
              QStringLiteral("Ficha del Paciente - Configuración de Accesos Directos"));
    EXPECT_EQ(rs["accion"].aTexto(), QStringLiteral("Se presionó el botón Guardar."));
}

TEST_P(Configuracion, SinLaFilaDelUsuarioNoGuardaYQuedaAbierta) {
    auto& v = abrir();
    v.moduloseleccionado.at(1)->asignarIndice(5);
    usarUsuario(usuario() + 500);
    v.guardar->click();
    EXPECT_EQ(
        mostrados(),
        QStringList{QStringLiteral(
            "Atención...|El Usuario Activo ya No existe, debe haber sido eliminado por otro usuario.")});
    EXPECT_NE(core::cargada<patients::accesosdirectos>(), nullptr);
    EXPECT_FALSE(ficha().isEnabled());
}

TEST_P(Configuracion, CancelarEscapeYCerrarNoEscribenNada) {
    const std::vector<Valor> antes = guardados();
    for (int via = 0; via < 3; ++via) {
        SCOPED_TRACE(via);
        auto& v = abrir();
        v.moduloseleccionado.at(1)->asignarIndice(9);
        if (via == 0) v.cancelar->click();
        if (via == 1) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(v.moduloseleccionado.at(1), &esc);
        }
        if (via == 2) v.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(core::cargada<patients::accesosdirectos>(), nullptr);
        EXPECT_TRUE(ficha().isEnabled());
        EXPECT_EQ(guardados(), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Accesos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, Configuracion, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
