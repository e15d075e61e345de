#include "core/ventanas.h"
#include "platform/controles/lista.h"
#include "platform/error.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A window reached only by name, as the windows of other subsystems are.
class pruebanombre : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    pruebanombre() {
        inifecha->setObjectName(QStringLiteral("inifecha"));
        lisdocto->setObjectName(QStringLiteral("lisdocto"));
    }

    Q_INVOKABLE void listar() { ++listados; }
    Q_INVOKABLE int sumar(int a, qint64 b) { return a + static_cast<int>(b); }
    Q_INVOKABLE void recibo(std::int32_t nrohc, const QString& detalle, double importe) {
        ultimo = QStringLiteral("%1 %2 %3").arg(nrohc).arg(detalle).arg(importe);
    }

    QLineEdit* inifecha = new QLineEdit(this);
    platform::controles::Combo* lisdocto = new platform::controles::Combo(this);
    int listados = 0;
    QString ultimo;
};

TEST(VentanasPorNombre, ControlesYProcedimientosSeAlcanzanPorSuNombre) {
    core::registrarVentana("pruebanombre", [] { return new pruebanombre; });
    auto& v = core::ventanas().ventana("pruebanombre");
    auto& propia = dynamic_cast<pruebanombre&>(v);

    core::control<QLineEdit>(v, "inifecha").setText("01/02/2026");
    EXPECT_EQ(propia.inifecha->text(), "01/02/2026");
    EXPECT_EQ(&core::control<platform::controles::Combo>(v, "lisdocto"), propia.lisdocto);
    EXPECT_THROW(core::control<QLineEdit>(v, "lisdocto"), platform::Error);
    EXPECT_THROW(core::control(v, "noexiste"), platform::Error);

    core::llamar(v, "listar");
    EXPECT_EQ(propia.listados, 1);
    EXPECT_EQ(core::llamar(v, "sumar", {2, 40}).toInt(), 42);
    core::llamar(v, "recibo", {7, QStringLiteral("Consulta"), 1234.5});
    EXPECT_EQ(propia.ultimo, "7 Consulta 1234.5");
    EXPECT_THROW(core::llamar(v, "listar", {1}), platform::Error);
    EXPECT_THROW(core::llamar(v, "nohay"), platform::Error);
    v.descargar();
}

TEST(VentanasPorNombre, UnComboBloqueadoSoloCambiaPorCodigo) {
    platform::controles::Combo combo;
    combo.agregar("uno");
    combo.agregar("dos");
    combo.asignarIndice(0);
    combo.asignarBloqueado(true);
    combo.showPopup();
    EXPECT_FALSE(combo.view()->isVisible());
    combo.asignarIndice(1);
    EXPECT_EQ(combo.indice(), 1);
}

} // namespace

#include "test_ventanas_por_nombre.moc"
