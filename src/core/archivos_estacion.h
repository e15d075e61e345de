#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

// The workstation files of the program folder, shared by the four programs of the system:
// `setup.dat` (this workstation's settings) and `ruta.dat` (where the database lives). Each holds
// exactly one fixed-length record: little-endian numbers, one Windows-1252 byte per character.
//
// Character fields are held as text of exactly their width. A field no writer ever set holds
// characters of code 0 (they are not spaces and survive trimming); a shorter text is padded with
// spaces when written, a longer one cut. Characters outside Windows-1252 are written as "?".
// Reserved fields keep their raw bytes and are written back as read.
namespace core {

struct RegistroSetup {
    static constexpr int tamano = 337;

    QByteArray reservado1; // 30 bytes
    QByteArray reservado2; // 4 bytes
    std::int32_t idusuarioactivo = 0;
    std::int16_t intervaloagenda = 0;
    std::int16_t intervalochat = 0;
    std::int16_t infoadicional = 0;
    QString avisowebvisto; // 1 character each, up to nombreimpresoraticket
    QString textolibremotivo;
    QString seccionpaciente;
    QString ocultarapartados;
    QString textolibrediagnostico;
    QString textolibretratamiento;
    QString textolibreestudiossolicitados;
    QString textolibreestudiosrealizados;
    QString nuevocontrolantropo;
    QString columnasdental;
    QString imprimirticketturno;
    QString lineagraficacrecimiento;
    QString colorgraficacrecimiento;
    QString lineagraficaobstetrica;
    QString colorgraficaobstetrica;
    std::int16_t sucursalagenda = 0;
    std::int16_t ordenmedicosagenda = 0;
    std::int16_t idsucursalactiva = 0;
    std::int16_t hojarecibo = 0;
    QString nombreimpresoraticket; // 250 characters
    std::int16_t usarwhatsappweb = 0;
    QString avisowhatsappturno; // 1 character each, up to rezozozaduvolumen
    QString avisoemailturno;
    std::int16_t sincronizarsolosucursal = 0;
    std::int16_t nosubirplantillaweb = 0;
    QString marcarausencias;
    QString pausawhatsapp;
    QString ocultarturnosocupados;
    QString ocultaragendassinturnos;
    QString rezozozaduvoz;
    QString rezozozadufondo;
    QString rezozozadutamanoletra;
    QString rezozozaducolorletra;
    QString rezozozadufilas;
    QString rezozozadupantallaocupada;
    QString rezozozaduiniciarllamador;
    QString rezozozaduvolumen;

    // The record of a file never written: every byte 0.
    RegistroSetup();
    // The record a new `setup.dat` starts with: active user 20, both intervals 30.
    static RegistroSetup alCrear();

    static RegistroSetup desdeBytes(const QByteArray& bytes); // exactly `tamano` bytes
    QByteArray aBytes() const;
};

struct RegistroRuta {
    static constexpr int tamano = 492;

    std::int16_t pccliente = 0;   // -1 = network client of the server's shared folder
    QString rutabasered;          // 250
    QByteArray reservado1;        // 4 bytes
    QByteArray reservado2;        // 14 bytes
    std::int16_t sqlserveron = 0; // -1 = the database is on the server engine
    QString equiposql;            // 50
    QString instanciasql;         // 50
    QString sesionsql;            // 50
    QString passwordsql;          // 50
    QString basedatossql;         // 20

    RegistroRuta(); // every byte 0

    static RegistroRuta desdeBytes(const QByteArray& bytes); // exactly `tamano` bytes
    QByteArray aBytes() const;
};

// The program folder, without a trailing separator: the folder of the running program, or the
// environment variable ORBELIA_PROGRAMA_CARPETA when it is set and not empty (tests point it at
// a temporary folder).
QString rutaprograma();
QString rutasetup(); // rutaprograma() + "/setup.dat"
QString rutaruta();  // rutaprograma() + "/ruta.dat"

// Reads `ruta.dat` into `registroruta`, blanks the text fields that begin with code 0, writes the
// record back (creating a missing file, readable by its owner only) and sets `carpetadatos`,
// `rutabasedatos`, `dialectosql`, `servidorsql`, `usuariosql`, `clavesql` and `basesql`.
// A file error raises platform::Error.
void leerred();
// Leading and trailing spaces removed; codes 0, tabs and line breaks stay, as the fields' readers
// trim them.
QString recortarespacios(const QString& texto);

// Reads `ruta.dat` into `registroruta` without repairing or writing it; true on a network client.
bool modocliente();

// Read the file's one record into `registroruta` / `registrosetup`, holding a shared lock while
// they read. A missing `ruta.dat` reads as all zeros (and is not created); a missing `setup.dat`
// raises platform::Error.
void leerruta();
void leersetup();

// Creates `setup.dat` with the starting values of `RegistroSetup::alCrear` when it is missing;
// true when it was created. Loads `registrosetup` either way.
bool crearsetup();

// A writer locks the file exclusively, re-reads its record, lets `cambio` set its own fields and
// writes the whole record back in place in one write, so that the fields another program wrote
// meanwhile survive. The written record is left in `registrosetup` / `registroruta`. A missing
// file is created (`ruta.dat` readable by its owner only).
void escribirsetup(const std::function<void(RegistroSetup&)>& cambio);
void escribirruta(const std::function<void(RegistroRuta&)>& cambio);

} // namespace core
