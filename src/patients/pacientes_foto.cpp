#include "patients/pacientes.h"

#include "core/captura.h"
#include "core/errores_ui.h"
#include "core/verificacion.h"
#include "patients/fotopaciente.h"
#include "platform/dialogos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;

// The photo as the record window shows it: fitted into the picture box.
void mostrarfoto(QLabel& fotopaci, const QString& ruta) {
    fotopaci.setPixmap(
        cargarfoto(ruta).scaled(fotopaci.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void avisarerrorfoto(const std::exception& error) {
    dialogos::mensaje(textoerrorfoto(error), dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Error..."));
}

} // namespace

void pacientes::elegirfoto_Click() {
    if (!core::verificarbase() || !verificarpaciente()) return;
    const QString todas = QStringLiteral("Todas las imágenes. (*.jpg *.bmp *.gif)");
    const QString archivo = dialogos::abrirArchivo(
        QString(), QDir::homePath(),
        QStringLiteral("Imagen (*.jpg);;Imagen (*.bmp);;Imagen (*.gif);;") + todas, todas);
    if (archivo.isEmpty()) return;
    try {
        crearcarpetasfotos();
        const QString foto = rutafoto(HC->text());
        copiarfoto(archivo, foto);
        nofoto->setVisible(false);
        mostrarfoto(*fotopaci, foto);
    } catch (const std::exception& error) {
        avisarerrorfoto(error);
    }
}

void pacientes::borrarfoto_Click() {
    if (!core::verificarbase() || !verificarpaciente()) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar la Foto de Perfil actual?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
                          2) != dialogos::Respuesta::Si)
        return;
    // Nothing to delete is no error.
    QFile::remove(rutafoto(HC->text()));
    fotopaci->clear();
    nofoto->setVisible(true);
}

void pacientes::webcaminiciar_Click() {
    elegirfoto->setEnabled(false);
    borrarfoto->setEnabled(false);
    framefoto->setVisible(false);
    webcampic->setVisible(true);
    webcaminiciar->setVisible(false);
    webcamcapturar->setVisible(true);
    webcamcancelar->setVisible(true);
    // The preview box is laid out before the capture window takes its size.
    QCoreApplication::processEvents();
    core::iniciarcaptura(*webcampic);
}

void pacientes::webcamcapturar_Click() {
    if (!core::verificarbase()) return;
    try {
        crearcarpetasfotos();
        const QString foto = rutafoto(HC->text());
        core::capturarimagen(foto);
        if (QFileInfo(foto).isFile()) {
            mostrarfoto(*fotopaci, foto);
            nofoto->setVisible(false);
        }
        elegirfoto->setEnabled(true);
        borrarfoto->setEnabled(true);
        framefoto->setVisible(true);
        webcampic->setVisible(false);
        webcaminiciar->setVisible(true);
        webcamcapturar->setVisible(false);
        webcamcancelar->setVisible(false);
    } catch (const std::exception& error) {
        avisarerrorfoto(error);
    }
}

void pacientes::webcamcancelar_Click() {
    elegirfoto->setEnabled(true);
    borrarfoto->setEnabled(true);
    framefoto->setVisible(true);
    webcampic->setVisible(false);
    QCoreApplication::processEvents();
    core::cerrarcaptura();
    webcaminiciar->setVisible(true);
    webcamcapturar->setVisible(false);
    webcamcancelar->setVisible(false);
}

} // namespace patients
