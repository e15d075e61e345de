// Every launcher of the record window, reached through the shortcut codes 1 to 44 and the orders and
// documents buttons, for each kind of user and patient: the message it refuses with, or the window
// it opens with its tag, caption and width, the record window disabled until that window closes.

#include "patients/entorno_ficha.h"

#include "platform/controles/grilla.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace prueba {
namespace {

enum class Chequeo { Ninguno, Fila, Derecho };
enum class Escenario { SinUsuario, DerechoCero, DerechoConcedido, PacienteEliminado, Mujer, Hombre, SinSexo };

struct Modulo {
    int codigo; // the shortcut code; 0 for the launchers no shortcut runs
    void (pacientes::*manejador)();
    const char* ventana;
    Chequeo chequeo;
    int sexoRechazado; // 0 refused for women, 1 for men, -1 for nobody
    const char* tag;
    const char* titulo; // empty: not checked
    bool angosta = false;
};

const QString kRevision = QStringLiteral("Revisión por Aparatos y Sistemas - ");
const QString kExamen = QStringLiteral("Examen del Paciente - ");

// clang-format off
const std::vector<Modulo> kModulos{
    {1, nullptr, "listaconsultas", Chequeo::Ninguno, -1, nullptr, "Consultas"},
    {2, nullptr, "antegene", Chequeo::Fila, -1, nullptr, ""},
    {3, nullptr, "historialsignos", Chequeo::Ninguno, -1, "1", "Historial de Signos Vitales"},
    {4, nullptr, "estudioslista", Chequeo::Derecho, -1, nullptr, "Estudios del paciente Pérez, Ana"},
    {5, nullptr, "vacunas", Chequeo::Derecho, -1, nullptr, "Carnet de Vacunas"},
    {6, nullptr, "cirugias", Chequeo::Derecho, -1, nullptr, "Cirugías Realizadas"},
    {7, nullptr, "histoclinica", Chequeo::Derecho, -1, "1", "Historia Clínica"},
    {8, nullptr, "graficasp", Chequeo::Derecho, -1, nullptr, "Controles Antropométricos"},
    {9, nullptr, "alimentos", Chequeo::Derecho, -1, nullptr, "Alimentación"},
    {10, nullptr, "pautas", Chequeo::Derecho, -1, nullptr, "Pautas Madurativas"},
    {11, nullptr, "biomicroscopia", Chequeo::Derecho, -1, nullptr, "Biomicroscopía"},
    {12, nullptr, "fondodeojo", Chequeo::Derecho, -1, nullptr, "Fondo de Ojos"},
    {13, nullptr, "nerviooptico", Chequeo::Derecho, -1, nullptr, "Nervio Óptico"},
    {14, nullptr, "antegine", Chequeo::Derecho, -1, nullptr, ""},
    {15, nullptr, "fichaobs", Chequeo::Derecho, -1, nullptr, "Ficha Obstétrica"},
    {16, nullptr, "esquemapatomama", Chequeo::Derecho, -1, nullptr, "Examen Mamario"},
    {17, nullptr, "esquemacolpos", Chequeo::Derecho, -1, nullptr, "Examen Colposcópico"},
    {18, nullptr, "lesionesvulva", Chequeo::Derecho, -1, nullptr, "Lesiones de Vulva"},
    {19, nullptr, "ultrasonido", Chequeo::Derecho, -1, nullptr, "Ultrasonido"},
    {20, nullptr, "historialpap", Chequeo::Derecho, -1, nullptr, "Historial de los PAP realizados"},
    {21, nullptr, "odontograma", Chequeo::Derecho, -1, nullptr, "Odontograma Actual"},
    {22, nullptr, "presupuestoslista", Chequeo::Fila, -1, nullptr, "Presupuestos"},
    {23, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "0", "Estado General"},
    {24, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "1", "Cardiopulmonar"},
    {25, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "2", "Digestivo"},
    {26, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "3", "Endocrino"},
    {27, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "5", "Musculoesquel.", true},
    {28, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "6", "Neurológico"},
    {29, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "7", "ONG (ORL)"},
    {30, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "9", "Salud Mental"},
    {31, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "10", "Salud Sexual"},
    {32, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "8", nullptr},
    {33, nullptr, "listaexamenes", Chequeo::Derecho, 1, "4", "Revisión Gineco.", true},
    {34, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "100", "Físico General"},
    {35, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "101", "Cardiovascular"},
    {36, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "102", "Respiratorio"},
    {37, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "103", "Abdominal"},
    {38, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "104", "Dermatológico"},
    {39, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "105", "Neurológico"},
    {40, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "106", "Mental"},
    {41, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "107", "Oftalmológico"},
    {42, nullptr, "listaexamenes", Chequeo::Ninguno, -1, "108", "ONG (ORL)"},
    {43, nullptr, "listaexamenes", Chequeo::Derecho, 1, "111", "Examen Gineco.", true},
    {44, nullptr, "listaexamenes", Chequeo::Ninguno, 0, "109", "Genitourinario"},
    {0, &pacientes::botordenes_Click, "ordenes", Chequeo::Derecho, -1, nullptr, "Ordenes, Sesiones y Pagos"},
    {0, &pacientes::certifi_Click, "certificadoshistorial", Chequeo::Derecho, -1, "1",
     "Informes, Notas, Certificados, Recetas, Cartas, Solicitudes, etc."},
};
// clang-format on

const char* nombre(Escenario e) {
    switch (e) {
    case Escenario::SinUsuario:
        return "sin usuario";
    case Escenario::DerechoCero:
        return "derecho 0";
    case Escenario::DerechoConcedido:
        return "derecho concedido";
    case Escenario::PacienteEliminado:
        return "paciente eliminado";
    case Escenario::Mujer:
        return "mujer";
    case Escenario::Hombre:
        return "hombre";
    case Escenario::SinSexo:
        return "sin sexo";
    }
    return "";
}

// The message the launch ends with, or an empty text when its window opens.
QString rechazo(const Modulo& m, Escenario e) {
    switch (e) {
    case Escenario::SinUsuario:
        return m.chequeo == Chequeo::Ninguno ? QString() : kSinUsuario;
    case Escenario::DerechoCero:
        return m.chequeo == Chequeo::Derecho ? kSinPermiso : QString();
    case Escenario::PacienteEliminado:
        return kEliminado;
    case Escenario::Mujer:
        return m.sexoRechazado == 0 ? QStringLiteral("Módulo no disponible para pacientes de sexo femenino.")
                                    : QString();
    case Escenario::Hombre:
        return m.sexoRechazado == 1 ? QStringLiteral("Módulo no disponible para pacientes de sexo masculino.")
                                    : QString();
    default:
        return {};
    }
}

QString tagDe(core::Ventana& v) {
    if (auto* w = dynamic_cast<consultations::listaexamenes*>(&v)) return w->Tag;
    if (auto* w = dynamic_cast<history::histoclinica*>(&v)) return w->Tag;
    if (auto* w = dynamic_cast<exams::historialsignos*>(&v)) return w->Tag;
    if (auto* w = dynamic_cast<documents::certificadoshistorial*>(&v)) return w->Tag;
    return {};
}

class Lanzadores : public FichaAbierta {
protected:
    void preparar(Escenario e) {
        const int conDerechos = usuario();
        if (e == Escenario::DerechoCero) usarUsuario(agregarUsuario(false));
        if (e == Escenario::SinUsuario) usarUsuario(conDerechos + 1000);
        if (e == Escenario::PacienteEliminado)
            fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25"));
        const int sexo = e == Escenario::Hombre ? 1 : e == Escenario::Mujer ? 0 : -1;
        ficha().sexo->asignarIndice(sexo);
    }

