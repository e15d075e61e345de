#include "platform/dialogos.h"
#include "platform/dialogo_impresion.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>

namespace platform::dialogos {

namespace {

struct Estado {
    bool guion = false;
    std::deque<QString> respuestas;
    std::vector<Mostrado> registro;
    QString archivoLog;
};

Estado& estado() {
    static Estado e;
    return e;
}

const QString cancelar = QStringLiteral("Cancelar");

struct Boton {
    Respuesta respuesta;
    QMessageBox::StandardButton qt;
    const char* nombre;
};

constexpr Boton botonesConocidos[] = {
    {Respuesta::Aceptar, QMessageBox::Ok, "Aceptar"},
    {Respuesta::Cancelar, QMessageBox::Cancel, "Cancelar"},
    {Respuesta::Abortar, QMessageBox::Abort, "Abortar"},
    {Respuesta::Reintentar, QMessageBox::Retry, "Reintentar"},
    {Respuesta::Ignorar, QMessageBox::Ignore, "Ignorar"},
    {Respuesta::Si, QMessageBox::Yes, "Si"},
    {Respuesta::No, QMessageBox::No, "No"},
};

const Boton& boton(Respuesta r) {
    return *std::find_if(std::begin(botonesConocidos), std::end(botonesConocidos),
                         [r](const Boton& b) { return b.respuesta == r; });
}

// The buttons of a box, in the order `predeterminado` counts them.
std::vector<Respuesta> opcionesDe(Botones botones) {
    using R = Respuesta;
    switch (botones) {
    case Botones::Aceptar:
        return {R::Aceptar};
    case Botones::AceptarCancelar:
        return {R::Aceptar, R::Cancelar};
    case Botones::AbortarReintentarIgnorar:
        return {R::Abortar, R::Reintentar, R::Ignorar};
    case Botones::SiNoCancelar:
        return {R::Si, R::No, R::Cancelar};
    case Botones::SiNo:
        return {R::Si, R::No};
    case Botones::ReintentarCancelar:
        return {R::Reintentar, R::Cancelar};
    }
    return {R::Aceptar};
}

QMessageBox::Icon iconoQt(Icono icono) {
    switch (icono) {
    case Icono::Ninguno:
        return QMessageBox::NoIcon;
    case Icono::Critico:
        return QMessageBox::Critical;
    case Icono::Pregunta:
        return QMessageBox::Question;
    case Icono::Exclamacion:
        return QMessageBox::Warning;
    case Icono::Informacion:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QString tituloVisible(const QString& titulo) {
    return titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo;
}

QString escapar(QString texto) {
    return texto.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'\r', QLatin1String("\\r"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'\t', QLatin1String("\\t"));
}

void escribirLog(const Mostrado& m) {
    QFile archivo(estado().archivoLog);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const QString columna3 = m.clase == QLatin1String("mensaje") ? nombre(m.botones) : m.clase;
    const QStringList campos{escapar(m.titulo), nombre(m.icono), columna3, escapar(m.texto),
                             escapar(m.respuesta)};
    archivo.write((campos.join(u'\t') + u'\n').toUtf8());
}

void anotar(const Mostrado& m) {
    if (estado().guion) estado().registro.push_back(m);
    if (!estado().archivoLog.isEmpty()) escribirLog(m);
}

std::optional<QString> siguienteLinea() {
    auto& respuestas = estado().respuestas;
    if (respuestas.empty()) return std::nullopt;
    QString linea = respuestas.front();
    respuestas.pop_front();
    return linea;
}

[[noreturn]] void lineaInvalida(const QString& linea, const Mostrado& m) {
    throw std::invalid_argument(QStringLiteral("Respuesta de guion \"%1\" inválida para el diálogo %2 \"%3\"")
                                    .arg(linea, m.clase, m.texto)
                                    .toStdString());
}

Respuesta respuestaGuionada(const std::vector<Respuesta>& opciones, Respuesta porDefecto, const Mostrado& m) {
    const auto linea = siguienteLinea();
    if (!linea) return porDefecto;
    QString buscada = linea->trimmed();
    if (buscada.compare(QStringLiteral("Sí"), Qt::CaseInsensitive) == 0) buscada = QStringLiteral("Si");
    for (Respuesta r : opciones)
        if (buscada.compare(QLatin1String(boton(r).nombre), Qt::CaseInsensitive) == 0) return r;
    lineaInvalida(*linea, m);
}

Respuesta mensajeReal(const Mostrado& m, const std::vector<Respuesta>& opciones, Respuesta porDefecto) {
    QMessageBox caja(iconoQt(m.icono), m.titulo, m.texto, QMessageBox::NoButton,
                     QApplication::activeWindow());
    for (Respuesta r : opciones)
        caja.addButton(boton(r).qt);
    caja.setDefaultButton(boton(porDefecto).qt);
    caja.exec();
    const auto pulsado =
        caja.clickedButton() ? caja.standardButton(caja.clickedButton()) : QMessageBox::NoButton;
    for (Respuesta r : opciones)
        if (boton(r).qt == pulsado) return r;
    return porDefecto;
}

// Every dialog but the message box: a value, or none when cancelled (the default answer).
template <class T>
std::optional<T> dialogo(Mostrado m, const std::function<std::optional<T>()>& real,
                         const std::function<std::optional<T>(const QString&)>& leer,
                         const std::function<QString(const T&)>& escribir) {
    std::optional<T> valor;
    if (estado().guion) {
        const auto linea = siguienteLinea();
        if (linea && *linea != cancelar) {
            valor = leer(*linea);
            if (!valor) lineaInvalida(*linea, m);
        }
    } else {
        valor = real();
    }
    m.respuesta = valor ? escribir(*valor) : cancelar;
    anotar(m);
    return valor;
}

std::optional<QString> dialogoDeTexto(const Mostrado& m,
                                      const std::function<std::optional<QString>()>& real) {
    return dialogo<QString>(
        m, real, [](const QString& linea) { return std::optional<QString>(linea); },
        [](const QString& valor) { return valor; });
}

std::optional<QString> noVacio(const QString& ruta) {
    return ruta.isEmpty() ? std::nullopt : std::optional<QString>(ruta);
}

Mostrado mostradoDe(const char* clase, const QString& titulo, const QString& texto) {
    return Mostrado{QLatin1String(clase), titulo, texto, Icono::Ninguno, Botones::AceptarCancelar, {}};
}

} // namespace

QString nombre(Respuesta respuesta) {
    return QLatin1String(boton(respuesta).nombre);
}

QString nombre(Icono icono) {
    static const char* const nombres[] = {"Ninguno", "Critico", "Pregunta", "Exclamacion", "Informacion"};
    return QLatin1String(nombres[static_cast<int>(icono)]);
}

QString nombre(Botones botones) {
    static const char* const nombres[] = {
        "Aceptar", "AceptarCancelar",   "AbortarReintentarIgnorar", "SiNoCancelar",
        "SiNo",    "ReintentarCancelar"};
    return QLatin1String(nombres[static_cast<int>(botones)]);
}

Respuesta mensaje(const QString& texto, Botones botones, Icono icono, const QString& titulo,
                  int predeterminado) {
    const auto opciones = opcionesDe(botones);
    const int indice = std::clamp(predeterminado, 1, static_cast<int>(opciones.size())) - 1;
    const Respuesta porDefecto = opciones[indice];
    Mostrado m{QStringLiteral("mensaje"), tituloVisible(titulo), texto, icono, botones, {}};
    const Respuesta r =
        estado().guion ? respuestaGuionada(opciones, porDefecto, m) : mensajeReal(m, opciones, porDefecto);
    m.respuesta = nombre(r);
    anotar(m);
    return r;
}

std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                               bool clave) {
    Mostrado m = mostradoDe("entrada", tituloVisible(titulo), texto);
    const auto real = [&]() -> std::optional<QString> {
        QInputDialog caja(QApplication::activeWindow());
        caja.setWindowTitle(m.titulo);
        caja.setLabelText(texto);
        caja.setTextValue(inicial);
        caja.setTextEchoMode(clave ? QLineEdit::Password : QLineEdit::Normal);
        if (caja.exec() != QDialog::Accepted) return std::nullopt;
        return caja.textValue();
    };
    if (!clave) return dialogoDeTexto(m, real);
    // A typed password never reaches the record or the log.
    return dialogo<QString>(
        m, real, [](const QString& linea) { return std::optional<QString>(linea); },
        [](const QString& valor) { return QString(valor.size(), u'*'); });
}

QString abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro,
                     const QString& filtroElegido) {
    Mostrado m = mostradoDe("archivo", titulo, carpeta);
    m.filtro = filtro;
    m.filtroElegido = filtroElegido;
    return dialogoDeTexto(m,
                          [&] {
                              QString elegido = filtroElegido;
                              return noVacio(QFileDialog::getOpenFileName(
                                  QApplication::activeWindow(), titulo, carpeta, filtro,
                                  filtroElegido.isEmpty() ? nullptr : &elegido));
                          })
        .value_or(QString());
}

QString guardarArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) {
    Mostrado m = mostradoDe("archivo", titulo, carpeta);
    m.filtro = filtro;
    return dialogoDeTexto(m,
                          [&] {
                              return noVacio(QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                                                          titulo, carpeta, filtro));
                          })
        .value_or(QString());
}

