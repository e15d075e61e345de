#include "agenda/agendapagoorden.h"

#include "agenda/abrir_dialogo.h"
#include "agenda/acciones_turno.h"
#include "agenda/agendapagocaja.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "catalogs/saveitempaci.h"
#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/importes.h"
#include "core/servicios_ventana.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"
#include "users/claves.h"

#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

namespace {

QLineEdit* caja(const char* nombre, int largo) {
    auto* c = core::crear<QLineEdit>(QString::fromLatin1(nombre));
    platform::controles::limitarTexto(c, largo);
    return c;
}

void avisar(const QString& texto, const QString& titulo, QWidget* foco = nullptr) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
    if (foco != nullptr) foco->setFocus();
}

// A row of options in its own group, so that each row keeps one choice.
QWidget* fila(std::initializer_list<QRadioButton*> opciones) {
    auto* marco = new QWidget;
    auto* disposicion = new QHBoxLayout(marco);
    disposicion->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QButtonGroup(marco);
    for (QRadioButton* o : opciones) {
        grupo->addButton(o);
        disposicion->addWidget(o);
    }
    disposicion->addStretch();
    return marco;
}

bool conPermiso(const Registros& usuario) {
    return core::tienederecho(usuario, QStringLiteral("accesopagosagregar"));
}

const QString kSinPermisoCobrador = QStringLiteral(
    "El usuario que carga el pago no tiene permiso para ejecutar esta acción. Consulte con el Administrador "
    "del sistema para definir sus permisos de accesos.");

} // namespace

agendapagoorden::agendapagoorden()
    : nropa(core::crear<QLabel>(QStringLiteral("nropa"))),
      listaordenes(core::crear<platform::controles::Combo>(QStringLiteral("listaordenes"))),
      importe(caja("importe", 10)), fecha(caja("fecha", 10)),
      usuariocarga(core::crear<platform::controles::Combo>(QStringLiteral("usuariocarga"))),
      librosi(core::crear<QRadioButton>(QStringLiteral("librosi"), QStringLiteral("Si"))),
      librono(core::crear<QRadioButton>(QStringLiteral("librono"), QStringLiteral("No"))),
      librons(core::crear<QRadioButton>(QStringLiteral("librons"), QStringLiteral("N/S"))),
      numerofactura(caja("numerofactura", 30)), numerobono(caja("numerobono", 30)),
      observaciones(core::crear<QPlainTextEdit>(QStringLiteral("observaciones"))),
      imprireci(core::crear<QCheckBox>(QStringLiteral("imprireci"), QStringLiteral("Imprimir Recibo"))),
      guardar(core::crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"))),
      cancelar(core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"))) {
    setWindowTitle(QStringLiteral("Registrar Pago de una Orden"));
    nropa->setVisible(false);
    fecha->setReadOnly(true);
    for (std::size_t i = 1; i < turnop.size(); ++i)
        turnop[i] = core::crear<QRadioButton>(QStringLiteral("turnop%1").arg(i), kTurnosPago[i]);
    for (std::size_t i = 0; i < opcimodo.size(); ++i)
        opcimodo[i] = core::crear<QRadioButton>(QString::fromLatin1(kOpcionesModo[i]), kModosPago[i]);
    librons->setChecked(true);
    opcimodo[0]->setChecked(true);
    imprireci->setChecked(true);
    observaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    observaciones->setMinimumSize(280, 60);

    auto* rejilla = new QGridLayout(this);
    int n = 0;
    const auto renglon = [&](const QString& titulo, QWidget* control) {
        rejilla->addWidget(new QLabel(titulo), n, 0, Qt::AlignRight | Qt::AlignTop);
        rejilla->addWidget(control, n++, 1);
    };
    renglon(QStringLiteral("Orden: "), listaordenes);
    renglon(QStringLiteral("Importe del Pago: "), importe);
    renglon(QStringLiteral("Fecha de Pago: "), fecha);
    renglon(QStringLiteral("Usuario que Cobra: "), usuariocarga);
    renglon(QStringLiteral("Turno del Pago: "),
            fila({turnop[1], turnop[2], turnop[3], turnop[4], turnop[5]}));
    renglon(QStringLiteral("Pago registrado en Libros: "), fila({librosi, librono, librons}));
    auto* modosMarco = new QWidget;
    auto* modosRejilla = new QGridLayout(modosMarco);
    modosRejilla->setContentsMargins(0, 0, 0, 0);
    auto* grupoModos = new QButtonGroup(modosMarco);
    for (std::size_t i = 0; i < opcimodo.size(); ++i) {
        grupoModos->addButton(opcimodo[i]);
        modosRejilla->addWidget(opcimodo[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
    }
    renglon(QStringLiteral("Modo de Pago: "), modosMarco);
    renglon(QStringLiteral("Nº Factura: "), numerofactura);
    renglon(QStringLiteral("Nº Bono: "), numerobono);
    renglon(QStringLiteral("Observaciones: "), observaciones);
    rejilla->addWidget(nropa, n, 0);
    rejilla->addWidget(imprireci, n++, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(guardar);
    botones->addWidget(cancelar);
    rejilla->addLayout(botones, n, 0, 1, 2);

    importe->installEventFilter(this);
    connect(observaciones, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = observaciones->toPlainText();
        if (texto.size() <= kLargoObservaciones) return;
        observaciones->setPlainText(texto.left(kLargoObservaciones));
        observaciones->moveCursor(QTextCursor::End);
    });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
}

bool agendapagoorden::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != importe || evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->text().isEmpty()) return false;
    const QChar escrita = tecla->text().front();
    const QChar admitida = catalogs::saveitempaci::filtrodecimal(escrita, importe->text());
    if (admitida.isNull()) return true;
    if (admitida == u'\b' || admitida == escrita) return false;
    importe->insert(QString(admitida));
    return true;
}

void agendapagoorden::listarusuariocarga() {
    usuariocarga->limpiar();
    usuariocarga->asignarDatoItem(usuariocarga->agregar(QStringLiteral("<Usuario sin Identificar>")), 0);
    const std::int32_t activo = core::usuarioactivo();
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2 AND (sucursal1 = 1 OR "
                       "sucursal2 = 1 OR sucursal3 = 1 OR sucursal4 = 1 OR sucursal5 = 1 OR sucursal6 = "
                       "1 OR sucursal7 = 1 OR sucursal8 = 1 OR sucursal9 = 1 OR sucursal10 = 1) ORDER "
                       "BY prioridad DESC,NomDoc"));
    int elegida = 0;
    for (; !rs.fin(); rs.moverSiguiente()) {
        const Valor& nombre = rs.valor("NomDoc");
        const int id = static_cast<int>(rs.valor("id").aEntero());
        const int i = usuariocarga->agregar(nombre.esNulo() ? QString() : nombre.aTexto().trimmed());
        usuariocarga->asignarDatoItem(i, id);
        if (id == activo) elegida = i;
    }
    usuariocarga->asignarIndice(elegida);
}

