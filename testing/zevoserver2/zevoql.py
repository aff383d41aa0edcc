"""The forms of the driver's generated ZevoQL that SQLite writes differently, and the types of
the result columns that such a query names by generated aliases.

The driver writes names in backquotes (which SQLite reads as well) with the Zevo database first
(`default`.`t`): a known Zevo database, quoted or not, becomes its attached SQLite database. Date and time
literals come as from_utc_timestamp('<timestamp>', 'UTC+00:00'), kept as the text; CAST(... AS
STRING) becomes CAST(... AS TEXT) (SQLite would read STRING as a number type), and a literal cast to
DECIMAL(p,s) keeps its exact text (SQLite's cast would make a double of it). A select-list item
`x`.`c_int` AS `c_6162_1` keeps the Zevo type of the column it reads.

String literals are Zevo's: in single or double quotes, with backslash escapes ('it\\'s', "a\\tb"),
adjacent ones joined into one ('it''s' is its); each is rewritten as the SQLite literal of the same
text. The scalar functions the driver writes that SQLite lacks (UCASE, LCASE, CONCAT, LOCATE,
CURRENT_DATE(), TIMESTAMPADD ...) are defined here with Zevo's meaning; the names SQLite reads as
keywords when a parenthesis follows (CURRENT_DATE ...) are renamed to the functions defined for
them. The ODBC functions that the dialect lacks are refused as the server refuses them: LEFT, RIGHT
and INSERT are keywords there and do not parse as calls, TRUNCATE and COT are no functions.
"""

import datetime
import decimal
import random
import re

import zevotestdata as data

QUALIFIED = re.compile(r"`((?:[^`]|``)*)`\.`")
BARE_QUALIFIED = re.compile(r"(?<![`\w.])(\w+)\.(?=\w|`)")
CAST_STRING = re.compile(r"\bAS\s+STRING\s*\)", re.I)
# A literal cast to a decimal of a given precision and scale, once its literal is a placeholder.
CAST_DECIMAL = re.compile(r"\bCAST\s*\(\s*\x01(\d+)\x02\s+AS\s+DECIMAL\s*\(\s*(\d+)\s*,\s*(\d+)\s*\)\s*\)", re.I)
ALIASED_COLUMN = re.compile(r"`((?:[^`]|``)*)`\s+AS\s+`((?:[^`]|``)*)`", re.I)

# Names that SQLite takes for keywords even before a parenthesis: called under another name.
KEYWORD_FUNCTIONS = re.compile(
    r"(?<![\w`.])(CURRENT_DATE|CURRENT_TIME|CURRENT_TIMESTAMP)\s*\(", re.I)

# Keywords of the dialect that name no function there: a call of one does not parse.
KEYWORD_CALLS = re.compile(r"(?<![\w`.])(LEFT|RIGHT|INSERT)\s*\(", re.I)

# ODBC functions the dialect lacks: SQLite has some of them, the server refuses them all.
MISSING_FUNCTIONS = re.compile(r"(?<![\w`.])(TRUNCATE|COT)\s*\(", re.I)

# Zevo's backslash escapes; any other escaped character stands for itself, but for % and _,
# which keep their backslash so that LIKE still reads them as escaped.
ESCAPES = {"0": "\0", "b": "\b", "n": "\n", "r": "\r", "t": "\t", "Z": "\x1a", "%": "\\%", "_": "\\_"}

# A literal of the text, while its statement is rewritten: no rewrite rule matches it.
PLACEHOLDER = "\x01%d\x02"
PLACEHOLDERS = re.compile("\x01(\\d+)\x02")


def split_literals(text):
    """The text with each string literal replaced by a placeholder, and the literals' texts.
    Backquoted names are kept as they are (a quote inside one starts no literal)."""
    out, literals = [], []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "`":
            end = i + 1
            while end < len(text):
                if text[end] == "`":
                    if text[end + 1:end + 2] == "`":
                        end += 2
                        continue
                    break
                end += 1
            out.append(text[i:end + 1])
            i = end + 1
        elif c in "'\"":
            value, i = read_literal(text, i)
            # Zevo joins adjacent literals into one: 'it' 's' (or 'it''s') is its.
            while True:
                after = i
                while after < len(text) and text[after].isspace():
                    after += 1
                if after >= len(text) or text[after] not in "'\"":
                    break
                more, i = read_literal(text, after)
                value += more
            out.append(PLACEHOLDER % len(literals))
            literals.append(value)
        else:
            out.append(c)
            i += 1
    return "".join(out), literals


def read_literal(text, start):
    """The text of the literal starting at start, and where it ends. An unterminated literal
    raises, as Zevo refuses it."""
    quote = text[start]
    value = []
    i = start + 1
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            escaped = text[i + 1]
            value.append(ESCAPES.get(escaped, escaped))
            i += 2
        elif c == quote:
            return "".join(value), i + 1
        else:
            value.append(c)
            i += 1
    raise ValueError("ParseException: unterminated string literal at position %d" % start)