QString elegirCarpeta(const QString& titulo, const QString& carpeta) {
    return dialogoDeTexto(mostradoDe("carpeta", titulo, carpeta),
                          [&] {
                              return noVacio(QFileDialog::getExistingDirectory(QApplication::activeWindow(),
                                                                               titulo, carpeta));
                          })
        .value_or(QString());
}

std::optional<QColor> elegirColor(const QColor& inicial) {
    return dialogo<QColor>(
        mostradoDe("color", {}, inicial.isValid() ? inicial.name() : QString()),
        [&]() -> std::optional<QColor> {
            const QColor elegido = QColorDialog::getColor(inicial.isValid() ? inicial : QColor(Qt::white),
                                                          QApplication::activeWindow());
            return elegido.isValid() ? std::optional<QColor>(elegido) : std::nullopt;
        },
        [](const QString& linea) -> std::optional<QColor> {
            const QColor leido = QColor::fromString(linea.trimmed());
            return leido.isValid() ? std::optional<QColor>(leido) : std::nullopt;
        },
        [](const QColor& valor) { return valor.name(); });
}

std::optional<QFont> elegirFuente(const QFont& inicial) {
    return dialogo<QFont>(
        mostradoDe("fuente", {}, inicial.toString()),
        [&]() -> std::optional<QFont> {
            bool aceptado = false;
            const QFont elegida = QFontDialog::getFont(&aceptado, inicial, QApplication::activeWindow());
            return aceptado ? std::optional<QFont>(elegida) : std::nullopt;
        },
        [](const QString& linea) -> std::optional<QFont> {
            QFont leida;
            return leida.fromString(linea.trimmed()) ? std::optional<QFont>(leida) : std::nullopt;
        },
        [](const QFont& valor) { return valor.toString(); });
}

