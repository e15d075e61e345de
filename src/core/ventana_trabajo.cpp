#include "core/ventana_trabajo.h"

#include "core/globales.h"
#include "core/usuarios_consultas.h"

namespace core {

namespace {

constexpr int kColumnasDisposicion = 4;

template <class L>
void llenarLista(L& lista, std::initializer_list<Entrada> fijas, const QString& sql, const TextoFila& texto) {
    lista.limpiar();
    for (const Entrada& fija : fijas)
        lista.asignarDatoItem(lista.agregar(fija.texto), fija.dato);
    platform::db::Registros rs(conexion, sql);
    for (; !rs.fin(); rs.moverSiguiente())
        lista.asignarDatoItem(lista.agregar(texto(rs)), static_cast<int>(rs.valor("id").aEntero()));
}

} // namespace

VentanaTrabajo::VentanaTrabajo(const QString& titulo) : disposicion_(new QGridLayout(this)) {
    setWindowTitle(titulo);
}

void VentanaTrabajo::ubicar(QWidget& control) {
    // Grids, frames and containers of controls take a row of their own.
    const QByteArray clase(control.metaObject()->className());
    const bool ancho = qobject_cast<Grilla*>(&control) || qobject_cast<Lista*>(&control) ||
                       clase == "QFrame" || clase == "QGroupBox" || clase == "QWidget";
    if (ancho) {
        posicion_ = (posicion_ + kColumnasDisposicion - 1) / kColumnasDisposicion * kColumnasDisposicion;
        disposicion_->addWidget(&control, posicion_ / kColumnasDisposicion, 0, 1, kColumnasDisposicion);
        posicion_ += kColumnasDisposicion;
        return;
    }
    disposicion_->addWidget(&control, posicion_ / kColumnasDisposicion, posicion_ % kColumnasDisposicion);
    ++posicion_;
}

QString recortado(const platform::db::Registros& rs, const char* columna) {
    const platform::db::Valor valor = rs.valor(columna);
    return valor.esNulo() ? QString() : valor.aTexto().trimmed();
}

TextoFila columnaRecortada(const char* columna) {
    return [columna](const platform::db::Registros& rs) { return recortado(rs, columna); };
}

void llenar(Combo& lista, std::initializer_list<Entrada> fijas, const QString& sql, const TextoFila& texto) {
    llenarLista(lista, fijas, sql, texto);
}

void llenar(Lista& lista, std::initializer_list<Entrada> fijas, const QString& sql, const TextoFila& texto) {
    llenarLista(lista, fijas, sql, texto);
}

void elegirDato(Combo& lista, int dato, int porOmision, int desde) {
    for (int i = desde; i < lista.cantidad(); ++i) {
        if (lista.datoItem(i) == dato) {
            lista.asignarIndice(i);
            return;
        }
    }
    lista.asignarIndice(porOmision);
}

void marcarSoloPrimera(Lista& lista) {
    for (int i = 0; i < lista.cantidad(); ++i)
        lista.asignarSeleccionado(i, i == 0);
    lista.asignarIndice(0);
}

void llenarFijas(Combo& lista, const QStringList& textos) {
    for (const QString& texto : textos)
        lista.agregar(texto);
}

QStringList numeros(int desde, int hasta, int digitos) {
    QStringList textos;
    for (int n = desde; n <= hasta; ++n)
        textos << QStringLiteral("%1").arg(n, digitos, 10, QLatin1Char('0'));
    return textos;
}

const QStringList& meses() {
    static const QStringList nombres = {
        QStringLiteral("Enero"),   QStringLiteral("Febrero"),   QStringLiteral("Marzo"),
        QStringLiteral("Abril"),   QStringLiteral("Mayo"),      QStringLiteral("Junio"),
        QStringLiteral("Julio"),   QStringLiteral("Agosto"),    QStringLiteral("Septiembre"),
        QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
    return nombres;
}

QStringList sucursales(const QString& todas) {
    QStringList textos{todas};
    for (int n = 1; n <= 10; ++n)
        textos << QStringLiteral("Sucursal %1").arg(n);
    return textos;
}

QStringList sucursalesConSinIdentificar() {
    QStringList textos = sucursales(QStringLiteral("<Todas las Sucursales>"));
    textos.insert(1, QStringLiteral("<Sucursal Sin Identificar>"));
    return textos;
}

void llenarProfesionalesConMatricula(Combo& lista) {
    const int efectivo = medicoefectivo();
    llenar(
        lista, {{QStringLiteral("<Todos los médicos>"), -1}, {QStringLiteral("<Médico Sin Identificar>"), 0}},
        QStringLiteral("SELECT id,NomDoc,Matricula FROM [Lista Doctores] WHERE tipo = 0 ORDER BY prioridad "
                       "DESC,NomDoc"),
        [](const platform::db::Registros& rs) {
            const QString matricula = recortado(rs, "Matricula");
            const QString nombre = recortado(rs, "NomDoc");
            return matricula.isEmpty() ? nombre
                                       : nombre + QStringLiteral("  -  (Matrícula: ") + matricula + ")";
        });
    elegirDato(lista, efectivo, 1, 2);
}

void llenarProfesionales(Combo& lista, const QString& todos, const QString& sinIdentificar) {
    const int efectivo = medicoefectivo();
    llenar(lista, {{todos, -1}, {sinIdentificar, 0}},
           QStringLiteral(
               "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo = 0 ORDER BY prioridad DESC,NomDoc"),
           columnaRecortada("NomDoc"));
    elegirDato(lista, efectivo, 1, 2);
}

QString textoPractica(const platform::db::Registros& rs) {
    return "(" + recortado(rs, "codigo") + ")  " + recortado(rs, "nombre");
}

QString enAlgunaSucursal() {
    QStringList pruebas;
    for (int n = 1; n <= 10; ++n)
        pruebas << QStringLiteral("sucursal%1 = 1").arg(n);
    return "(" + pruebas.join(QStringLiteral(" OR ")) + ")";
}

void encabezar(Grilla& grilla, const QString& formato, std::initializer_list<int> ocultas) {
    grilla.limpiarFilas();
    for (int c = 0; c < grilla.columnas(); ++c)
        grilla.asignarAnchoColumna(c, -1); // shown again: a column hidden by a previous layout
    grilla.asignarFormato(formato);
    for (int columna : ocultas)
        grilla.asignarAnchoColumna(columna, 0);
}

QString ancho(const QString& texto, int ancho) {
    return texto.leftJustified(ancho, u' ');
}

void centrarEncabezado(Grilla& grilla) {
    for (int c = 0; c < grilla.columnas(); ++c)
        grilla.asignarAlineacionCelda(0, c, platform::controles::Alineacion::Centro);
}

int numeroConfig(const char* columna) {
    platform::db::Registros rs(conexion, QStringLiteral("SELECT * FROM [Config]"));
    if (rs.cantidad() == 0) return 0;
    rs.moverUltimo();
    const platform::db::Valor valor = rs.valor(columna);
    return valor.esNumero() ? static_cast<int>(valor.aEntero()) : 0;
}

void habilitar(const QString& ventana) {
    if (core::Ventana* cargada = ventanas().buscar(ventana)) cargada->widget().setEnabled(true);
}

} // namespace core
