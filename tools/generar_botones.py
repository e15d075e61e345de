#!/usr/bin/env python3
"""Draws the pictures of the patient window's module buttons, of the consultation window's item
buttons and of the day view's two picture buttons into assets/botones/.

Each picture is 32 x 32 pixels on the mask colour (255, 0, 255), which the buttons show transparent:
a disc in the colour of the button's group with a mark of white dots that tells the buttons of a
group apart. Run it again after changing the list; the output is deterministic.
"""
import os
import struct
import zlib

MASCARA = (255, 0, 255)
BLANCO = (255, 255, 255)

# Group colours: general, paediatrics, ophthalmology, gynaecology, odontology, review, exams.
GRUPOS = {
    "general": (38, 110, 180),
    "pediatria": (60, 160, 90),
    "oftalmologia": (0, 150, 160),
    "ginecologia": (190, 70, 130),
    "odontologia": (200, 140, 30),
    "revision": (110, 80, 170),
    "examenes": (200, 70, 50),
}

BOTONES = (
    [(n, "general") for n in ("botconsul", "botante", "signosvitales", "estucomple", "vacun", "botcirugias", "bothc")]
    + [(n, "pediatria") for n in ("percentilo", "alim", "paut")]
    + [(n, "oftalmologia") for n in ("biomicro", "fondo", "nervio")]
    + [(n, "ginecologia") for n in ("antecedentesgine", "examenes12", "examenes10", "esquecolpos", "levulva",
                                     "ultrasoni", "verhistorialpap")]
    + [("botonodonto", "odontologia"), ("botonpresu", "odontologia")]
    + [("sistemas%d" % i, "revision") for i in range(11)]
    + [("examenes%d" % i, "examenes") for i in (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11)]
)


def png(ancho, alto, pixeles):
    filas = b"".join(b"\x00" + bytes(c for p in fila for c in p) for fila in pixeles)

    def trozo(tipo, datos):
        return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 2, 0, 0, 0))
            + trozo(b"IDAT", zlib.compress(filas, 9)) + trozo(b"IEND", b""))


def dibujar(orden, color):
    lado = 32
    pixeles = [[MASCARA] * lado for _ in range(lado)]
    for y in range(lado):
        for x in range(lado):
            if (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 14.5 ** 2:
                pixeles[y][x] = color
    # The button's place in its group, as white dots on a 3 x 3 grid; past nine, the first dots
    # get a centre in the group's colour.
    for punto in range(orden + 1):
        fila, columna = divmod(punto % 9, 3)
        cx, cy = 9 + columna * 7, 9 + fila * 7
        radio, tinta = (2, BLANCO) if punto < 9 else (0, color)
        for y in range(cy - radio, cy + radio + 1):
            for x in range(cx - radio, cx + radio + 1):
                pixeles[y][x] = tinta
    return png(lado, lado, pixeles)


# The consultation window's item buttons: a plus to add, a minus to remove.
SIGNOS = {"itemagregar": ((60, 160, 90), True), "itemeliminar": ((200, 70, 50), False)}


def dibujar_signo(color, mas):
    lado = 32
    pixeles = [[MASCARA] * lado for _ in range(lado)]
    for y in range(lado):
        for x in range(lado):
            if (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 14.5 ** 2:
                pixeles[y][x] = color
            horizontal = 8 <= x <= 23 and 14 <= y <= 17
            vertical = mas and 8 <= y <= 23 and 14 <= x <= 17
            if horizontal or vertical:
                pixeles[y][x] = BLANCO
    return png(lado, lado, pixeles)


def lupa():
    """The day view's professional finder: a lens with its handle."""
    lado = 32
    pixeles = [[MASCARA] * lado for _ in range(lado)]
    color = GRUPOS["general"]
    for y in range(lado):
        for x in range(lado):
            d = (x - 12.5) ** 2 + (y - 12.5) ** 2
            if 7.5 ** 2 <= d <= 10.5 ** 2:
                pixeles[y][x] = color
            elif d < 7.5 ** 2:
                pixeles[y][x] = BLANCO
    for paso in range(10):
        for grueso in range(-2, 3):
            x, y = 20 + paso + grueso, 20 + paso
            if 0 <= x < lado and 0 <= y < lado:
                pixeles[y][x] = color
    return png(lado, lado, pixeles)


def calendario():
    """The day view's schedule templates: a calendar sheet with its days."""
    lado = 32
    pixeles = [[MASCARA] * lado for _ in range(lado)]
    color = GRUPOS["pediatria"]
    for y in range(4, 30):
        for x in range(3, 29):
            borde = y < 10 or y == 29 or x in (3, 28)
            pixeles[y][x] = color if borde else BLANCO
    for fila in range(4):
        for columna in range(5):
            cx, cy = 6 + columna * 5, 12 + fila * 4
            for y in range(cy, cy + 2):
                for x in range(cx, cx + 3):
                    pixeles[y][x] = color
    return png(lado, lado, pixeles)


def main():
    carpeta = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "botones")
    os.makedirs(carpeta, exist_ok=True)
    vistos = {}
    for nombre, grupo in BOTONES:
        orden = vistos.get(grupo, 0)
        vistos[grupo] = orden + 1
        with open(os.path.join(carpeta, nombre + ".png"), "wb") as archivo:
            archivo.write(dibujar(orden, GRUPOS[grupo]))
    for nombre, (color, mas) in SIGNOS.items():
        with open(os.path.join(carpeta, nombre + ".png"), "wb") as archivo:
            archivo.write(dibujar_signo(color, mas))
    for nombre, dibujo in (("buscarprofe", lupa), ("plantillatur", calendario)):
        with open(os.path.join(carpeta, nombre + ".png"), "wb") as archivo:
            archivo.write(dibujo())


if __name__ == "__main__":
    main()