namespace {

// The font dialog with the colour box beside it, as the effects part of the dialog offers it.
std::optional<Letra> letraReal(const Letra& inicial) {
    QDialog caja(QApplication::activeWindow());
    auto* disposicion = new QVBoxLayout(&caja);
    auto* fuentes = new QFontDialog(inicial.fuente, &caja);
    fuentes->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fuentes->setWindowFlags(Qt::Widget);
    disposicion->addWidget(fuentes);
    auto* fila = new QHBoxLayout;
    auto* colores = new QComboBox;
    for (const QColor& color :
         {QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 128, 0), QColor(128, 128, 0), QColor(0, 0, 128),
          QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128), QColor(192, 192, 192),
          QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0), QColor(0, 0, 255), QColor(255, 0, 255),
          QColor(0, 255, 255), QColor(255, 255, 255)}) {
        QPixmap muestra(24, 12);
        muestra.fill(color);
        colores->addItem(QIcon(muestra), color.name(), color);
    }
    if (colores->findData(inicial.color) < 0) colores->addItem(inicial.color.name(), inicial.color);
    colores->setCurrentIndex(colores->findData(inicial.color));
    fila->addWidget(new QLabel(QStringLiteral("Color:")));
    fila->addWidget(colores);
    fila->addStretch();
    disposicion->addLayout(fila);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(botones, &QDialogButtonBox::accepted, &caja, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &caja, &QDialog::reject);
    disposicion->addWidget(botones);
    if (caja.exec() != QDialog::Accepted) return std::nullopt;
    return Letra{fuentes->currentFont(), colores->currentData().value<QColor>()};
}

} // namespace

