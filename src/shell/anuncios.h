#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::controles {
class Lista;
class TextoEnriquecido;
} // namespace platform::controles

namespace platform::db {
class Conexion;
}

namespace shell {

// The active user's stored conversation; empty when the row is missing or its text is null.
QString leerconversacion();

// Appends `mensaje` to the conversation of user `id`, or with `todosmenos` to that of every user
// but `id`, in one statement: messages that several workstations append at once all stay.
// Returns the number of conversations changed.
long long agregaranuncio(platform::db::Conexion& conexion, const QString& mensaje, std::int32_t id,
                         bool todosmenos = false);

// Plays `chat.wav` of the program folder without waiting; nothing when the file is missing.
void sonarchat();
// The player of the chat sound; by default a sound player of the system when one is installed.
void fijarreproductor(std::function<void(const QString& archivo)> reproductor);

// The chat window: the active user's conversation, a message box and the list of recipients.
class anuncios : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "anuncios";

    anuncios();

    bool esHija() const override { return true; }

    void listardoctores();
    void enviar_Click();
    void limpiar_Click();
    void mensaje_KeyPress(int& KeyAscii);
    void Form_KeyPress(int& KeyAscii);

    // Puts the conversation into its box, the caret after the last character.
    void mostrarconversacion(const QString& texto);
    // Top edge 0, right edge 60 twips left of the screen's.
    void ubicar();
    void enfocar();

    platform::controles::TextoEnriquecido* anuncio;
    QLineEdit* mensaje;
    platform::controles::Lista* lisdocto;
    QPushButton* enviar;
    QPushButton* limpiar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void guardarmensaje(const QString& texto, std::int32_t destino, std::int32_t usuario);

    QString mostrada_; // the conversation the box shows, as read
};

} // namespace shell
