#include "platform/db/compatibilidad_postgres.h"

namespace platform::db {

const QString& marcaCompatibilidad() {
    static const QString marca = QStringLiteral("orbelia compatibilidad 6");
    return marca;
}

// Single-precision columns (REAL) are the domain "real" over double precision: amounts keep their
// cents, and the catalogue still names the declared type.
// Flag columns (domain "bit") store any non-zero value as -1: a trigger on each table that has
// one rewrites the row before it is written, and the operators = and <> between a flag and a
// number compare truth values, so that `= 1` and `= -1` both match a true flag.
// Text columns are citext (case-insensitive, compared and sorted with the database's ICU Spanish
// collation); nvarchar widths and smallint ranges are per-column CHECK constraints named
// ancho_<column> and rango_<column>, so that a refused value names its table and column.
const QString& guionCompatibilidad() {
    static const QString guion = QStringLiteral(R"SQL(
CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public;
CREATE SCHEMA IF NOT EXISTS orbelia;

DO $g$ BEGIN CREATE DOMAIN orbelia."bit" AS integer; EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE DOMAIN orbelia."smallint" AS integer; EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE DOMAIN orbelia."tinyint" AS integer; EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE DOMAIN orbelia."nvarchar" AS public.citext; EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE DOMAIN orbelia."ntext" AS public.citext; EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE DOMAIN orbelia."real" AS double precision; EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;

CREATE OR REPLACE FUNCTION orbelia.normalizar_bit() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    fila jsonb := to_jsonb(NEW);
    cambios jsonb := '{}';
    columna name;
BEGIN
    FOR columna IN SELECT attname FROM pg_attribute WHERE attrelid = TG_RELID
                   AND atttypid = 'orbelia.bit'::regtype AND attnum > 0 AND NOT attisdropped LOOP
        IF (fila->>columna)::integer NOT IN (0, -1) THEN
            cambios := cambios || jsonb_build_object(columna, -1);
        END IF;
    END LOOP;
    IF cambios <> '{}' THEN
        NEW := jsonb_populate_record(NEW, cambios);
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE FUNCTION orbelia.bit_igual(orbelia."bit", integer) RETURNS boolean IMMUTABLE LANGUAGE sql
    AS 'SELECT ($1::integer <> 0) = ($2 <> 0)';
CREATE OR REPLACE FUNCTION orbelia.bit_distinto(orbelia."bit", integer) RETURNS boolean IMMUTABLE LANGUAGE sql
    AS 'SELECT ($1::integer <> 0) <> ($2 <> 0)';
CREATE OR REPLACE FUNCTION orbelia.bit_igual(integer, orbelia."bit") RETURNS boolean IMMUTABLE LANGUAGE sql
    AS 'SELECT ($1 <> 0) = ($2::integer <> 0)';
CREATE OR REPLACE FUNCTION orbelia.bit_distinto(integer, orbelia."bit") RETURNS boolean IMMUTABLE LANGUAGE sql
    AS 'SELECT ($1 <> 0) <> ($2::integer <> 0)';
CREATE OR REPLACE FUNCTION orbelia.bit_igual(orbelia."bit", orbelia."bit") RETURNS boolean IMMUTABLE LANGUAGE sql
    AS 'SELECT ($1::integer <> 0) = ($2::integer <> 0)';
CREATE OR REPLACE FUNCTION orbelia.bit_distinto(orbelia."bit", orbelia."bit") RETURNS boolean IMMUTABLE LANGUAGE sql
    AS 'SELECT ($1::integer <> 0) <> ($2::integer <> 0)';
-- flag = ? : the untyped value is read as a flag
DO $g$ BEGIN CREATE OPERATOR public.= (LEFTARG = orbelia."bit", RIGHTARG = orbelia."bit", FUNCTION = orbelia.bit_igual); EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE OPERATOR public.<> (LEFTARG = orbelia."bit", RIGHTARG = orbelia."bit", FUNCTION = orbelia.bit_distinto); EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE OPERATOR public.= (LEFTARG = orbelia."bit", RIGHTARG = integer, FUNCTION = orbelia.bit_igual); EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE OPERATOR public.<> (LEFTARG = orbelia."bit", RIGHTARG = integer, FUNCTION = orbelia.bit_distinto); EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE OPERATOR public.= (LEFTARG = integer, RIGHTARG = orbelia."bit", FUNCTION = orbelia.bit_igual); EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE OPERATOR public.<> (LEFTARG = integer, RIGHTARG = orbelia."bit", FUNCTION = orbelia.bit_distinto); EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;

-- Text + text concatenates; NULL on either side gives NULL, as SQL Server does.
CREATE OR REPLACE FUNCTION orbelia.concatenar(public.citext, public.citext) RETURNS public.citext
    IMMUTABLE STRICT LANGUAGE sql AS 'SELECT ($1::text || $2::text)::public.citext';
CREATE OR REPLACE FUNCTION orbelia.concatenar(text, text) RETURNS public.citext
    IMMUTABLE STRICT LANGUAGE sql AS 'SELECT ($1 || $2)::public.citext';
DO $g$ BEGIN CREATE OPERATOR public.+ (LEFTARG = public.citext, RIGHTARG = public.citext, FUNCTION = orbelia.concatenar); EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;
DO $g$ BEGIN CREATE OPERATOR public.+ (LEFTARG = text, RIGHTARG = text, FUNCTION = orbelia.concatenar); EXCEPTION WHEN duplicate_object OR duplicate_function THEN NULL; END $g$;

-- Text + number adds: SQL Server converts the text to the number's type, and a text that shows no
-- number is its conversion error, never a concatenation.
CREATE OR REPLACE FUNCTION orbelia.texto_a_numero(public.citext) RETURNS double precision IMMUTABLE STRICT LANGUAGE plpgsql AS $$
BEGIN
    RETURN btrim($1::text)::double precision;
EXCEPTION WHEN invalid_text_representation THEN
    RAISE EXCEPTION 'Error de conversión al convertir el valor nvarchar ''%'' al tipo de datos numérico.', $1::text
        USING ERRCODE = '22018';
END $$;
CREATE OR REPLACE FUNCTION orbelia.sumar(public.citext, double precision) RETURNS double precision
    IMMUTABLE STRICT LANGUAGE sql AS 'SELECT orbelia.texto_a_numero($1) + $2';
CREATE OR REPLACE FUNCTION orbelia.sumar(double precision, public.citext) RETURNS double precision
    IMMUTABLE STRICT LANGUAGE sql AS 'SELECT $1 + orbelia.texto_a_numero($2)';
DROP OPERATOR IF EXISTS public.+ (public.citext, double precision);
DROP OPERATOR IF EXISTS public.+ (double precision, public.citext);
DROP FUNCTION IF EXISTS orbelia.concatenar(public.citext, double precision);
DROP FUNCTION IF EXISTS orbelia.concatenar(double precision, public.citext);
CREATE OPERATOR public.+ (LEFTARG = public.citext, RIGHTARG = double precision, FUNCTION = orbelia.sumar);
CREATE OPERATOR public.+ (LEFTARG = double precision, RIGHTARG = public.citext, FUNCTION = orbelia.sumar);

-- round(x, n) on float columns, which PostgreSQL only offers for numeric.
CREATE OR REPLACE FUNCTION public.round(double precision, integer) RETURNS double precision
    IMMUTABLE STRICT LANGUAGE sql AS 'SELECT round($1::numeric, $2)::double precision';

-- format(date, pattern) with the .NET patterns: dd MM yyyy HH mm ss.
CREATE OR REPLACE FUNCTION orbelia.formato(timestamp, text) RETURNS public.citext IMMUTABLE STRICT LANGUAGE sql AS $$
    SELECT to_char($1, replace(replace(replace(replace(replace($2, 'mm', 'MI'), 'HH', 'HH24'),
                                                       'dd', 'DD'), 'yyyy', 'YYYY'), 'ss', 'SS'))::public.citext
$$;
-- format(number, '#,0.00'): group separators when the pattern has a comma, as many decimals as
-- zeros after the point.
CREATE OR REPLACE FUNCTION orbelia.formato(double precision, text) RETURNS public.citext IMMUTABLE STRICT LANGUAGE sql AS $$
    SELECT to_char(round($1::numeric, coalesce(length(substring($2 from '\.(0+)')), 0)),
                   'FM' || CASE WHEN position(',' in $2) > 0 THEN '999,999,999,999,990' ELSE '9999999999999990' END
                   || coalesce('.' || substring($2 from '\.(0+)'), ''))::public.citext
$$;

-- datediff(unit, a, b): the number of unit boundaries crossed from a to b; a week starts on Sunday.
CREATE OR REPLACE FUNCTION orbelia.datediff(text, timestamp, timestamp) RETURNS integer IMMUTABLE STRICT LANGUAGE sql AS $$
    SELECT CASE lower($1)
        WHEN 'yyyy' THEN extract(year FROM $3) - extract(year FROM $2)
        WHEN 'yy' THEN extract(year FROM $3) - extract(year FROM $2)
        WHEN 'year' THEN extract(year FROM $3) - extract(year FROM $2)
        WHEN 'q' THEN (extract(year FROM $3) * 4 + extract(quarter FROM $3))
                      - (extract(year FROM $2) * 4 + extract(quarter FROM $2))
        WHEN 'qq' THEN (extract(year FROM $3) * 4 + extract(quarter FROM $3))
                       - (extract(year FROM $2) * 4 + extract(quarter FROM $2))
        WHEN 'quarter' THEN (extract(year FROM $3) * 4 + extract(quarter FROM $3))
                            - (extract(year FROM $2) * 4 + extract(quarter FROM $2))
        WHEN 'week' THEN (($3::date - extract(dow FROM $3)::integer) - ($2::date - extract(dow FROM $2)::integer)) / 7
        WHEN 'wk' THEN (($3::date - extract(dow FROM $3)::integer) - ($2::date - extract(dow FROM $2)::integer)) / 7
        WHEN 'ww' THEN (($3::date - extract(dow FROM $3)::integer) - ($2::date - extract(dow FROM $2)::integer)) / 7
        WHEN 'm' THEN (extract(year FROM $3) * 12 + extract(month FROM $3))
                      - (extract(year FROM $2) * 12 + extract(month FROM $2))
        WHEN 'mm' THEN (extract(year FROM $3) * 12 + extract(month FROM $3))
                       - (extract(year FROM $2) * 12 + extract(month FROM $2))
        WHEN 'month' THEN (extract(year FROM $3) * 12 + extract(month FROM $3))
                          - (extract(year FROM $2) * 12 + extract(month FROM $2))
        WHEN 'hh' THEN extract(epoch FROM date_trunc('hour', $3) - date_trunc('hour', $2)) / 3600
        WHEN 'hour' THEN extract(epoch FROM date_trunc('hour', $3) - date_trunc('hour', $2)) / 3600
        WHEN 'mi' THEN extract(epoch FROM date_trunc('minute', $3) - date_trunc('minute', $2)) / 60
        WHEN 'n' THEN extract(epoch FROM date_trunc('minute', $3) - date_trunc('minute', $2)) / 60
        WHEN 'minute' THEN extract(epoch FROM date_trunc('minute', $3) - date_trunc('minute', $2)) / 60
        WHEN 'ss' THEN extract(epoch FROM date_trunc('second', $3) - date_trunc('second', $2))
        WHEN 's' THEN extract(epoch FROM date_trunc('second', $3) - date_trunc('second', $2))
        WHEN 'second' THEN extract(epoch FROM date_trunc('second', $3) - date_trunc('second', $2))
        ELSE $3::date - $2::date
    END::integer
$$;

-- A text literal among the results of a CASE whose type another result gives, as SQL Server types
-- the CASE: the empty text is 0 for a number, a number's text its value; a text stays itself.
-- The second argument only chooses the type and is never evaluated.
CREATE OR REPLACE FUNCTION orbelia.literal_como(text, integer) RETURNS integer IMMUTABLE LANGUAGE sql
    AS $$SELECT CASE WHEN btrim($1) = '' THEN 0 ELSE btrim($1)::integer END$$;
CREATE OR REPLACE FUNCTION orbelia.literal_como(text, bigint) RETURNS bigint IMMUTABLE LANGUAGE sql
    AS $$SELECT CASE WHEN btrim($1) = '' THEN 0 ELSE btrim($1)::bigint END$$;
CREATE OR REPLACE FUNCTION orbelia.literal_como(text, double precision) RETURNS double precision IMMUTABLE LANGUAGE sql
    AS $$SELECT CASE WHEN btrim($1) = '' THEN 0 ELSE btrim($1)::double precision END$$;
CREATE OR REPLACE FUNCTION orbelia.literal_como(text, numeric) RETURNS numeric IMMUTABLE LANGUAGE sql
    AS $$SELECT CASE WHEN btrim($1) = '' THEN 0 ELSE btrim($1)::numeric END$$;
CREATE OR REPLACE FUNCTION orbelia.literal_como(text, text) RETURNS text IMMUTABLE LANGUAGE sql
    AS 'SELECT $1';
CREATE OR REPLACE FUNCTION orbelia.literal_como(text, public.citext) RETURNS public.citext IMMUTABLE LANGUAGE sql
    AS 'SELECT $1::public.citext';
CREATE OR REPLACE FUNCTION orbelia.literal_como(text, timestamp) RETURNS timestamp STABLE LANGUAGE sql
    AS 'SELECT $1::timestamp';
CREATE OR REPLACE FUNCTION orbelia.literal_como(text, bytea) RETURNS bytea IMMUTABLE LANGUAGE sql
    AS 'SELECT $1::bytea';

-- isdate(x): 1 for a date-time, or a text that reads as one in SQL Server's range; 0 otherwise and
-- for NULL.
CREATE OR REPLACE FUNCTION orbelia.isdate(timestamp) RETURNS integer IMMUTABLE LANGUAGE sql
    AS 'SELECT CASE WHEN $1 IS NULL THEN 0 ELSE 1 END';
CREATE OR REPLACE FUNCTION orbelia.isdate(text) RETURNS integer STABLE LANGUAGE plpgsql AS $$
DECLARE
    fecha timestamp;
BEGIN
    IF $1 IS NULL OR $1 !~ '[0-9]' OR lower($1) ~ '(epoch|infinity|now|today|tomorrow|yesterday|allballs)' THEN
        RETURN 0;
    END IF;
    fecha := $1::timestamp;
    RETURN CASE WHEN fecha >= '1753-01-01' AND fecha < '10000-01-01' THEN 1 ELSE 0 END;
EXCEPTION WHEN others THEN
    RETURN 0;
END $$;

CREATE OR REPLACE FUNCTION orbelia.anio(timestamp) RETURNS integer IMMUTABLE STRICT LANGUAGE sql
    AS 'SELECT extract(year FROM $1)::integer';
CREATE OR REPLACE FUNCTION orbelia.mes(timestamp) RETURNS integer IMMUTABLE STRICT LANGUAGE sql
    AS 'SELECT extract(month FROM $1)::integer';
CREATE OR REPLACE FUNCTION orbelia.dia(timestamp) RETURNS integer IMMUTABLE STRICT LANGUAGE sql
    AS 'SELECT extract(day FROM $1)::integer';

-- The dialect's type name of a column type.
CREATE OR REPLACE FUNCTION orbelia.tipo_sqlserver(oid) RETURNS text STABLE LANGUAGE sql AS $$
    SELECT CASE WHEN t.typnamespace = 'orbelia'::regnamespace THEN t.typname::text
        ELSE CASE t.typname WHEN 'int4' THEN 'int' WHEN 'int2' THEN 'smallint' WHEN 'int8' THEN 'bigint'
            WHEN 'float4' THEN 'real' WHEN 'float8' THEN 'float' WHEN 'timestamp' THEN 'datetime'
            WHEN 'bytea' THEN 'image' WHEN 'numeric' THEN 'money' WHEN 'citext' THEN 'ntext'
            WHEN 'text' THEN 'ntext' WHEN 'varchar' THEN 'nvarchar' WHEN 'bool' THEN 'bit'
            ELSE t.typname::text END END
    FROM pg_type t WHERE t.oid = $1
$$;

CREATE OR REPLACE FUNCTION orbelia.object_id(text) RETURNS bigint STABLE LANGUAGE sql AS $$
    SELECT c.oid::bigint FROM pg_class c
    WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r' AND c.relname = lower($1)
$$;

-- A probe names one table and column: every value is computed from that row alone (no window over
-- all columns), so that the filter applies before anything else is computed. The constraint
-- lookups go by table (contypid 0 is every CHECK's), never by a scan of all the names.
-- The width of an nvarchar column comes from its ancho_ constraint; the long types have SQL
-- Server's fixed sizes.
CREATE OR REPLACE VIEW orbelia.columns AS
SELECT current_database()::public.citext AS table_catalog, 'dbo'::public.citext AS table_schema,
       coalesce(td.description, c.relname)::public.citext AS table_name,
       coalesce(cd.description, a.attname)::public.citext AS column_name,
       (SELECT count(*) FROM pg_attribute b WHERE b.attrelid = a.attrelid AND b.attnum > 0
        AND b.attnum <= a.attnum AND NOT b.attisdropped AND b.attname <> '__fila')::integer AS ordinal_position,
       pg_get_expr(d.adbin, d.adrelid)::public.citext AS column_default,
       (CASE WHEN a.attnotnull THEN 'NO' ELSE 'YES' END)::public.citext AS is_nullable,
       t.tipo::public.citext AS data_type,
       CASE t.tipo
           WHEN 'nvarchar' THEN (SELECT substring(pg_get_constraintdef(k.oid) from '<= (\d+)')::integer
                                 FROM pg_constraint k WHERE k.conrelid = c.oid AND k.contypid = 0
                                 AND k.contype = 'c' AND k.conkey = ARRAY[a.attnum]
                                 AND left(k.conname, 6) = 'ancho_' LIMIT 1)
           WHEN 'ntext' THEN 1073741823
           WHEN 'image' THEN 2147483647
       END AS character_maximum_length,
       a.attidentity <> '' AS identidad,
       NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conrelid = c.oid AND k.contypid = 0 AND k.contype = 'c'
                   AND k.conkey = ARRAY[a.attnum] AND left(k.conname, 6) = 'vacio_') AS permite_vacio,
       -- 24 only for a REAL column still stored in single precision, which the upgrade converts
       (CASE a.atttypid WHEN 'float4'::regtype THEN 24 WHEN 'float8'::regtype THEN 53
            WHEN 'orbelia."real"'::regtype THEN 53 WHEN 'int4'::regtype THEN 10 WHEN 'int8'::regtype THEN 19
            WHEN 'orbelia."smallint"'::regtype THEN 5 WHEN 'orbelia."tinyint"'::regtype THEN 3
            WHEN 'numeric'::regtype THEN 19 END)::integer AS numeric_precision
FROM pg_class c
JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> '__fila'
CROSS JOIN LATERAL (SELECT orbelia.tipo_sqlserver(a.atttypid) AS tipo OFFSET 0) t
LEFT JOIN pg_description td ON td.objoid = c.oid AND td.classoid = 'pg_class'::regclass AND td.objsubid = 0
LEFT JOIN pg_description cd ON cd.objoid = c.oid AND cd.classoid = 'pg_class'::regclass
                           AND cd.objsubid = a.attnum
LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum
WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r';

CREATE OR REPLACE VIEW orbelia.tables AS
SELECT current_database()::public.citext AS table_catalog, 'dbo'::public.citext AS table_schema,
       coalesce(obj_description(c.oid, 'pg_class'), c.relname)::public.citext AS table_name,
       'BASE TABLE'::public.citext AS table_type
FROM pg_class c WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r';

-- Defaults have no name in PostgreSQL: each is named df_<table oid>_<column number>, which
-- quitar_restriccion understands.
CREATE OR REPLACE VIEW orbelia.default_constraints AS
SELECT ('df_' || d.adrelid::bigint || '_' || d.adnum)::public.citext AS name,
       d.adrelid::bigint AS parent_object_id, d.adnum::integer AS parent_column_id,
       pg_get_expr(d.adbin, d.adrelid)::public.citext AS definition
FROM pg_attrdef d JOIN pg_class c ON c.oid = d.adrelid
WHERE c.relnamespace = 'public'::regnamespace;

CREATE OR REPLACE VIEW orbelia.sys_columns AS
SELECT a.attrelid::bigint AS object_id, a.attnum::integer AS column_id,
       coalesce(col_description(a.attrelid, a.attnum), a.attname)::public.citext AS name
FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid
WHERE c.relnamespace = 'public'::regnamespace AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> '__fila';

CREATE OR REPLACE FUNCTION orbelia.quitar_restriccion(tabla text, nombre text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    partes text[] := regexp_match(lower(nombre), '^df_(\d+)_(\d+)$');
    columna name;
BEGIN
    IF partes IS NOT NULL THEN
        SELECT attname INTO columna FROM pg_attribute
        WHERE attrelid = partes[1]::oid AND attnum = partes[2]::smallint AND attrelid = orbelia.object_id(tabla);
        IF columna IS NOT NULL THEN
            EXECUTE format('ALTER TABLE %I ALTER COLUMN %I DROP DEFAULT', lower(tabla), columna);
            RETURN;
        END IF;
    END IF;
    EXECUTE format('ALTER TABLE %I DROP CONSTRAINT %I', lower(tabla), lower(nombre));
END $$;
)SQL");
    return guion;
}

} // namespace platform::db