    // Binds code `codigo` to the first shortcut with a user who has rights, then clicks it.
    void lanzar(const Modulo& m) {
        if (m.manejador) {
            (ficha().*m.manejador)();
            return;
        }
        ficha().predefinido.at(1)->setProperty("Tag", QString::number(m.codigo));
        ficha().predefinido_Click(1);
    }
};

TEST_P(Lanzadores, CadaModuloPorCadaUsuarioYPaciente) {
    for (const Escenario e :
         {Escenario::SinUsuario, Escenario::DerechoCero, Escenario::DerechoConcedido,
          Escenario::PacienteEliminado, Escenario::Mujer, Escenario::Hombre, Escenario::SinSexo}) {
        for (const Modulo& m : kModulos) {
            SCOPED_TRACE(std::string(nombre(e)) + " / " + m.ventana + " / código " +
                         std::to_string(m.codigo));
            // Each case on a fresh user and patient row.
            fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25"));
            agregar(
                "Pacientes",
                {{"NroHC", 25}, {"Apellido", QStringLiteral("Pérez")}, {"Nombres", QStringLiteral("Ana")}});
            usarUsuario(usuario());
            ficha().apellido->setText(QStringLiteral("Pérez"));
            ficha().nombres->setText(QStringLiteral("Ana"));
            preparar(e);
            dialogos::usarGuion();
            lanzar(m);
            const QString esperado = rechazo(m, e);
            const QString nombreVentana = QString::fromUtf8(m.ventana);
            core::Ventana* abierta = core::ventanas().buscar(nombreVentana);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            if (!esperado.isEmpty()) {
                ASSERT_EQ(dialogos::mostrados().size(), 1u);
                EXPECT_EQ(dialogos::mostrados().front().texto, esperado);
                EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
                EXPECT_TRUE(abierta == nullptr || abierta->widget().isHidden());
                EXPECT_TRUE(ficha().isEnabled());
                continue;
            }
            EXPECT_TRUE(dialogos::mostrados().empty());
            ASSERT_NE(abierta, nullptr);
            EXPECT_TRUE(abierta->widget().isVisible());
            EXPECT_FALSE(ficha().isEnabled());
            if (m.tag) {
                EXPECT_EQ(tagDe(*abierta), QString::fromUtf8(m.tag));
            }
            QString titulo = QString::fromUtf8(m.titulo ? m.titulo : "");
            if (m.codigo >= 23 && m.codigo <= 33)
                titulo = kRevision + (m.titulo ? titulo : ficha().sistemas.at(8)->text());
            if (m.codigo >= 34 && m.codigo <= 44) titulo = kExamen + titulo;
            if (!titulo.isEmpty()) {
                EXPECT_EQ(abierta->widget().windowTitle(), titulo);
            }
            if (m.angosta) {
                EXPECT_EQ(abierta->widget().width(), 4770 / 15);
            }
            if (auto* lista = dynamic_cast<consultations::listaexamenes*>(abierta)) {
                EXPECT_EQ(lista->fravistaprevia->isHidden(), m.angosta);
                EXPECT_EQ(lista->signosvitales->isVisible(), m.codigo == 34);
            }
            abierta->descargar();
            EXPECT_TRUE(ficha().isEnabled());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// Doubles of the module windows that note what the launcher left set while they fill.
class ListaExamenesGrabadora : public consultations::listaexamenes {
public:
    void listardoctoresficha() override { banderas.push_back(core::listaexameneslista); }
    void cargaexamenes(std::int16_t tipo) override {
        banderas.push_back(core::listaexameneslista);
        tipos.push_back(tipo);
    }
    inline static std::vector<int> banderas;
    inline static std::vector<int> tipos;
};

class ListaConsultasGrabadora : public consultations::listaconsultas {
public:
    void listardoctoresficha() override { banderas.push_back(core::listaconsultaslista); }
    void cargaconsultas() override { banderas.push_back(core::listaconsultaslista); }
    inline static std::vector<int> banderas;
};

class OrdenesGrabadora : public billing::ordenes {
public:
    void listarordenes() override { banderas.push_back(core::ordenescargadas); }
    void listarsesiones() override { banderas.push_back(core::ordenescargadas); }
    void listarpagos() override { banderas.push_back(core::ordenescargadas); }
    inline static std::vector<int> banderas;
};

// Whether the busy pointer shows while a module window fills.
class CirugiasConReloj : public history::cirugias {
public:
    void cargar() override { reloj = QApplication::overrideCursor() != nullptr; }
    inline static bool reloj = false;
};

class AlimentosConReloj : public history::alimentos {
public:
    void cargar() override { reloj = QApplication::overrideCursor() != nullptr; }
    inline static bool reloj = true;
};

class CirugiasQueFalla : public history::cirugias {
public:
    void cargar() override { throw platform::Error(7, QStringLiteral("Memoria insuficiente")); }
};

TEST_P(Lanzadores, LasBanderasQuedanEnCeroMientrasSeLlenaYEnUnoDespues) {
    core::fabricarComo<consultations::listaexamenes, ListaExamenesGrabadora>();
    core::fabricarComo<consultations::listaconsultas, ListaConsultasGrabadora>();
    core::fabricarComo<billing::ordenes, OrdenesGrabadora>();
    ListaExamenesGrabadora::banderas.clear();
    ListaExamenesGrabadora::tipos.clear();
    ListaConsultasGrabadora::banderas.clear();
    OrdenesGrabadora::banderas.clear();
    ficha().examenes_Click(3);
    ficha().botconsul_Click();
    ficha().botordenes_Click();
    EXPECT_EQ(ListaExamenesGrabadora::banderas, (std::vector<int>{0, 1}));
    EXPECT_EQ(ListaExamenesGrabadora::tipos, std::vector<int>{103});
    EXPECT_EQ(ListaConsultasGrabadora::banderas, (std::vector<int>{0, 1}));
    EXPECT_EQ(OrdenesGrabadora::banderas, (std::vector<int>{0, 1, 1}));
    core::registrarVentana(QStringLiteral("listaexamenes"), [] { return new consultations::listaexamenes; });
    core::registrarVentana(QStringLiteral("listaconsultas"),
                           [] { return new consultations::listaconsultas; });
    core::registrarVentana(QStringLiteral("ordenes"), [] { return new billing::ordenes; });
}

TEST_P(Lanzadores, ElRelojSoloEnLosModulosQueLoPiden) {
    core::fabricarComo<history::cirugias, CirugiasConReloj>();
    core::fabricarComo<history::alimentos, AlimentosConReloj>();
    ficha().botcirugias_Click();
    core::cargada<history::cirugias>()->descargar();
    ficha().alim_Click();
    EXPECT_TRUE(CirugiasConReloj::reloj);
    EXPECT_FALSE(AlimentosConReloj::reloj);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    core::registrarVentana(QStringLiteral("cirugias"), [] { return new history::cirugias; });
    core::registrarVentana(QStringLiteral("alimentos"), [] { return new history::alimentos; });
}

TEST_P(Lanzadores, LaHistoriaSoloSeEditaSinBloqueoYConDerechoAModificar) {
    fijar(QStringLiteral("UPDATE [Pacientes] SET alergias = ?, GrupoSanguineo = 2, FactorSanguineo = NULL, "
                         "HC = ? WHERE NroHC = 25"),
          {QStringLiteral("  Penicilina "), QStringLiteral("{\\rtf1 Texto previo}")});
    struct Caso {
        int hcbloqueada;
        int modificar;
        bool editable;
    };
    for (const Caso c : {Caso{1, -1, true}, Caso{1, 0, false}, Caso{0, -1, false}, Caso{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.hcbloqueada) + " " + std::to_string(c.modificar));
        core::hcbloqueada = static_cast<std::int16_t>(c.hcbloqueada);
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesomodificarhc = ? WHERE id = ?"),
              {c.modificar, usuario()});
        ficha().bothc_Click();
        auto* h = core::cargada<history::histoclinica>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->historia->isReadOnly(), !c.editable);
        for (QPushButton* b : {h->fechahora, h->edad, h->plantilla})
            EXPECT_EQ(b->isHidden(), !c.editable);
        EXPECT_EQ(h->alergias->toPlainText(), QStringLiteral("Penicilina"));
        EXPECT_EQ(h->gruposangui->indice(), 2);
        EXPECT_EQ(h->factorsangui->indice(), -1); // never stored: nothing chosen
        EXPECT_EQ(h->historia->texto().trimmed(), QStringLiteral("Texto previo"));
        EXPECT_EQ(h->historia->inicioSeleccion(), h->historia->texto().size());
        h->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Lanzadores, LasColumnasDentalesSiguenElAjusteDelPuesto) {
    struct Caso {
        const char* ajuste;
        std::vector<int> anchos;
    };
    for (const Caso& c :
         {Caso{"1", {600, 465, 0, 0}}, Caso{"0", {0, 0, 780, 915}}, Caso{" ", {0, 0, 780, 915}}}) {
        SCOPED_TRACE(c.ajuste);
        core::escribirsetup([&c](core::RegistroSetup& r) { r.columnasdental = QString::fromUtf8(c.ajuste); });
        ficha().botordenes_Click();
        auto* o = core::cargada<billing::ordenes>();
        ASSERT_NE(o, nullptr);
        std::vector<int> anchos;
        for (int columna = 7; columna <= 10; ++columna)
            anchos.push_back(o->lista2->anchoColumna(columna));
        EXPECT_EQ(anchos, c.anchos);
        EXPECT_EQ(o->moduodonto->isChecked(), c.anchos.front() == 600);
        o->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Lanzadores, PresupuestosAbiertosDesdeElMenuSoloSeTraenConElAviso) {
    auto& lista = core::ventana<budgets::presupuestoslista>();
    lista.mostrar();
    ficha().botonpresu_Click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral(
                               "Atención...|La ventana Presupuestos fue abierta desde el Menú Principal. "
                               "Ciérrela y vuelvala abrir desde la Ficha del Paciente si desea ver y/o "
                               "cargar presupuestos del paciente actual.")});
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Exclamacion);
    EXPECT_TRUE(ficha().isEnabled());
    EXPECT_EQ(lista.nuhcpacipresu->text(), QStringLiteral("0"));

    lista.descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogos::usarGuion();
    const int antes = Registros(core::conexion, QStringLiteral("SELECT * FROM Historial")).cantidad();
    ficha().botonpresu_Click();
    auto* deLaFicha = core::cargada<budgets::presupuestoslista>();
    ASSERT_NE(deLaFicha, nullptr);
    EXPECT_EQ(deLaFicha->nuhcpacipresu->text(), QStringLiteral("25"));
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM Historial ORDER BY id"));
    ASSERT_EQ(rs.cantidad(), antes + 1);
    rs.moverUltimo();
    EXPECT_EQ(rs["ventana"].aTexto(), QStringLiteral("Ficha del Paciente"));
    EXPECT_EQ(rs["accion"].aTexto(),
              QStringLiteral("Se ingresó a la ventana Presupuestos desde la Ficha del Paciente."));

    // Opened for a patient, it is only brought forward.
    dialogos::usarGuion();
    ficha().setEnabled(true);
    ficha().botonpresu_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(Registros(core::conexion, QStringLiteral("SELECT * FROM Historial")).cantidad(), antes + 1);
}

TEST_P(Lanzadores, UnUsuarioDeAccesoParcialSoloLlegaAPresupuestos) {
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesoparcialpaciente = ? WHERE id = ?"),
          {-1, usuario()});
    for (const int codigo : {1, 7, 23, 22}) {
        SCOPED_TRACE(codigo);
        dialogos::usarGuion();
        ficha().predefinido.at(2)->setProperty("Tag", QString::number(codigo));
        ficha().predefinido_Click(2);
        if (codigo == 22) {
            EXPECT_TRUE(dialogos::mostrados().empty());
            EXPECT_NE(core::cargada<budgets::presupuestoslista>(), nullptr);
        } else {
            EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Atención...|") + kSinPermiso});
            EXPECT_TRUE(ficha().isEnabled());
        }
    }
}

