#include "platform/controles/limite_texto.h"

#include <algorithm>

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace platform::controles {
namespace {

// Runs only on what the user changes: setText bypasses validators.
class ValidadorLimite final : public QValidator {
public:
    ValidadorLimite(QLineEdit* caja, int maximo) : QValidator(caja), caja_(caja), maximo_(maximo) {}

    int maximo() const { return maximo_; }

    State validate(QString& entrada, int& posicion) const override {
        const qsizetype anterior = caja_ ? caja_->text().size() : 0;
        const qsizetype permitido = std::max<qsizetype>(maximo_, anterior);
        if (entrada.size() <= permitido) return Acceptable;
        // The excess is what was just inserted, before the caret: drop its tail, as a pasted
        // text is cut at the limit.
        const qsizetype exceso = entrada.size() - permitido;
        const qsizetype desde = std::max<qsizetype>(0, posicion - exceso);
        entrada.remove(desde, exceso);
        posicion = static_cast<int>(desde);
        return Acceptable;
    }

private:
    QPointer<QLineEdit> caja_;
    int maximo_;
};

} // namespace

void limitarTexto(QLineEdit* caja, int maximo) {
    if (auto* anterior = dynamic_cast<const ValidadorLimite*>(caja->validator())) {
        caja->setValidator(nullptr);
        delete anterior;
    }
    if (maximo > 0) caja->setValidator(new ValidadorLimite(caja, maximo));
}

int limiteTexto(const QLineEdit* caja) {
    auto* validador = dynamic_cast<const ValidadorLimite*>(caja->validator());
    return validador ? validador->maximo() : 0;
}

} // namespace platform::controles
