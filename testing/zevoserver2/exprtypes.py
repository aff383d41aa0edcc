"""The Zevo types of a query's select-list expressions, by the server's own rules rather than by
the values SQLite computes, so that a client meets the types a server really sends: integer
arithmetic stays integer (of the wider operand), "/" gives DOUBLE, AVG gives DOUBLE (DECIMAL for
decimals), SUM of integers BIGINT, FLOOR and CEILING give BIGINT, a literal with a decimal point is
DECIMAL of its digits, decimal arithmetic a DECIMAL of the precision and scale its operands give,
CAST gives its type, a scalar subquery the type of its one item, CASE the widest of its branches'
numbers and COALESCE of its arguments' (text when one is text), NULLIF its first argument's, the
branches of a set operation text when one is.
An expression it cannot type gives None (the caller then types the column by its name or its
values).

to_real_division rewrites "/" so that SQLite divides as the server does (2 / 4 is 0.5).
"""

import decimal
import math
import re

TOKEN = re.compile(r"""\s*(?:
    (?P<comment>/\*.*?\*/|--[^\n]*)
  | (?P<quoted>`(?:[^`]|``)*`)
  | (?P<string>'(?:[^'\\]|\\.|'')*')
  | (?P<dstring>"(?:[^"\\]|\\.|"")*")
  | (?P<number>(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?)
  | (?P<word>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<op><=|>=|<>|!=|\|\||[-+*/%(),.=<>])
  | (?P<other>.))""", re.S | re.X)

INTEGERS = ["tinyint", "smallint", "int", "bigint"]
NUMBERS = INTEGERS + ["decimal", "float", "double"]
TEXT_FUNCTIONS = {"concat", "lower", "lcase", "upper", "ucase", "substr", "substring", "ltrim",
                  "rtrim", "trim", "repeat", "replace", "left", "right", "space", "soundex", "char",
                  "insert", "reverse", "lpad", "rpad"}
INT_FUNCTIONS = {"length", "locate", "ascii", "instr"}
DOUBLE_FUNCTIONS = {"acos", "asin", "atan", "atan2", "cos", "cot", "degrees", "exp", "log",
                    "log10", "pi", "power", "pow", "radians", "rand", "sin", "sqrt", "tan"}
SAME_FUNCTIONS = {"min", "max", "abs"}
# Their value is one of their arguments: the common type of them all.
COMMON_FUNCTIONS = {"coalesce", "nvl"}
CAST_TYPES = {"string": "string", "varchar": "string", "char": "string", "int": "int",
              "integer": "int", "tinyint": "tinyint", "smallint": "smallint", "bigint": "bigint",
              "float": "float", "double": "double", "decimal": "decimal", "boolean": "boolean",
              "timestamp": "timestamp", "date": "date", "binary": "binary"}


def tokens(text):
    """(kind, text) pairs; kind is the group name."""
    out = []
    for match in TOKEN.finditer(text):
        kind = match.lastgroup
        if kind is None:
            break
        if kind != "comment":
            out.append((kind, match.group(kind)))
    return out


def to_real_division(text):
    """Every "/" outside quotes and comments divides as real numbers (x / y becomes x * 1.0 / y, which keeps
    the left-to-right order of * and /)."""
    out = []
    position = 0
    for match in TOKEN.finditer(text):
        if match.lastgroup == "op" and match.group("op") == "/":
            out.append(text[position:match.start("op")] + "* 1.0 /")
            position = match.end()
    out.append(text[position:])
    return "".join(out)


def base(kind):
    """The type name without its qualifiers: decimal for decimal(8,2)."""
    return kind.partition("(")[0] if kind else kind


# The precision and scale an integer has where it meets a decimal.
INTEGER_DIGITS = {"tinyint": (3, 0), "smallint": (5, 0), "int": (10, 0), "bigint": (19, 0)}
MAX_PRECISION = 38


def decimal_shape(kind):
    """(precision, scale) of a decimal(p,s) or an integer type; None for anything else, a decimal
    without them among it."""
    if kind in INTEGER_DIGITS:
        return INTEGER_DIGITS[kind]
    name, _, rest = (kind or "").partition("(")
    if name != "decimal" or not rest:
        return None
    precision, scale = (int(part) for part in rest.rstrip(")").split(","))
    return precision, scale