std::optional<Letra> elegirLetra(const Letra& inicial) {
    const auto escribir = [](const Letra& letra) {
        return letra.fuente.toString() + u'|' + letra.color.name();
    };
    return dialogo<Letra>(
        mostradoDe("fuente", {}, escribir(inicial)), [&] { return letraReal(inicial); },
        [&](const QString& linea) -> std::optional<Letra> {
            const qsizetype barra = linea.lastIndexOf(u'|');
            Letra leida = inicial;
            if (!leida.fuente.fromString(linea.left(barra).trimmed())) return std::nullopt;
            if (barra >= 0) {
                leida.color = QColor::fromString(linea.mid(barra + 1).trimmed());
                if (!leida.color.isValid()) return std::nullopt;
            }
            return leida;
        },
        escribir);
}

std::optional<QString> elegirImpresora(const QString& inicial) {
    const auto destino = elegirDestinoImpresion(inicial);
    if (!destino) return std::nullopt;
    return destino->archivo.isEmpty() ? destino->impresora : destino->archivo;
}

std::optional<DestinoImpresion> elegirDestinoImpresion(const QString& inicial) {
    const auto real = [&]() -> std::optional<DestinoImpresion> {
        QPrinter impresora;
        if (!inicial.isEmpty()) impresora.setPrinterName(inicial);
        QPrintDialog caja(&impresora, QApplication::activeWindow());
        if (caja.exec() != QDialog::Accepted) return std::nullopt;
        if (!impresora.outputFileName().isEmpty()) return DestinoImpresion{{}, impresora.outputFileName()};
        return DestinoImpresion{impresora.printerName(), {}};
    };
    const auto leer = [](const QString& linea) -> std::optional<DestinoImpresion> {
        if (linea.contains(u'/')) return DestinoImpresion{{}, linea};
        return DestinoImpresion{linea, {}};
    };
    return dialogo<DestinoImpresion>(
        mostradoDe("impresora", {}, inicial), real, leer,
        [](const DestinoImpresion& d) { return d.archivo.isEmpty() ? d.impresora : d.archivo; });
}

void usarGuion(const std::vector<QString>& respuestas) {
    estado().guion = true;
    estado().respuestas.assign(respuestas.begin(), respuestas.end());
    estado().registro.clear();
}

void usarGuionDeArchivo(const QString& ruta) {
    std::vector<QString> lineas;
    QFile archivo(ruta);
    if (archivo.open(QIODevice::ReadOnly)) {
        QString texto = QString::fromUtf8(archivo.readAll());
        texto.remove(u'\r');
        if (texto.endsWith(u'\n')) texto.chop(1);
        if (!texto.isEmpty())
            for (const QString& linea : texto.split(u'\n'))
                lineas.push_back(linea);
    }
    usarGuion(lineas);
}

void agregarRespuesta(const QString& respuesta) {
    estado().respuestas.push_back(respuesta);
}

void usarDialogosReales() {
    estado().guion = false;
    estado().respuestas.clear();
}

bool enModoGuion() {
    return estado().guion;
}
const std::vector<Mostrado>& mostrados() {
    return estado().registro;
}
void olvidarMostrados() {
    estado().registro.clear();
}

void registrarEn(const QString& ruta) {
    estado().archivoLog = ruta;
}

} // namespace platform::dialogos
