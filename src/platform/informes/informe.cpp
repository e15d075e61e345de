#include "platform/informes/informe.h"

#include "platform/dialogos.h"
#include "platform/error.h"
#include "platform/informes/errores.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <algorithm>

namespace platform::informes {

namespace {

QString& carpetaFijada() {
    static QString carpeta;
    return carpeta;
}

struct ImpresorasDePrueba {
    QStringList nombres;
    QString carpeta;
};

ImpresorasDePrueba& impresorasDePrueba() {
    static ImpresorasDePrueba impresoras;
    return impresoras;
}

QString impresoraPredeterminada() {
    if (!impresorasDePrueba().carpeta.isEmpty()) return impresorasDePrueba().nombres.value(0);
    return QPrinterInfo::defaultPrinter().printerName();
}

QByteArray leerArchivoDiseno(const QString& nombre, const QString& carpeta) {
    QFile archivo(QDir(carpeta).filePath(nombre + QStringLiteral(".json")));
    if (!archivo.open(QIODevice::ReadOnly))
        throw Error(kErrorDisenoInexistente,
                    QStringLiteral("No se encuentra el diseño del informe \"%1\".").arg(archivo.fileName()));
    return archivo.readAll();
}

db::Valor valorDeFormula(const QString& texto) {
    if (texto.size() >= 2 && (texto.front() == '\'' || texto.front() == '"') && texto.back() == texto.front())
        return texto.mid(1, texto.size() - 2);
    bool numero = false;
    const double valor = texto.toDouble(&numero);
    if (!numero) return db::Valor(nullptr);
    return valor;
}

bool coincide(const db::Valor& valor, const db::Valor& buscado) {
    if (buscado.tipo() == db::TipoValor::Doble)
        return !valor.esNulo() && valor.esNumero() && valor.aDoble() == buscado.aDoble();
    return !valor.esNulo() && valor.aTexto() == buscado.aTexto();
}

// Nulls first, numbers by value, texts in Spanish order without regard to letter case.
bool antes(const db::Valor& a, const db::Valor& b, const QCollator& orden) {
    if (a.esNulo() || b.esNulo()) return a.esNulo() && !b.esNulo();
    if (a.esNumero() && b.esNumero()) return a.aDoble() < b.aDoble();
    return orden.compare(a.aTexto(), b.aTexto()) < 0;
}

// Without any printer a printout can still be kept: as the PDF file the user names.
void imprimirEnArchivo(const Informe& informe) {
    QString ruta =
        dialogos::guardarArchivo(QStringLiteral("No hay ninguna impresora instalada: guardar como PDF"), {},
                                 QStringLiteral("Documento PDF (*.pdf)"));
    if (ruta.isEmpty()) return;
    if (!ruta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) ruta += QStringLiteral(".pdf");
    informe.exportarPdf(ruta);
}

} // namespace

Informe::Informe(const QString& nombre, const QString& carpeta)
    : diseno_(leerDiseno(leerArchivoDiseno(nombre, carpeta.isEmpty() ? carpetaPredeterminada() : carpeta),
                         nombre)) {}

QString Informe::carpetaPredeterminada() {
    if (!carpetaFijada().isEmpty()) return carpetaFijada();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("informes"));
}

void Informe::fijarCarpetaPredeterminada(const QString& carpeta) {
    carpetaFijada() = carpeta;
}

void Informe::conectar(db::Conexion& conexion) {
    datos_ = std::make_shared<DatosDeConexion>(conexion);
}

Seccion& Informe::seccion(int numero) {
    if (numero < 1 || numero > cantidadSecciones())
        throw Error(kErrorSeccionInexistente,
                    QStringLiteral("El informe \"%1\" no tiene la sección %2.").arg(nombre()).arg(numero));
    return diseno_.secciones[numero - 1];
}

