#!/usr/bin/python3
"""Writes the seed corpus of CallSequenceFuzzer: walks of calls, each a byte choosing the call, a
byte choosing the statement and the bytes of the call's arguments, as the harness reads them
(indexes into its TEXTS, C_TYPES, SQL_TYPES, BUFFER_LENGTHS, INDICATORS, NUMBERS and FIELDS).

Usage: make_call_sequence_seeds.py <corpus folder>
"""
import os
import sys

# Descriptors: ARD, APD, IRD, IPD of a statement (a byte more: which statement) or an explicit one.
ARD, APD, IRD, IPD, EXPLICIT0, EXPLICIT1 = range(6)
# Indexes: FIELDS, NUMBERS, BUFFER_LENGTHS.
COUNT, TYPE, NAME = 0, 1, 10
ONE, HIGHEST = 1, 5
LEN32, LEN8, LEN0, NEGATIVE = 8, 5, 0, 9


def descriptor(which, slot=0):
    return [which] + ([slot] if which < 4 else [])


def exec_direct(slot, text, wide=0):
    return [8, slot, text, wide]


def prepare(slot, text):
    return [10, slot, text]


def execute(slot):
    return [11, slot]


def fetch(slot):
    return [12, slot]


def get_data(slot, column, c_type, length, indicator=1):
    return [15, slot, column, c_type, length, indicator]


def bind_col(slot, column, c_type, length=LEN32, indicators=(0, 0)):
    return [17, slot, column, c_type, 3, length] + list(indicators)


def bind_parameter(slot, number, c_type, sql_type, indicators=(0, 0), direction=0, length=LEN32):
    return [18, slot, number, direction, c_type, sql_type, 3, length] + list(indicators)


def counts(slot):
    return [19, slot]


def describe(slot, column, length=LEN32, wide=0):
    return [20, slot, column, length, wide]


def column_attribute(slot, column, field=NAME, length=LEN32, wide=1):
    return [21, slot, column, field, length, wide]


def close_cursor(slot):
    return [22, slot]


def free_stmt(slot, option):
    return [23, slot, option]


def more_results(slot):
    return [24, slot]


def catalog(slot, kind, names=(0, 0, 0, 0), extra=()):
    return [25, slot] + list(names) + [kind] + list(extra)


def read_descriptor(which, record=ONE, field=TYPE, slot=0, length=LEN32, wide=0):
    return [3, 0] + descriptor(which, slot) + [record, field, length, wide]


def write_descriptor(which, record, field, value, slot=0):
    return [4, 0] + descriptor(which, slot) + [record, field] + list(value)


def copy(source, target, source_slot=0, target_slot=0):
    return [2, 0] + descriptor(source, source_slot) + descriptor(target, target_slot)


def allocate_descriptor(index):
    return [1, 0, index]


def set_attribute(slot, kind, value):
    return [28, slot, kind, value]


def param_data(slot, indicator=2):
    return [31, slot, indicator]


def read_rows(slot):
    return [37, slot]


def readers(slot=0):
    return (counts(slot) + describe(slot, 1) + column_attribute(slot, 1) + read_descriptor(IRD, slot=slot)
            + read_descriptor(IRD, field=COUNT, slot=slot) + allocate_descriptor(0) + copy(IRD, EXPLICIT0, slot))


SEEDS = {
    "refused_exec_direct": exec_direct(0, 0) + exec_direct(0, 1, 1) + readers() + fetch(0) + exec_direct(0, 1)
    + get_data(0, 1, 0, LEN8) + close_cursor(0) + readers() + exec_direct(0, 0) + read_rows(0),
    "refused_prepare_and_catalog": catalog(0, 0, (2, 2, 2, 0)) + prepare(0, 0) + catalog(0, 2, extra=(0,))
    + readers() + read_rows(0) + close_cursor(0) + readers(),
    "released_results": exec_direct(0, 1) + read_rows(0) + more_results(0) + readers() + exec_direct(0, 0)
    + free_stmt(0, 0) + readers() + exec_direct(0, 2) + readers() + prepare(1, 0) + execute(1) + close_cursor(1)
    + readers(1) + prepare(1, 5) + readers(1),
    "record_65535": bind_col(0, HIGHEST, 0) + allocate_descriptor(0) + copy(ARD, EXPLICIT0)
    + bind_parameter(0, HIGHEST, 0, 0) + copy(APD, EXPLICIT0) + copy(IPD, IPD, 0, 1) + copy(EXPLICIT0, ARD, 0, 1)
    + exec_direct(0, 0) + fetch(0),
    "parameters_at_execution": prepare(0, 4) + bind_parameter(0, 1, 3, 1, (5, 5)) + bind_parameter(0, 2, 0, 0, (5, 5))
    + execute(0) + param_data(0) + [32, 0, 3] + param_data(0) + [32, 0, 1] + param_data(0) + counts(0)
    + exec_direct(0, 0) + read_rows(0),
    "rowsets": set_attribute(0, 0, 2) + set_attribute(0, 2, 0) + set_attribute(0, 3, 0) + bind_col(0, 1, 3)
    + bind_col(0, 2, 0, LEN8) + exec_direct(0, 1) + fetch(0) + fetch(0) + [34, 0] + close_cursor(0)
    + set_attribute(0, 1, 2) + prepare(0, 2) + bind_parameter(0, 1, 3, 1) + execute(0) + read_rows(0),
    "explicit_descriptors": allocate_descriptor(0) + set_attribute(0, 7, 0)
    + write_descriptor(EXPLICIT0, ONE, TYPE, (1, 0)) + write_descriptor(EXPLICIT0, ONE, 7, (1,))
    + write_descriptor(EXPLICIT0, ONE, 8, (0, 0)) + exec_direct(0, 0) + fetch(0) + allocate_descriptor(0)
    + fetch(0) + read_descriptor(ARD, field=7),
    "negative_lengths": bind_col(0, 2, 0, NEGATIVE) + write_descriptor(ARD, 2, 3, (NEGATIVE,))
    + exec_direct(0, 0) + fetch(0) + get_data(0, 2, 0, NEGATIVE) + get_data(0, 1, 0, LEN0),
    "sorted_catalogs": catalog(0, 0, (2, 2, 2, 0)) + read_rows(0) + catalog(0, 1, (0, 0, 3, 2)) + read_rows(0)
    + catalog(0, 3, (0, 0, 3, 0)) + read_rows(0) + catalog(1, 4, (0, 0, 5, 0)) + catalog(2, 5, (0, 0, 3, 0))
    + read_rows(1) + [0, 1] + read_rows(2),
}

for name, walk in SEEDS.items():
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(bytes(walk))