def decimal_of(left, right, operator):
    """The decimal(p,s) a server gives a decimal computed from these two (operator "common" for a
    value that is one of them, as CASE's or COALESCE's): a sum or difference keeps the larger
    scale with one more whole digit, a product adds the scales and precisions, a remainder keeps
    the larger scale; beyond 38 digits the whole part is kept and the scale cut, to no fewer
    than 6 places. Plain "decimal" when either has no precision and scale."""
    left_shape, right_shape = decimal_shape(left), decimal_shape(right)
    if left_shape is None or right_shape is None:
        return "decimal"
    (p1, s1), (p2, s2) = left_shape, right_shape
    if operator == "*":
        precision, scale = p1 + p2 + 1, s1 + s2
    elif operator == "%":
        scale = max(s1, s2)
        precision = min(p1 - s1, p2 - s2) + scale
    else:
        scale = max(s1, s2)
        precision = max(p1 - s1, p2 - s2) + scale + (0 if operator == "common" else 1)
    if precision > MAX_PRECISION:
        whole = precision - scale
        scale = max(MAX_PRECISION - whole, min(scale, 6))
        precision = MAX_PRECISION
    return "decimal(%d,%d)" % (precision, scale)


def arithmetic(left, right, operator):
    if left is None or right is None:
        return None
    typed_left, typed_right = left, right
    left, right = base(left), base(right)
    if left == "string":
        left = "double"
    if right == "string":
        right = "double"
    if left not in NUMBERS or right not in NUMBERS:
        return None
    if operator == "/":
        return "double"
    if left in INTEGERS and right in INTEGERS:
        return INTEGERS[max(INTEGERS.index(left), INTEGERS.index(right))]
    if "double" in (left, right) or "float" in (left, right):
        return "double"
    return decimal_of(typed_left, typed_right, operator)


