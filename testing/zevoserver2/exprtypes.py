"""The Zevo types of a query's select-list expressions, by the server's own rules rather than by
the values SQLite computes, so that a client meets the types a server really sends: integer
arithmetic stays integer (of the wider operand), "/" gives DOUBLE (DECIMAL for decimals), AVG
gives DOUBLE, SUM of integers BIGINT, FLOOR and CEILING give BIGINT, a literal with a decimal point
is DECIMAL, CAST gives its type. An expression it cannot type gives None (the caller then types
the column by its name or its values).

to_real_division rewrites "/" so that SQLite divides as the server does (2 / 4 is 0.5).
"""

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
DOUBLE_FUNCTIONS = {"avg", "acos", "asin", "atan", "atan2", "cos", "cot", "degrees", "exp", "log",
                    "log10", "pi", "power", "pow", "radians", "rand", "sin", "sqrt", "tan"}
SAME_FUNCTIONS = {"min", "max", "abs", "coalesce", "nvl"}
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


def arithmetic(left, right, operator):
    if left is None or right is None:
        return None
    if left == "string":
        left = "double"
    if right == "string":
        right = "double"
    if left not in NUMBERS or right not in NUMBERS:
        return None
    if operator == "/":
        return "decimal" if "decimal" in (left, right) and "double" not in (left, right) \
            and "float" not in (left, right) else "double"
    if left in INTEGERS and right in INTEGERS:
        return INTEGERS[max(INTEGERS.index(left), INTEGERS.index(right))]
    if "double" in (left, right) or "float" in (left, right):
        return "double"
    return "decimal"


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
                return "decimal"
            return "int" if int(text) < 2 ** 31 else "bigint"
        if kind in ("string", "dstring"):
            return "string"
        if text == "(":
            if self.word() == "select":
                self.at -= 1
                self.skip_parenthesis()
                return None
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
            if self.peek()[1] == "(":
                self.skip_parenthesis()
            self.expect(")")
            return CAST_TYPES.get(name.lower())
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
        kind = None
        if self.word() != "when":
            self.expression()
        while self.word() == "when":
            self.take()
            self.expression()
            self.expect("then")
            branch = self.expression()
            kind = kind or branch
        if self.word() == "else":
            self.take()
            branch = self.expression()
            kind = kind or branch
        self.expect("end")
        return kind

    @staticmethod
    def function(name, kinds):
        first = kinds[0] if kinds else None
        if name == "count":
            return "bigint"
        if name == "sum":
            if first in INTEGERS:
                return "bigint"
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
            return next((k for k in kinds if k is not None), None)
        if name == "from_utc_timestamp":
            return "timestamp"
        return None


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
        items = select_items(tokens(text))
    except ValueError:
        return None
    if items is None:
        return None
    types = []
    for item in items:
        # "expr AS `alias`" or "expr alias": the alias is no part of the value.
        if len(item) >= 2 and item[-2][0] == "word" and item[-2][1].lower() == "as":
            item = item[:-2]
        if item and item[-1][1] == "*" and (len(item) == 1 or item[-2][1] == "."):
            return None
        typer = Typer(item, column_type)
        try:
            kind = typer.expression()
            if typer.at != len(item):
                kind = None
        except (ValueError, IndexError, AttributeError, TypeError):
            kind = None
        types.append(kind)
    return types