void agendapagoorden::listarordenes() {
    if (!core::verificarbase()) return;
    listaordenes->limpiar();
    Registros rs(core::conexion,
                 QStringLiteral("SELECT id,numero,fecha,(SELECT codigo FROM [Lista Nomenclador] WHERE id = "
                                "[Pacientes Ordenes].idpractica) as practica  FROM [Pacientes Ordenes] WHERE "
                                "NroPaci = ? ORDER BY numero,fecha"),
                 {nropa->text().trimmed().toInt()});
    for (; !rs.fin(); rs.moverSiguiente()) {
        QString texto = QStringLiteral("Fecha Orden: ") +
                        rs.valor("fecha").aFecha().date().toString(QStringLiteral("dd/MM/yyyy"));
        const Valor& numero = rs.valor("numero");
        if (numero.esNumero() && numero.aDoble() > 0)
            texto += QStringLiteral("     Nº Orden: ") + QString::number(numero.aDoble(), 'g', 15);
        const Valor& practica = rs.valor("practica");
        if (!practica.esNulo() && !practica.aTexto().isEmpty())
            texto += QStringLiteral("     Código Práctica: ") + practica.aTexto().trimmed();
        listaordenes->asignarDatoItem(listaordenes->agregar(texto),
                                      static_cast<int>(rs.valor("id").aEntero()));
    }
    if (listaordenes->cantidad() > 0) listaordenes->asignarIndice(0);
}

bool agendapagoorden::confirmarclave(std::int32_t id) {
    for (;;) {
        const std::optional<QString> escrita = core::pedirclaveusuario();
        if (!escrita || escrita->isEmpty()) return false;
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"), {id});
        QString guardada;
        if (!rs.fin()) {
            rs.moverUltimo();
            const Valor& clave = rs.valor("claveusuario");
            if (!clave.esNulo()) guardada = clave.aTexto().trimmed();
        }
        if (users::comprobarclave(*escrita, guardada)) return true;
        avisar(QStringLiteral("La clave de usuario que ingresó no es válida."), QStringLiteral("Aviso"));
    }
}