Campo& Informe::campo(const QString& nombre) {
    for (auto& seccion : diseno_.secciones)
        for (auto& campo : seccion.campos)
            if (campo.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return campo;
    throw Error(kErrorCampoInexistente,
                QStringLiteral("El informe \"%1\" no tiene el campo \"%2\".").arg(this->nombre(), nombre));
}

void Informe::fijarSeleccion(const QString& formula) {
    columnaSeleccion_.clear();
    if (formula.trimmed().isEmpty()) return;
    static const QRegularExpression patron(
        QStringLiteral(R"(^\s*\{\s*imprimir2\.(\w+)\s*\}\s*=\s*(.+?)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto partes = patron.match(formula);
    const auto valor = partes.hasMatch() ? valorDeFormula(partes.captured(2)) : db::Valor();
    if (valor.esNulo())
        throw Error(kErrorSeleccionInvalida,
                    QStringLiteral("La fórmula de selección \"%1\" no es válida.").arg(formula));
    columnaSeleccion_ = partes.captured(1);
    valorSeleccion_ = valor;
}

void Informe::fijarPapel(int codigo) {
    if (codigo == 0) return;
    const auto id = QPageSize::id(codigo);
    diseno_.papel = {QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id), 0};
}

void Informe::fijarPapelRollo(double anchoMm) {
    diseno_.papel.anchoRolloMm = anchoMm;
}

void Informe::fijarMargenes(double superior, double izquierdo, double derecho, double inferior) {
    diseno_.margenes = {superior, inferior, izquierdo, derecho};
}

void Informe::fijarAnchoCampo(const QString& nombre, double twips) {
    campo(nombre).ancho = twips;
}

void Informe::fijarLineasCampo(const QString& nombre, int lineas) {
    auto& elegido = campo(nombre);
    elegido.crece = true;
    elegido.lineas = lineas;
}

std::vector<Fila> Informe::lineasSeleccionadas(std::vector<Fila> lineas) const {
    if (!columnaSeleccion_.isEmpty())
        std::erase_if(
            lineas, [&](const Fila& f) { return !coincide(valorDe(f, columnaSeleccion_), valorSeleccion_); });
    if (!orden_.isEmpty()) {
        QCollator orden(QLocale(QLocale::Spanish));
        orden.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(lineas.begin(), lineas.end(), [&](const Fila& a, const Fila& b) {
            return antes(valorDe(a, orden_), valorDe(b, orden_), orden);
        });
    }
    return lineas;
}

std::shared_ptr<const Composicion> Informe::componer() const {
    if (!datos_) return std::make_shared<Composicion>(diseno_, Fila{}, std::vector<Fila>{});
    auto encabezado = datos_->encabezado();
    return std::make_shared<Composicion>(diseno_, std::move(encabezado),
                                         lineasSeleccionadas(datos_->lineas()));
}

void pintar(const Composicion& composicion, QPagedPaintDevice& dispositivo, const QString& destino) {
    dispositivo.setPageSize(composicion.tamanoPagina());
    dispositivo.setPageMargins(QMarginsF(), QPageLayout::Point);
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw Error(kErrorImpresionFallida,
                    QStringLiteral("No se pudo imprimir el informe en %1.").arg(destino));
    for (int i = 0; i < composicion.paginas(); ++i) {
        if (i > 0) dispositivo.newPage();
        pintor.save();
        pintor.scale(dispositivo.logicalDpiX() / 1440.0, dispositivo.logicalDpiY() / 1440.0);
        composicion.pintarPagina(pintor, i);
        pintor.restore();
    }
}

void Informe::exportarPdf(const QString& ruta) const {
    const auto composicion = componer();
    QPdfWriter pdf(ruta);
    pdf.setTitle(nombre());
    pdf.setCreator(QStringLiteral("Orbelia"));
    try {
        pintar(*composicion, pdf, QStringLiteral("\"%1\"").arg(ruta));
    } catch (const Error&) {
        throw Error(kErrorArchivoNoCreado, QStringLiteral("No se pudo crear el archivo \"%1\".").arg(ruta));
    }
}

void Informe::exportarTexto(const QString& ruta) const {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(kErrorArchivoNoCreado, QStringLiteral("No se pudo crear el archivo \"%1\".").arg(ruta));
    archivo.write(componer()->texto().toUtf8());
}

bool Informe::exportarConDialogo() const {
    const auto ruta = dialogos::guardarArchivo(QStringLiteral("Exportar informe"), {},
                                               QStringLiteral("Documento PDF (*.pdf);;Texto (*.txt)"));
    if (ruta.isEmpty()) return false;
    if (ruta.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        exportarTexto(ruta);
    else
        exportarPdf(ruta);
    return true;
}

void Informe::imprimir(const QString& impresora) const {
    QString nombre = impresora;
    if (nombre.isEmpty()) {
        nombre = impresoraPredeterminada();
        if (nombre.isEmpty()) nombre = impresorasinstaladas().value(0);
        if (nombre.isEmpty()) {
            imprimirEnArchivo(*this);
            return;
        }
    } else if (!impresorasinstaladas().contains(nombre)) {
        throw Error(kErrorImpresoraInexistente,
                    QStringLiteral("No se encuentra la impresora \"%1\".").arg(nombre));
    }
    QPrinter printer(QPrinter::HighResolution);
    const QString& carpetaPrueba = impresorasDePrueba().carpeta;
    if (carpetaPrueba.isEmpty())
        printer.setPrinterName(nombre);
    else
        printer.setOutputFileName(QDir(carpetaPrueba).filePath(nombre + QStringLiteral(".pdf")));
    printer.setFullPage(true);
    printer.setDocName(this->nombre());
    pintar(*componer(), printer, QStringLiteral("la impresora \"%1\"").arg(nombre));
}

QStringList impresorasinstaladas() {
    if (!impresorasDePrueba().carpeta.isEmpty()) return impresorasDePrueba().nombres;
    return QPrinterInfo::availablePrinterNames();
}

void usarImpresorasDePrueba(const QStringList& nombres, const QString& carpeta) {
    impresorasDePrueba() = {carpeta.isEmpty() ? QStringList() : nombres, carpeta};
}

} // namespace platform::informes
