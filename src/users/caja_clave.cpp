#include "users/caja_clave.h"

#include "core/errores_ui.h"
#include "platform/controles/limite_texto.h"
#include "users/claves.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace users {

namespace {

constexpr char16_t kRetroceso = 8;
constexpr char16_t kPrimerCaracter = 48;  // "0"
constexpr char16_t kUltimoCaracter = 122; // "z"

bool esEnter(const QKeyEvent& tecla) {
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

class TeclasClave : public QObject {
public:
    TeclasClave(QLineEdit& caja, std::function<void()> aceptar)
        : QObject(&caja), aceptar_(std::move(aceptar)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
        const auto& tecla = static_cast<const QKeyEvent&>(*evento);
        if (esEnter(tecla)) {
            core::ejecutarManejador(aceptar_);
            return true;
        }
        const QString texto = tecla.text();
        if (texto.isEmpty()) return false; // moves and deletions carry no character
        const QChar caracter = texto.front();
        return !(caracterdeclave(caracter) || caracter.unicode() == kRetroceso);
    }

private:
    std::function<void()> aceptar_;
};

} // namespace

bool caracterdeclave(QChar caracter) {
    return caracter.unicode() >= kPrimerCaracter && caracter.unicode() <= kUltimoCaracter;
}

void prepararcajaclave(QLineEdit& caja, std::function<void()> aceptar) {
    caja.setEchoMode(QLineEdit::Password);
    caja.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    caja.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-z]*")), &caja));
    platform::controles::limitarTexto(&caja, kLargoMaximoClave);
    caja.setContextMenuPolicy(Qt::NoContextMenu);
    caja.installEventFilter(new TeclasClave(caja, std::move(aceptar)));
}

} // namespace users
