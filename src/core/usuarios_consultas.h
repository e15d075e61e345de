#pragma once

#include <QString>
#include <cstdint>

// Read-only lookups on the active user's (or a given person's) row of `Lista Doctores`, read fresh
// through `conexion` at every call. A missing row gives the lookup's default; a database failure,
// or a null where a number or a name is needed, reaches the caller as platform::Error.
namespace core {

// The value `superusuario` holds on the super-user's row.
inline constexpr int kMarcaSuperusuario = 594;

QString nombreusuarioactivo();               // "" when missing
QString nombremedico(std::int32_t id);       // "(Médico Sin Identificar)" when missing
QString especialidadmedico(std::int32_t id); // "" when missing, null or empty
QString matriculamedico(std::int32_t id);
QString dnimedico(std::int32_t id);

std::int16_t leertipoespecialidad(); // 0 when missing
std::int16_t leerventanainicio();    // 0 patients, 1 appointment books
bool leercie10();                    // yes when missing
bool permiteverotrasconsultas();     // the yes/no lookups: no when missing
bool permiteverotrasagendas();
bool usafichareducida();
bool ocultatelemail();
bool solopredefinido();
bool usaestadisticareducida();
std::int16_t permiteordeneshonorarios(); // -1 yes, 0 no or missing
std::int16_t permitesesioneshonorarios();
std::int16_t permiteutiimportes();

// Yes when one of `sucursal1` to `sucursal10` holds exactly 1.
bool perteneceasucursal(std::int32_t id);
// The professional who stands for the active user: a secretary's chosen professional when that row
// exists (else 0), anybody else's own id; 0 when the active user's row is missing.
std::int32_t medicoefectivo();
// 0 no super-user exists, 1 the active user is one, 2 somebody else is.
std::int16_t essuperusuario();

} // namespace core
