"""The forms of the driver's generated ZevoQL that SQLite writes differently, and the types of
the result columns that such a query names by generated aliases.

The driver writes names in backquotes (which SQLite reads as well) with the Zevo database first
(`default`.`t`): a known Zevo database, quoted or not, becomes its attached SQLite database. Date and time
literals come as from_utc_timestamp('<timestamp>', 'UTC+00:00'), kept as the text; CAST(... AS
STRING) becomes CAST(... AS TEXT) (SQLite would read STRING as a number type). A select-list item
`x`.`c_int` AS `c_6162_1` keeps the Zevo type of the column it reads.
"""

import re

import zevotestdata as data

QUALIFIED = re.compile(r"`((?:[^`]|``)*)`\.`")
BARE_QUALIFIED = re.compile(r"(?<![`\w.])(\w+)\.(?=\w|`)")
CAST_STRING = re.compile(r"\bAS\s+STRING\s*\)", re.I)
ALIASED_COLUMN = re.compile(r"`((?:[^`]|``)*)`\s+AS\s+`((?:[^`]|``)*)`", re.I)


def register_functions(db):
    db.create_function("from_utc_timestamp", 2, lambda value, zone: value, deterministic=True)


def to_sqlite(text):
    """The statement as SQLite reads it."""
    def database(match):
        attached = data.SCHEMAS.get(match.group(1).replace("``", "`").lower())
        return match.group(0) if attached is None else "%s.`" % attached
    def bare_database(match):
        attached = data.SCHEMAS.get(match.group(1).lower())
        return match.group(0) if attached is None else attached + "."
    text = QUALIFIED.sub(database, text)
    text = BARE_QUALIFIED.sub(bare_database, text)
    return CAST_STRING.sub("AS TEXT)", text)


def aliased_columns(text):
    """Generated alias -> the column name it stands for."""
    return {alias.replace("``", "`"): column.replace("``", "`")
            for column, alias in ALIASED_COLUMN.findall(text)}