class Typer(object):
    """A small recursive-descent reader of one expression."""

    def __init__(self, items, column_type):
        self.items = items
        self.at = 0
        self.column_type = column_type

    def peek(self, offset=0):
        index = self.at + offset
        return self.items[index] if index < len(self.items) else (None, None)

    def word(self, offset=0):
        kind, text = self.peek(offset)
        return text.lower() if kind == "word" else None

    def take(self):
        item = self.peek()
        self.at += 1
        return item

    def expect(self, text):
        kind, got = self.take()
        if got is None or got.lower() != text:
            raise ValueError("expected " + text)

    def expression(self):
        """A whole condition or value."""
        kind = self.disjunction()
        return kind

    def disjunction(self):
        kind = self.conjunction()
        while self.word() == "or":
            self.take()
            self.conjunction()
            kind = "boolean"
        return kind

    def conjunction(self):
        kind = self.negation()
        while self.word() == "and":
            self.take()
            self.negation()
            kind = "boolean"
        return kind

    def negation(self):
        if self.word() == "not":
            self.take()
            self.negation()
            return "boolean"
        return self.comparison()

    def comparison(self):
        kind = self.additive()
        while True:
            _, text = self.peek()
            word = self.word()
            if text in ("=", "<", ">", "<=", ">=", "<>", "!="):
                self.take()
                self.additive()
            elif word == "is":
                self.take()
                if self.word() == "not":
                    self.take()
                self.take()
            elif word in ("like", "between", "in", "not"):
                self.take()
                if word == "not":
                    word = self.word()
                    self.take()
                if word == "in":
                    self.skip_parenthesis()
                elif word == "between":
                    self.additive()
                    self.expect("and")
                    self.additive()
                else:
                    self.additive()
                    if self.word() == "escape":
                        self.take()
                        self.additive()
            else:
                return kind
            kind = "boolean"

    def additive(self):
        kind = self.multiplicative()
        while self.peek()[1] in ("+", "-", "||"):
            _, operator = self.take()
            right = self.multiplicative()
            kind = "string" if operator == "||" else arithmetic(kind, right, operator)
        return kind

    def multiplicative(self):
        kind = self.unary()
        while self.peek()[1] in ("*", "/", "%"):
            _, operator = self.take()
            kind = arithmetic(kind, self.unary(), operator)
        return kind

    def unary(self):
        if self.peek()[1] in ("-", "+"):
            self.take()
            return self.unary()
        return self.primary()

    def skip_parenthesis(self):
        depth = 0
        while True:
            _, text = self.take()
            if text is None:
                raise ValueError("unbalanced")
            if text == "(":
                depth += 1
            elif text == ")":
                depth -= 1
                if depth == 0:
                    return

    def arguments(self):
        """The types of a call's arguments, the opening parenthesis next."""
        self.expect("(")
        kinds = []
        if self.peek()[1] == ")":
            self.take()
            return kinds
        if self.word() == "distinct":
            self.take()
        while True:
            if self.peek()[1] == "*":
                self.take()
                kinds.append(None)
            else:
                kinds.append(self.expression())
            _, text = self.take()
            if text == ")":
                return kinds
            if text != ",":
                raise ValueError("expected , or )")

    def primary(self):
        kind, text = self.take()
        if kind == "number":
            if "e" in text.lower():
                return "double"
            if "." in text:
                # A literal is a decimal of its own digits: 6.54 is decimal(3,2), .5 decimal(1,1).
                whole, _, fraction = text.partition(".")
                whole = whole.lstrip("0")
                return "decimal(%d,%d)" % (max(len(whole) + len(fraction), 1), len(fraction))
            return "int" if int(text) < 2 ** 31 else "bigint"
        if kind in ("string", "dstring"):
            return "string"
        if text == "(":
            if self.word() == "select":
                # A scalar subquery has the type of its one select-list item.
                self.at -= 1
                start = self.at
                self.skip_parenthesis()
                items = select_items(self.items[start + 1:self.at - 1])
                if not items or len(items) != 1:
                    return None
                return item_type(items[0], self.column_type)
            inner = self.expression()
            self.expect(")")
            return inner
            inner = self.expression()
            self.expect(")")
            return inner
        if kind == "quoted":
            self.at -= 1
            return self.column()
        if kind != "word":
            raise ValueError("unexpected " + str(text))
        lower = text.lower()
        if lower in ("true", "false"):
            return "boolean"
        if lower == "null":
            return None
        if lower == "case":
            return self.case()
        if lower == "cast":
            self.expect("(")
            self.expression()
            self.expect("as")
            _, name = self.take()
            qualifiers = []
            if self.peek()[1] == "(":
                start = self.at
                self.skip_parenthesis()
                qualifiers = [text for kind, text in self.items[start + 1:self.at - 1] if kind == "number"]
            self.expect(")")
            kind = CAST_TYPES.get(name.lower())
            if kind == "decimal" and len(qualifiers) == 2:
                # A decimal of a given precision and scale is sent with them.
                return "decimal(%s,%s)" % tuple(qualifiers)
            return kind
        if self.peek()[1] == "(":
            return self.function(lower, self.arguments())
        self.at -= 1
        return self.column()

    def column(self):
        """A (qualified) column name: the type of its last part."""
        name = None
        while True:
            kind, text = self.take()
            if kind == "quoted":
                name = text[1:-1].replace("``", "`")
            elif kind == "word":
                name = text
            else:
                raise ValueError("expected a name")
            if self.peek()[1] != ".":
                return self.column_type(name)
            self.take()

    def case(self):
        branches = []
        if self.word() != "when":
            self.expression()
        while self.word() == "when":
            self.take()
            self.expression()
            self.expect("then")
            branches.append(self.expression())
        if self.word() == "else":
            self.take()
            branches.append(self.expression())
        self.expect("end")
        return common_type(branches)

    @staticmethod
    def function(name, kinds):
        same = next((k for k in kinds if k is not None), None)
        typed_kinds = list(kinds)
        kinds = [base(kind) for kind in kinds]
        first = kinds[0] if kinds else None
        if name == "count":
            return "bigint"
        if name == "sum":
            if first in INTEGERS:
                return "bigint"
            return "decimal" if first == "decimal" else ("double" if first else None)
        if name == "avg":
            # The mean of decimals is a decimal, of any other number a double.
            return "decimal" if first == "decimal" else ("double" if first else None)
        if name in ("floor", "ceiling", "ceil"):
            return "bigint"
        if name == "round":
            return first
        if name in DOUBLE_FUNCTIONS:
            return "double"
        if name in TEXT_FUNCTIONS:
            return "string"
        if name in INT_FUNCTIONS:
            return "int"
        if name in SAME_FUNCTIONS:
            return same
        if name in COMMON_FUNCTIONS:
            return common_type(typed_kinds)
        if name == "nullif":
            # Its value is its first argument's, or NULL.
            return typed_kinds[0] if typed_kinds else None
        if name == "from_utc_timestamp":
            return "timestamp"
        return None


def common_type(kinds):
    """The type of a value that is one of several (CASE's branches, COALESCE's arguments): the
    widest of numbers, else text when one is text, else the first known type."""
    typed = [kind for kind in kinds if kind is not None]
    if typed and all(kind == typed[0] for kind in typed):
        # Branches of one type (a decimal's precision and scale too) keep it.
        return typed[0]
    known = [base(kind) for kind in typed]
    if known and all(kind in NUMBERS for kind in known):
        widest = typed[0]
        for kind in typed[1:]:
            widest = arithmetic(widest, kind, "common")
        return widest
    if "string" in known:
        # A number (or a date) beside text is text: COALESCE(i, '2.5') gives the text '2.5'.
        return "string"
    return known[0] if known else None


