#include "platform/controles/limite_texto.h"

#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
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

// Cuts what the user inserted past the limit. setPlainText replaces the text with the undo history
// switched off, which tells a text set by code from an edit.
class LimiteVariasLineas final : public QObject {
public:
    static constexpr char kNombre[] = "limiteTexto";

    LimiteVariasLineas(QPlainTextEdit* caja, int maximo) : QObject(caja), caja_(caja), maximo_(maximo) {
        setObjectName(QString::fromLatin1(kNombre));
        connect(caja->document(), &QTextDocument::contentsChange, this, &LimiteVariasLineas::anotar);
        connect(caja, &QPlainTextEdit::textChanged, this, &LimiteVariasLineas::recortar);
    }

private:
    // The change's own figures may cover more than what was typed; their difference does not.
    void anotar(int, int quitados, int agregados) {
        const QTextDocument& documento = *caja_->document();
        if (!documento.isUndoRedoEnabled()) return;
        const int largo = documento.characterCount() - 1;
        const int anterior = largo - agregados + quitados;
        exceso_ = std::min(largo - std::max(maximo_, anterior), agregados - quitados);
    }
    // The insertion ends at the caret: its tail goes, as a pasted text is cut at the limit.
    void recortar() {
        if (exceso_ <= 0) return;
        QTextCursor cursor = caja_->textCursor();
        const int hasta = cursor.position();
        cursor.setPosition(std::max(0, hasta - exceso_));
        cursor.setPosition(hasta, QTextCursor::KeepAnchor);
        exceso_ = 0;
        cursor.removeSelectedText();
    }

    QPlainTextEdit* caja_;
    int maximo_;
    int exceso_ = 0;
};

} // namespace

void limitarTexto(QPlainTextEdit* caja, int maximo) {
    delete caja->findChild<QObject*>(QString::fromLatin1(LimiteVariasLineas::kNombre),
                                     Qt::FindDirectChildrenOnly);
    if (maximo > 0) new LimiteVariasLineas(caja, maximo);
}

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