def sqlite_literal(value):
    return "'" + value.replace("'", "''") + "'"


def to_sqlite(text):
    """The statement as SQLite reads it."""
    def database(match):
        attached = data.SCHEMAS.get(match.group(1).replace("``", "`").lower())
        return match.group(0) if attached is None else "%s.`" % attached
    def bare_database(match):
        attached = data.SCHEMAS.get(match.group(1).lower())
        return match.group(0) if attached is None else attached + "."
    text, literals = split_literals(text)
    text = QUALIFIED.sub(database, text)
    text = BARE_QUALIFIED.sub(bare_database, text)
    text = CAST_DECIMAL.sub(lambda m: decimal_cast(literals[int(m.group(1))], int(m.group(2)), int(m.group(3))), text)
    text = CAST_STRING.sub("AS TEXT)", text)
    call = KEYWORD_CALLS.search(text)
    if call:
        raise ValueError("ParseException: cannot recognize input near '%s' '('" % call.group(1))
    call = MISSING_FUNCTIONS.search(text)
    if call:
        raise ValueError("SemanticException: Invalid function '%s'" % call.group(1))
    text = KEYWORD_FUNCTIONS.sub(lambda m: "zevo_%s(" % m.group(1).lower(), text)
    return PLACEHOLDERS.sub(lambda m: sqlite_literal(literals[int(m.group(1))]), text)


def decimal_cast(text, precision, scale):
    """CAST('<text>' AS DECIMAL(p,s)) as SQLite keeps it: the exact text rounded to the scale, which
    SQLite's own cast would turn into a double; NULL for a text that is no number or a value of
    more whole digits than the type holds, as a server answers them."""
    try:
        value = decimal.Decimal(text.strip())
    except decimal.InvalidOperation:
        return "NULL"
    if not value.is_finite() or precision < 1 or scale > precision:
        return "NULL"
    value = value.quantize(decimal.Decimal(1).scaleb(-scale), rounding=decimal.ROUND_HALF_UP,
                           context=decimal.Context(prec=precision + 2))
    if value.adjusted() >= precision - scale:
        return "NULL"
    # Text affinity, as a decimal column has: a number compared with it is compared by value.
    return "(CAST(%s AS TEXT) COLLATE zevo_decimal)" % sqlite_literal(format(value, "f"))


def aliased_columns(text):
    """Generated alias -> the column name it stands for."""
    return {alias.replace("``", "`"): column.replace("``", "`")
            for column, alias in ALIASED_COLUMN.findall(text)}


# Scalar functions ----------------------------------------------------------------------------
def nulls_give_null(function):
    """Zevo's functions answer NULL for a NULL argument."""
    def call(*args):
        return None if any(a is None for a in args) else function(*args)
    return call


def text_of(value):
    if isinstance(value, bytes):
        return value.decode("utf-8", "replace")
    return str(value)


def locate(needle, haystack, start=1):
    if start < 1:
        return 0
    return text_of(haystack).find(text_of(needle), int(start) - 1) + 1


