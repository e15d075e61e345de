#include "platform/dialogos.h"

namespace platform::dialogos {

namespace {
std::vector<Mostrado> registro;
}

Respuesta mensaje(const QString&, Botones, Icono, const QString&, int) { return Respuesta::Aceptar; }
std::optional<QString> entrada(const QString&, const QString&, const QString&, bool) { return std::nullopt; }
QString abrirArchivo(const QString&, const QString&, const QString&) { return {}; }
QString guardarArchivo(const QString&, const QString&, const QString&) { return {}; }
QString elegirCarpeta(const QString&, const QString&) { return {}; }
std::optional<QColor> elegirColor(const QColor&) { return std::nullopt; }
std::optional<QFont> elegirFuente(const QFont&) { return std::nullopt; }
std::optional<QString> elegirImpresora(const QString&) { return std::nullopt; }
void usarGuion(const std::vector<QString>&) {}
void agregarRespuesta(const QString&) {}
void usarDialogosReales() {}
bool enModoGuion() { return false; }
const std::vector<Mostrado>& mostrados() { return registro; }
void olvidarMostrados() { registro.clear(); }

} // namespace platform::dialogos
