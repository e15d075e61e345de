#include "platform/controles/limite_texto.h"

#include <algorithm>

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace platform::controles {
namespace {

// The toolkit validates the new text after every change, the user's and the code's alike.
// Only a user's edit leaves something to undo (setting the text clears the history), so that
// is what tells the two apart; the text before the change is remembered from the last change.
class ValidadorLimite final : public QValidator {
public:
    ValidadorLimite(QLineEdit* caja, int maximo, QValidator* propio)
        : QValidator(caja), caja_(caja), maximo_(maximo), propio_(propio), anterior_(caja->text()) {
        connect(caja, &QLineEdit::textChanged, this, [this](const QString& texto) { anterior_ = texto; });
    }

    int maximo() const { return maximo_; }
    void cambiarMaximo(int maximo) { maximo_ = maximo; }
    QValidator* propio() const { return propio_; }

    State validate(QString& entrada, int& posicion) const override {
        if (!limitar(entrada, posicion)) return Invalid;
        return propio_ ? propio_->validate(entrada, posicion) : Acceptable;
    }

    void fixup(QString& entrada) const override {
        if (propio_) propio_->fixup(entrada);
    }

private:
    // Cuts what the user just inserted (it ends at the caret) to what fits, as a pasted text is
    // cut at the limit; false when nothing of it fits. An over-long text set by code may be
    // edited but never grows.
    bool limitar(QString& entrada, int& posicion) const {
        const qsizetype permitido = std::max<qsizetype>(maximo_, anterior_.size());
        if (entrada.size() <= permitido || !caja_ || !caja_->isUndoAvailable()) return true;
        const qsizetype exceso = entrada.size() - permitido;
        const qsizetype desde = std::max<qsizetype>(0, posicion - exceso);
        entrada.remove(desde, exceso);
        posicion = static_cast<int>(desde);
        return entrada != anterior_;
    }

    QPointer<QLineEdit> caja_;
    int maximo_;
    QPointer<QValidator> propio_;
    QString anterior_;
};

ValidadorLimite* limiteDe(const QLineEdit* caja) {
    return dynamic_cast<ValidadorLimite*>(const_cast<QValidator*>(caja->validator()));
}

} // namespace

void limitarTexto(QLineEdit* caja, int maximo) {
    auto* limite = limiteDe(caja);
    if (limite && maximo > 0) {
        limite->cambiarMaximo(maximo);
    } else if (limite) {
        caja->setValidator(limite->propio());
        delete limite;
    } else if (maximo > 0) {
        auto* propio = const_cast<QValidator*>(caja->validator());
        caja->setValidator(new ValidadorLimite(caja, maximo, propio));
    }
}

int limiteTexto(const QLineEdit* caja) {
    const auto* limite = limiteDe(caja);
    return limite ? limite->maximo() : 0;
}

} // namespace platform::controles
