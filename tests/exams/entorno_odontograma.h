#pragma once

// The odontogram of patient 25, opened on an empty chart, with its picture folder under the test's
// program folder.

#include "consultations/elegirprac.h"
#include "core/globales.h"
#include "exams/odontograma.h"
#include "exams/odontograma_grafico.h"
#include "patients/pacientes.h"
#include "support/entorno_ventanas.h"

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QToolButton>

namespace prueba {

inline constexpr int kPaciente = 25;
inline const QRgb kAzul = qRgb(0, 0, 255);
inline const QRgb kBlanco = qRgb(255, 255, 255);
inline const QRgb kNegro = qRgb(0, 0, 0);

class Odontograma : public EntornoVentanas {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        carpetaAntes_ = core::carpetadatos;
        core::carpetadatos = carpeta();
        core::ventana<patients::pacientes>().HC->setText(QString::number(kPaciente));
        abrir();
    }

    static exams::odontograma& odo() { return core::ventana<exams::odontograma>(); }
    static QRgb pixel(int x, int y) { return odo().odonto->imagen.pixel(x, y); }

    // As the patient record opens it: the pen, the professionals and the current chart.
    static void abrir() {
        auto& v = odo();
        v.odonto->anchotrazo = 4;
        v.odonto->colortrazo = QColor(0, 0, 255);
        v.listarlisdocto();
        v.verodo->asignarIndice(1);
    }

    static void herramienta(int i) { odo().boton[static_cast<std::size_t>(i)]->click(); }
    static void izquierdo(double x, double y) { odo().odonto_MouseDown(1, 0, x, y); }
    static void derecho(double x, double y) { odo().odonto_MouseDown(2, 0, x, y); }

    QString rutaImagen(const QString& nombre) const {
        return carpeta() + QStringLiteral("/Imagenes/Odontogramas/") + nombre;
    }

    // A chart row of the patient.
    static int fila(int tipo, const QString& dientes, const QDate& dia, const QString& notas = {}) {
        return agregar("Pacientes Odontogramas", {{"NroPaci", kPaciente},
                                                  {"tipo", tipo},
                                                  {"Dientes", dientes},
                                                  {"fecha", QDateTime(dia, QTime(0, 0))},
                                                  {"observaciones", notas}});
    }

protected:
    void descargarVentanas() override {
        for (int ranura = 1; ranura <= 6; ++ranura)
            descargar(QStringLiteral("elegirprac%1").arg(ranura));
        descargar(QStringLiteral("odontograma"));
        descargar(QStringLiteral("pacientes"));
    }

    void restablecer() override {
        core::carpetadatos = carpetaAntes_;
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

private:
    QString carpetaAntes_;
};

} // namespace prueba