TEST_P(Lanzadores, UnErrorAlPrepararElModuloDejaLaFichaUsable) {
    core::fabricarComo<history::cirugias, CirugiasQueFalla>();
    ficha().botcirugias_Click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Error...|(7) Memoria insuficiente")});
    EXPECT_TRUE(ficha().isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The half-prepared module is gone: the next opening prepares a fresh one.
    EXPECT_EQ(core::cargada<history::cirugias>(), nullptr);
    core::registrarVentana(QStringLiteral("cirugias"), [] { return new history::cirugias; });
    ficha().botcirugias_Click();
    EXPECT_NE(core::cargada<history::cirugias>(), nullptr);
    EXPECT_EQ(dynamic_cast<CirugiasQueFalla*>(core::cargada<history::cirugias>()), nullptr);
}

TEST_P(Lanzadores, LasEtiquetasDelPacienteLleganALosModulos) {
    ficha().edad->setText(QStringLiteral("6 años"));
    ficha().apellido2->setText(QStringLiteral(" Gil "));
    ficha().vacun_Click();
    auto* v = core::cargada<history::vacunas>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->fecnac->text(), QStringLiteral(" 05/03/2020"));
    EXPECT_EQ(v->edadactu->text(), QStringLiteral(" 6 años"));
    v->descargar();
    ficha().percentilo_Click();
    auto* g = core::cargada<exams::graficasp>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->paciente->text(), QStringLiteral(" Ana Pérez"));
    EXPECT_EQ(g->edad->text(), QStringLiteral("6 años"));
    g->descargar();
    ficha().ultrasoni_Click();
    auto* u = core::cargada<obstetrics::ultrasonido>();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->nombrepaci->text(), QStringLiteral(" Ana Pérez Gil"));
    u->descargar();
    ficha().botonodonto_Click();
    auto* o = core::cargada<exams::odontograma>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->odonto->anchotrazo, 4);
    EXPECT_EQ(o->odonto->colortrazo, QColor(0, 0, 255));
    EXPECT_EQ(o->verodo->indice(), 1);
    o->descargar();
    ficha().verhistorialpap_Click();
    EXPECT_EQ(core::origenhistorialpap, 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, Lanzadores, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
