// What the SQL lexer and the parser share: the token codes, the token value and the token
// location, and the scanner's entry point. The declarations follow the layout a generated parser
// header uses, under the same guards, so the grammar can take them over.
#ifndef KORVA_SQLENGINE_PSPARSERTOKENS_H
#define KORVA_SQLENGINE_PSPARSERTOKENS_H

namespace Korva
{
namespace SQLEngine
{
class PSLimitChecker;
class PSParseNode;
class PSParseTreeBuilder;
} // namespace SQLEngine
} // namespace Korva

// Codes of the named tokens; a one-character token is its byte value and 0 ends the input.
#ifndef YYTOKENTYPE
#define YYTOKENTYPE
enum yytokentype
{
    // Kinds the generated parser uses itself: no lookahead, end of input, error, undefined token.
    YYEMPTY = -2,
    YYEOF = 0,
    YYerror = 256,
    YYUNDEF = 257,
    T_INVALID_CHAR = 258,
    T_ADD = 259,
    T_ALL = 260,
    T_ALTER = 261,
    T_AND = 262,
    T_ANY = 263,
    T_APPROX_NUM_LIT = 264,
    T_AS = 265,
    T_ASC = 266,
    T_AVG = 267,
    T_BETWEEN = 268,
    T_BY = 269,
    T_CALL = 270,
    T_CASE = 271,
    T_CASCADE = 272,
    T_CAST = 273,
    T_CATALOG = 274,
    T_CHAR_STR_LIT = 275,
    T_CHECK = 276,
    T_COALESCE = 277,
    T_COLUMN = 278,
    T_CONCAT = 279,
    T_CONSTRAINT = 280,
    T_CONVERT = 281,
    T_CORRESPONDING = 282,
    T_COUNT = 283,
    T_CREATE = 284,
    T_CROSS = 285,
    T_DATATYPE = 286,
    T_DATE = 287,
    T_DAY = 288,
    T_DECNUM_LIT = 289,
    T_DEFAULT = 290,
    T_DELETE = 291,
    T_DESC = 292,
    T_DISTINCT = 293,
    T_DROP = 294,
    T_ELSE = 295,
    T_END = 296,
    T_EQ = 297,
    T_ESCAPE = 298,
    T_EXCEPT = 299,
    T_EXISTS = 300,
    T_FN = 301,
    T_FOR = 302,
    T_FOREIGN = 303,
    T_FROM = 304,
    T_FULL = 305,
    T_GE = 306,
    T_GRANT = 307,
    T_GROUP = 308,
    T_GT = 309,
    T_HAVING = 310,
    T_HOUR = 311,
    T_IDENTIFIER = 312,
    T_IF = 313,
    T_IN = 314,
    T_INDEX = 315,
    T_INNER = 316,
    T_INSERT = 317,
    T_INTERVAL = 318,
    T_INTO = 319,
    T_IS = 320,
    T_JOIN = 321,
    T_KEY = 322,
    T_LE = 323,
    T_LEFT = 324,
    T_LIKE = 325,
    T_LIMIT = 326,
    T_LT = 327,
    T_MAX = 328,
    T_MIN = 329,
    T_MINUTE = 330,
    T_MONTH = 331,
    T_NE = 332,
    T_NOT = 333,
    T_NOTLIKE = 334,
    T_NULL = 335,
    T_NULLIF = 336,
    T_ON = 337,
    T_OPTION = 338,
    T_OR = 339,
    T_ORDER = 340,
    T_OUTER = 341,
    T_PERCENT = 342,
    T_PRIMARY = 343,
    T_PRIVILEGES = 344,
    T_PROCEDURE = 345,
    T_PUBLIC = 346,
    T_REFERENCES = 347,
    T_RESTRICT = 348,
    T_REVOKE = 349,
    T_RIGHT = 350,
    T_SCHEMA = 351,
    T_SECOND = 352,
    T_SELECT = 353,
    T_SET = 354,
    T_SOME = 355,
    T_STDDEV = 356,
    T_STDDEV_POP = 357,
    T_SUM = 358,
    T_SVBEGIN = 359,
    T_SVEND = 360,
    T_TABLE = 361,
    T_THEN = 362,
    T_TIME = 363,
    T_TIMESTAMP = 364,
    T_TIMESTAMPADD = 365,
    T_TIMESTAMPDIFF = 366,
    T_TO = 367,
    T_TOP = 368,
    T_TSIDATATYPE = 369,
    T_UNION = 370,
    T_UNIQUE = 371,
    T_UPDATE = 372,
    T_USAGE = 373,
    T_USER = 374,
    T_USINT_LIT = 375,
    T_VALUES = 376,
    T_VAR = 377,
    T_VAR_POP = 378,
    T_VIEW = 379,
    T_WHEN = 380,
    T_WHERE = 381,
    T_WITH = 382,
    T_YEAR = 383,
    LOW = 384,
    HIGH = 385,
    VERY_HIGH = 386,
};
typedef enum yytokentype yytoken_kind_t;
#endif

// A token's text (NUL-terminated UTF-8) or, inside the parser, a parse node.
#if !defined YYSTYPE && !defined YYSTYPE_IS_DECLARED
union YYSTYPE
{
    const char* m_text;
    Korva::SQLEngine::PSParseNode* m_node;
};
typedef union YYSTYPE YYSTYPE;
#define YYSTYPE_IS_TRIVIAL 1
#define YYSTYPE_IS_DECLARED 1
#endif

// Where a token lies; columns count bytes of the UTF-8 text from 1.
#if !defined YYLTYPE && !defined YYLTYPE_IS_DECLARED
typedef struct YYLTYPE
{
    int first_line;
    int first_column;
    int last_line;
    int last_column;
} YYLTYPE;
#define YYLTYPE_IS_DECLARED 1
#define YYLTYPE_IS_TRIVIAL 1
#endif

#ifndef YY_TYPEDEF_YY_SCANNER_T
#define YY_TYPEDEF_YY_SCANNER_T
typedef void* yyscan_t;
#endif

// The next token of the statement that in_scanner holds, or 0 at its end. Token texts are copied
// into buffers of in_builder; in_checker applies the connection's limits and reserved keywords.
int yylex(YYSTYPE* io_value, YYLTYPE* io_location, yyscan_t in_scanner,
          Korva::SQLEngine::PSParseTreeBuilder* in_builder, Korva::SQLEngine::PSLimitChecker* in_checker);

#endif
