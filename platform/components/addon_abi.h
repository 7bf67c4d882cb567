/* The C interface between the system and an outside add-on library.
 *
 * An add-on is a shared library registered in the machine registry store under
 * a class identifier (see docs/addon-interface.md). The system loads it, checks
 * spc_addon_abi_version() and then reaches its objects late-bound: members are
 * got, put and called by name with typed values. Pure C so that an add-on can be
 * written in any language with a C calling convention.
 *
 * Ownership, in one rule: whoever allocated a value's memory frees it.
 *  - Values the host passes in (indices, put values, call arguments, names) are
 *    host memory, valid only during the call; an add-on copies what it keeps.
 *  - Values an add-on hands out (results, replaced arguments, error texts) are
 *    add-on memory; the host copies them and gives them back at once through
 *    spc_addon_free_value() and spc_addon_free_error().
 *
 * Text is Windows-1252 bytes with an explicit length; it is not terminated and
 * may hold NUL bytes.
 */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The version this header describes. Version 2 added Null values and arrays of
 * Variant elements; an add-on built for version 1 (which never sends them)
 * still loads, one reporting any other version is not loaded. */
#define SPC_ADDON_ABI_VERSION 2
#define SPC_ADDON_ABI_OLDEST_VERSION 1

/* Value type tags (spc_value.type and spc_array.element_type). */
#define SPC_TYPE_EMPTY 0
#define SPC_TYPE_NULL 1     /* no value: a database field without one (version 2) */
#define SPC_TYPE_INTEGER 2  /* int16_t */
#define SPC_TYPE_LONG 3     /* int32_t */
#define SPC_TYPE_SINGLE 4   /* float */
#define SPC_TYPE_DOUBLE 5   /* double */
#define SPC_TYPE_DATE 7     /* double: days since 1899-12-30, time as the fraction */
#define SPC_TYPE_STRING 8   /* spc_string */
#define SPC_TYPE_BOOLEAN 11 /* int16_t: -1 true, 0 false (any non-zero reads as true) */
#define SPC_TYPE_VARIANT 12 /* array elements only: spc_value, each a scalar, NULL or EMPTY (version 2) */
#define SPC_TYPE_ARRAY 8192 /* spc_array */

/* spc_value.flags */
#define SPC_VALUE_FROM_ADDON 1 /* the value's memory belongs to the add-on */

/* Results of the entry points that can fail. */
#define SPC_OK 0
#define SPC_FAILED 1 /* the spc_error passed in has been filled */

typedef struct spc_object spc_object; /* opaque, owned by the add-on */

typedef struct spc_string {
    const char* data; /* may be NULL when length is 0 */
    int32_t length;
} spc_string;

typedef struct spc_bounds {
    int32_t lower;
    int32_t upper; /* lower - 1 for an empty dimension */
} spc_bounds;

/* A whole array. Elements lie in one block, the first index varying fastest:
 * element (i, j) of a two-dimensional array is at
 *     (i - bounds[0].lower) + (j - bounds[1].lower) * (bounds[0].upper - bounds[0].lower + 1).
 * Element layout by element_type: int16_t (INTEGER, BOOLEAN), int32_t (LONG),
 * float (SINGLE), double (DOUBLE, DATE), spc_string (STRING), spc_value
 * (VARIANT; an element is never itself an array). */
typedef struct spc_array {
    int32_t element_type; /* a scalar tag other than EMPTY and NULL, or VARIANT */
    int32_t rank;         /* 1 or 2; bounds[1] is ignored for rank 1 */
    spc_bounds bounds[2];
    void* data; /* may be NULL when the array has no elements */
} spc_array;

typedef struct spc_value {
    int32_t type;  /* SPC_TYPE_... */
    int32_t flags; /* SPC_VALUE_... */
    union {
        int16_t integer_value;
        int32_t long_value;
        float single_value;
        double double_value; /* DOUBLE and DATE */
        int16_t boolean_value;
        spc_string string_value;
        spc_array array_value;
    } u;
} spc_value;

/* An error raised by the add-on. The host zeroes it before every call. */
typedef struct spc_error {
    int32_t number; /* as the old runtime numbered errors: 438 unknown member, ... */
    spc_string source;
    spc_string description; /* empty: the host uses the standard text of the number */
} spc_error;

/* --- Entry points an add-on library exports (all required) ---------------- */

/* Returns SPC_ADDON_ABI_VERSION of the header the add-on was built with. */
typedef int32_t (*spc_addon_abi_version_fn)(void);

/* Creates an object of a class the library registered. NULL on failure (the
 * host then raises error 429). The host releases the object with
 * spc_addon_release. */
typedef spc_object* (*spc_addon_create_fn)(const char* class_id, int32_t class_id_length);

typedef void (*spc_addon_release_fn)(spc_object* object);

/* Reads a property; `indices` (index_count of them, possibly 0) address an
 * indexed property. On SPC_OK *result holds the value (add-on memory unless a
 * scalar). Names compare case-insensitively; an unknown member is error 438. */
typedef int32_t (*spc_addon_get_fn)(spc_object* object, const char* name, int32_t name_length,
                                    const spc_value* indices, int32_t index_count,
                                    spc_value* result, spc_error* error);

/* Writes a property. */
typedef int32_t (*spc_addon_put_fn)(spc_object* object, const char* name, int32_t name_length,
                                    const spc_value* indices, int32_t index_count,
                                    const spc_value* value, spc_error* error);

/* Calls a method. Every argument is passed by reference: the add-on may change
 * a scalar in place, or replace a whole slot with a value of its own memory,
 * marked SPC_VALUE_FROM_ADDON (never write into host strings or arrays). The
 * host copies every argument back, also after SPC_FAILED, and frees the
 * replaced slots. A method without result leaves *result EMPTY. */
typedef int32_t (*spc_addon_call_fn)(spc_object* object, const char* name, int32_t name_length,
                                     spc_value* args, int32_t arg_count, spc_value* result,
                                     spc_error* error);

/* Frees the memory of a value the add-on handed out (a no-op for scalars and
 * for values without SPC_VALUE_FROM_ADDON). */
typedef void (*spc_addon_free_value_fn)(spc_value* value);

/* Frees the texts of an error the add-on filled. */
typedef void (*spc_addon_free_error_fn)(spc_error* error);

/* The exported names. */
#define SPC_ADDON_ABI_VERSION_SYMBOL "spc_addon_abi_version"
#define SPC_ADDON_CREATE_SYMBOL "spc_addon_create"
#define SPC_ADDON_RELEASE_SYMBOL "spc_addon_release"
#define SPC_ADDON_GET_SYMBOL "spc_addon_get"
#define SPC_ADDON_PUT_SYMBOL "spc_addon_put"
#define SPC_ADDON_CALL_SYMBOL "spc_addon_call"
#define SPC_ADDON_FREE_VALUE_SYMBOL "spc_addon_free_value"
#define SPC_ADDON_FREE_ERROR_SYMBOL "spc_addon_free_error"

#ifdef __cplusplus
}
#endif