void agendapagoorden::guardar_Click() {
    if (!core::verificarbase()) return;
    const int elegido = usuariocarga->indice();
    const std::int32_t cobrador = elegido > 0 ? usuariocarga->datoItem(elegido) : 0;
    if (cobrador > 0 && !core::perteneceasucursal(cobrador) &&
        dialogos::mensaje(
            QStringLiteral("El usuario o profesional seleccionado no corresponde a ninguna sucursal. "
                           "¿Desea continuar con el proceso?"),
            dialogos::Botones::SiNo, dialogos::Icono::Exclamacion, acciones::kTituloAtencion,
            2) != dialogos::Respuesta::Si)
        return;
    const std::int32_t activo = core::usuarioactivo();
    const std::int32_t probado = elegido > 0 ? cobrador : activo;
    {
        Registros usuario(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"),
                          {probado});
        if (usuario.fin()) {
            avisar(QStringLiteral("El usuario que carga el pago ya no existe en el sistema."),
                   acciones::kTituloAtencion, usuariocarga);
            return;
        }
        usuario.moverUltimo();
        if (!conPermiso(usuario)) {
            avisar(kSinPermisoCobrador, acciones::kTituloAtencion, usuariocarga);
            return;
        }
    }
    const bool nombrar = acciones::interruptor("forzarusuario");
    const bool conClave = acciones::interruptor("forzarusuarioclave");
    if (listaordenes->indice() < 0) {
        avisar(
            QStringLiteral("No se puede registrar el Pago por que no a seleccionado la Orden que se paga."),
            QStringLiteral("Aviso..."), listaordenes);
        return;
    }
    const QString textoImporte = importe->text().trimmed();
    const auto centavos = core::importes::leer(textoImporte);
    if (textoImporte.isEmpty() || !centavos || *centavos <= 0) {
        avisar(textoImporte.isEmpty() ? QStringLiteral("Debe ingresar el Importe del Pago.")
               : !centavos ? QStringLiteral("El Importe del Pago Recibido NO es un número válido.")
                           : QStringLiteral("El Importe del Pago Recibido debe ser mayor a cero."),
               QStringLiteral("Aviso..."), importe);
        return;
    }
    int turno = 0;
    for (std::size_t i = 1; i < turnop.size(); ++i)
        if (turnop[i]->isChecked()) turno = static_cast<int>(i);
    if (turno == 0) {
        avisar(QStringLiteral("Debe indicar a que Turno del día corresponde el pago."),
               QStringLiteral("ERROR..."));
        return;
    }
    bool confirmado = false;
    if (nombrar) {
        if (elegido <= 0) {
            avisar(QStringLiteral("Debe indicar el usuario que cobra el pago."), QStringLiteral("Aviso..."),
                   usuariocarga);
            return;
        }
        if (conClave) {
            if (!confirmarclave(cobrador)) return;
            confirmado = true;
        }
    }
    // Nobody pays in under a colleague's right: the one at the keyboard needs it too, unless the
    // collector proved who they are.
    if (!confirmado && probado != activo) {
        const auto usuario = core::usuarioconderechos();
        if (!usuario) return;
        if (!conPermiso(*usuario)) {
            avisar(acciones::kSinPermiso, acciones::kTituloAtencion, usuariocarga);
            return;
        }
    }

    const int modo = [this] {
        for (std::size_t i = 0; i < opcimodo.size(); ++i)
            if (opcimodo[i]->isChecked()) return static_cast<int>(i);
        return 0;
    }();
    const int libros = librosi->isChecked() ? 1 : librono->isChecked() ? 2 : 0;
    const std::int32_t orden = listaordenes->datoItem(listaordenes->indice());
    const std::int32_t nrohc = nropa->text().trimmed().toInt();
    Registros pago(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Pagos] WHERE id = 0"));
    pago.agregarNuevo();
    pago.asignar(QStringLiteral("fecha"),
                 Valor(QDate::fromString(fecha->text().trimmed(), QStringLiteral("dd/MM/yyyy"))));
    pago.asignar(QStringLiteral("NroPaci"), nrohc);
    pago.asignar(QStringLiteral("idorden"), orden);
    pago.asignar(QStringLiteral("importe"), core::importes::aValor(*centavos));
    pago.asignar(QStringLiteral("quien"), QStringLiteral("P"));
    pago.asignar(QStringLiteral("iddoctor"), cobrador);
    pago.asignar(QStringLiteral("modopagoorden"), modo);
    pago.asignar(QStringLiteral("libros"), libros);
    pago.asignar(QStringLiteral("turno"), turno);
    pago.asignar(QStringLiteral("numerofactura"), numerofactura->text().trimmed());
    pago.asignar(QStringLiteral("numerobono"), numerobono->text().trimmed());
    pago.asignar(QStringLiteral("observaciones"), observaciones->toPlainText().trimmed());
    pago.asignar(QStringLiteral("sucursal"), core::sucursalactiva());
    pago.actualizar();
    pago.cerrar();

    if (imprireci->isChecked()) {
        std::int64_t practica = 0;
        {
            Registros rs(core::conexion,
                         QStringLiteral("SELECT idpractica FROM [Pacientes Ordenes] WHERE id = ?"), {orden});
            if (!rs.fin() && rs.valor("idpractica").esNumero()) practica = rs.valor("idpractica").aEntero();
        }
        QString concepto = QStringLiteral("Consulta");
        Registros rs(core::conexion,
                     QStringLiteral("SELECT codigo,nombre FROM [Lista Nomenclador] WHERE id = ?"),
                     {practica});
        if (!rs.fin()) {
            const auto texto = [](const Valor& v) { return v.esNulo() ? QString() : v.aTexto(); };
            concepto = u'(' + texto(rs.valor("codigo")) + QStringLiteral(") ") + texto(rs.valor("nombre"));
        }
        rs.cerrar();
        core::ventana<shell::sistema>().imprimirrecibo(nrohc, concepto, core::importes::formatear(*centavos),
                                                       core::importes::aValor(*centavos), 0);
    }
    descargar();
}

void agendapagoorden::cancelar_Click() {
    descargar();
}

void agendapagoorden::Form_Unload() {
    devolverAbridor(Tag);
}

} // namespace agenda