def branches_type(first, second):
    """The type of a column two set-operation branches give: text when either is text."""
    if "string" in (base(first), base(second)):
        return "string"
    return common_type([first, second])


def select_items(items):
    """The token lists of the top-level select list; None when the text is no plain SELECT."""
    if not items or items[0][0] != "word" or items[0][1].lower() != "select":
        return None
    at = 1
    if at < len(items) and items[at][0] == "word" and items[at][1].lower() in ("distinct", "all"):
        at += 1
    result, current, depth = [], [], 0
    while at < len(items):
        kind, text = items[at]
        if depth == 0 and kind == "word" and text.lower() == "from":
            break
        if text == "(":
            depth += 1
        elif text == ")":
            depth -= 1
        if depth == 0 and text == ",":
            result.append(current)
            current = []
        else:
            current.append(items[at])
        at += 1
    result.append(current)
    return result


def select_list_types(text, column_type):
    """The Zevo type name (or None) of each select-list item; None when the select list cannot be
    read item by item (no SELECT, or a star)."""
    try:
        every = tokens(text)
        items = select_items(every)
    except ValueError:
        return None
    if items is None:
        return None
    aliases = {}

    def typed(name):
        # A column of a derived table is named by its alias there: typed as the expression it
        # stands for, when no table has a column of that name.
        kind = column_type(name)
        return aliases.get(name) if kind is None else kind

    # Inner select lists first, so that an alias over another derived table's alias is typed too.
    starts = [at for at, (kind, word) in enumerate(every) if at > 0 and kind == "word" and word.lower() == "select"]
    for start in reversed(starts):
        for item in select_items(every[start:]) or []:
            # "expr AS `alias`", or "expr `alias`" as a wrapped join lists its columns.
            if len(item) >= 3 and item[-2][0] == "word" and item[-2][1].lower() == "as":
                expression = item[:-2]
            elif len(item) >= 2 and item[-1][0] == "quoted" and item[-2][1] != ".":
                expression = item[:-1]
            else:
                continue
            alias = item[-1][1]
            alias = alias[1:-1].replace("``", "`") if item[-1][0] == "quoted" else alias
            kind = item_type(expression, typed)
            if kind is not None:
                # The branches of a set operation name their column alike: it has their common
                # type, text when one is text.
                aliases[alias] = kind if alias not in aliases else branches_type(aliases[alias], kind)
    types = []
    for item in items:
        if item and item[-1][1] == "*" and (len(item) == 1 or item[-2][1] == "."):
            return None
        # "expr `alias`", as a generated outer select list names its columns.
        if (len(item) >= 2 and item[-1][0] == "quoted" and item[-2][1] != "."
                and item[-2][1].lower() != "as"):
            item = item[:-1]
        types.append(item_type(item, typed))
    return types


def item_type(item, column_type):
    """The Zevo type name (or None) of one select-list item's tokens."""
    # "expr AS `alias`": the alias is no part of the value.
    if len(item) >= 2 and item[-2][0] == "word" and item[-2][1].lower() == "as":
        item = item[:-2]
    typer = Typer(item, column_type)
    try:
        kind = typer.expression()
        if typer.at != len(item):
            kind = None
    except (ValueError, IndexError, AttributeError, TypeError):
        kind = None
    return kind


def decimal_text(value):
    """The decimal a server would have computed where SQLite computed a double: SQLite sums,
    subtracts and multiplies decimals as doubles (0.1 + 0.2 is 0.30000000000000004, 8 - 8.2 is
    -0.1999999999999993), a server exactly. The shortest text within 1e-14 of the double's size,
    or within 1e-12 (a sum of decimals that nearly cancel keeps the error of its terms' size), gives
    the exact result back for the few digits the tests' decimals have."""
    for digits in range(1, 18):
        text = "%.*g" % (digits, value)
        if abs(float(text) - value) <= max(1e-14 * abs(value), 1e-12):
            break
    return format(decimal.Decimal(text), "f")


def at_scale(zevo_type, index, rows):
    """A decimal(p,s) column's values as a server computes them, exactly and at scale s, where
    SQLite computed a double: 3000000000 - (3000000000 - 6.54) is 6.539999961853027 in doubles,
    6.54 to a server."""
    name, _, rest = zevo_type.partition("(")
    if name != "decimal" or not rest:
        return
    scale = int(rest.rstrip(")").split(",")[1])
    for row in rows:
        if isinstance(row[index], float) and math.isfinite(row[index]):
            exact = decimal.Decimal(decimal_text(row[index])).quantize(
                decimal.Decimal(1).scaleb(-scale), rounding=decimal.ROUND_HALF_UP)
            row[index] = format(exact if exact else abs(exact), "f")