def parse_moment(value):
    """A DATE or TIMESTAMP value (text) as a datetime; None when it is neither."""
    text = text_of(value).strip()
    for form in ("%Y-%m-%d %H:%M:%S.%f", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"):
        try:
            return datetime.datetime.strptime(text, form)
        except ValueError:
            pass
    return None


def timestamp_text(moment, precision=6):
    """The timestamp as Zevo shows it: fractional digits up to precision, trailing zeros dropped."""
    fraction = ("%06d" % moment.microsecond)[:max(0, min(int(precision), 6))].rstrip("0")
    return moment.strftime("%Y-%m-%d %H:%M:%S") + ("." + fraction if fraction else "")


def part(extract):
    """A date-part function: NULL for a value that is not a date or timestamp."""
    def call(value):
        moment = parse_moment(value)
        return None if moment is None else extract(moment)
    return nulls_give_null(call)


def week_of_year(moment):
    # Weeks start on Sunday; the week holding January 1 is week 1.
    first = moment.replace(month=1, day=1)
    offset = (first.weekday() + 1) % 7
    return (moment.timetuple().tm_yday + offset - 1) // 7 + 1


def add_months(moment, months):
    month = moment.month - 1 + months
    year, month = moment.year + month // 12, month % 12 + 1
    last = [31, 29 if year % 4 == 0 and (year % 100 != 0 or year % 400 == 0) else 28, 31, 30, 31, 30,
            31, 31, 30, 31, 30, 31][month - 1]
    return moment.replace(year=year, month=month, day=min(moment.day, last))


FIXED_UNITS = {"FRAC_SECOND": datetime.timedelta(microseconds=1), "SECOND": datetime.timedelta(seconds=1),
               "MINUTE": datetime.timedelta(minutes=1), "HOUR": datetime.timedelta(hours=1),
               "DAY": datetime.timedelta(days=1), "WEEK": datetime.timedelta(weeks=1)}
MONTH_UNITS = {"MONTH": 1, "QUARTER": 3, "YEAR": 12}


def interval_unit(name):
    unit = text_of(name).upper()
    return unit[len("SQL_TSI_"):] if unit.startswith("SQL_TSI_") else unit


def timestampadd(unit, count, value):
    moment = parse_moment(value)
    unit = interval_unit(unit)
    if moment is None:
        return None
    if unit in FIXED_UNITS:
        return timestamp_text(moment + int(count) * FIXED_UNITS[unit])
    if unit in MONTH_UNITS:
        return timestamp_text(add_months(moment, int(count) * MONTH_UNITS[unit]))
    raise ValueError("Invalid interval unit: " + unit)


def timestampdiff(unit, first, second):
    start, end = parse_moment(first), parse_moment(second)
    unit = interval_unit(unit)
    if start is None or end is None:
        return None
    if unit in FIXED_UNITS:
        return int((end - start) / FIXED_UNITS[unit])
    if unit in MONTH_UNITS:
        months = (end.year - start.year) * 12 + end.month - start.month
        if months > 0 and add_months(start, months) > end:
            months -= 1
        elif months < 0 and add_months(start, months) < end:
            months += 1
        return int(months / MONTH_UNITS[unit])
    raise ValueError("Invalid interval unit: " + unit)


def now():
    return datetime.datetime.now()


FUNCTIONS = [
    # name, number of arguments (-1: any), function
    ("ucase", 1, nulls_give_null(lambda s: text_of(s).upper())),
    ("lcase", 1, nulls_give_null(lambda s: text_of(s).lower())),
    # SQLite's own UPPER and LOWER change ASCII letters only.
    ("upper", 1, nulls_give_null(lambda s: text_of(s).upper())),
    ("lower", 1, nulls_give_null(lambda s: text_of(s).lower())),
    ("concat", -1, nulls_give_null(lambda *parts: "".join(text_of(p) for p in parts))),
    ("ascii", 1, nulls_give_null(lambda s: ord(text_of(s)[0]) if text_of(s) else 0)),
    ("locate", 2, nulls_give_null(locate)),
    ("locate", 3, nulls_give_null(locate)),
    ("repeat", 2, nulls_give_null(lambda s, n: text_of(s) * max(int(n), 0))),
    ("space", 1, nulls_give_null(lambda n: " " * max(int(n), 0))),
    ("rand", 0, lambda: random.random()),
    ("rand", 1, lambda seed: random.Random(seed).random()),
    ("curdate", 0, lambda: now().strftime("%Y-%m-%d")),
    ("zevo_current_date", 0, lambda: now().strftime("%Y-%m-%d")),
    ("curtime", 0, lambda: now().strftime("%H:%M:%S")),
    ("zevo_current_time", 0, lambda: now().strftime("%H:%M:%S")),
    ("now", 0, lambda: timestamp_text(now())),
    ("zevo_current_timestamp", 0, lambda: timestamp_text(now())),
    ("zevo_current_timestamp", 1, lambda precision: timestamp_text(now(), precision)),
    ("year", 1, part(lambda m: m.year)),
    ("quarter", 1, part(lambda m: (m.month - 1) // 3 + 1)),
    ("month", 1, part(lambda m: m.month)),
    ("monthname", 1, part(lambda m: m.strftime("%B"))),
    ("week", 1, part(week_of_year)),
    ("week_iso", 1, part(lambda m: m.isocalendar()[1])),
    ("dayofyear", 1, part(lambda m: m.timetuple().tm_yday)),
    ("dayofmonth", 1, part(lambda m: m.day)),
    ("dayofweek", 1, part(lambda m: (m.weekday() + 1) % 7 + 1)),
    ("dayname", 1, part(lambda m: m.strftime("%A"))),
    ("hour", 1, part(lambda m: m.hour)),
    ("minute", 1, part(lambda m: m.minute)),
    ("second", 1, part(lambda m: m.second)),
    ("timestampadd", 3, nulls_give_null(timestampadd)),
    ("timestampdiff", 3, nulls_give_null(timestampdiff)),
]

# Answer the same for the same arguments: SQLite may then compute them once per statement.
VARYING = {"rand", "curdate", "curtime", "now", "zevo_current_date", "zevo_current_time",
           "zevo_current_timestamp"}


def register_functions(db):
    db.create_function("from_utc_timestamp", 2, lambda value, zone: value, deterministic=True)
    for name, arguments, function in FUNCTIONS:
        db.create_function(name, arguments, function, deterministic=name not in VARYING)

