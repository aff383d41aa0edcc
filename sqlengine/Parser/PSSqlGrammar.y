/* The ODBC SQL grammar. Every action builds its nodes through the parse-tree builder, which owns
 * them; an action that gets no node back ends the parse with YYABORT (result 1, nothing
 * recorded). The generated parser is compiled as C++. */

%code requires {
// The token codes, value and location types are shared with the lexer.
#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSParserTokens.h"
}

%code provides {
// Parses the statement that the builder's lexer scans: 0 accepted, 1 rejected, 2 stack exhausted.
int yyparse(Korva::SQLEngine::PSParseTreeBuilder* builder);
}

%code {
#include "sqlengine/Parser/PSLexer.h"
#include "sqlengine/Parser/PSGrammar.h"

using namespace Korva::SQLEngine;

// Records the parser's message at the location's last column with the builder.
void yyerror(YYLTYPE* in_location, PSParseTreeBuilder* in_builder, const char* in_message);

// The parser pulls its tokens from the statement's scanner.
#define yylex(value, location)                                                                     \
    yylex(value, location, builder->GetLexer()->GetScanner(), builder, builder->GetLimitChecker())

// Stacks start with 200 entries in the parser's frame and double up to 10000 in one block that the
// builder holds, so that an exception from an action cannot leak it.
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
#define YYMALLOC(size) builder->AllocateParserStack(size)
#define YYFREE(block) builder->FreeParserStack(block)
}

%define api.pure full
%locations
%parse-param {Korva::SQLEngine::PSParseTreeBuilder* builder}
/* 22 conflicts are decided for the shift; the six after a cross join are decided for the
 * reduction by the precedence below. Any other conflict, reduce/reduce included, fails the build. */
%expect 22

%union {
    const char* m_text;
    Korva::SQLEngine::PSParseNode* m_node;
}

%initial-action {
    builder->GetLimitChecker()->Reset();
}

%token T_INVALID_CHAR T_ADD T_ALL T_ALTER T_AND T_ANY
%token <m_text> T_APPROX_NUM_LIT
%token T_AS T_ASC
%token <m_text> T_AVG
%token T_BETWEEN T_BY T_CALL T_CASE T_CASCADE T_CAST T_CATALOG
%token <m_text> T_CHAR_STR_LIT
%token T_CHECK T_COALESCE T_COLUMN T_CONCAT T_CONSTRAINT T_CONVERT T_CORRESPONDING
%token <m_text> T_COUNT
%token T_CREATE T_CROSS
%token <m_text> T_DATATYPE T_DATE T_DAY T_DECNUM_LIT
%token T_DEFAULT T_DELETE T_DESC T_DISTINCT T_DROP T_ELSE T_END T_EQ T_ESCAPE T_EXCEPT T_EXISTS
%token T_FN T_FOR T_FOREIGN T_FROM T_FULL T_GE T_GRANT T_GROUP T_GT T_HAVING
%token <m_text> T_HOUR T_IDENTIFIER
%token T_IF T_IN T_INDEX T_INNER T_INSERT T_INTERVAL T_INTO T_IS T_JOIN T_KEY T_LE T_LEFT T_LIKE
%token T_LIMIT T_LT
%token <m_text> T_MAX T_MIN T_MINUTE T_MONTH
%token T_NE T_NOT T_NOTLIKE T_NULL T_NULLIF T_ON T_OPTION T_OR T_ORDER T_OUTER T_PERCENT
%token T_PRIMARY T_PRIVILEGES T_PROCEDURE T_PUBLIC T_REFERENCES T_RESTRICT T_REVOKE T_RIGHT
%token T_SCHEMA
%token <m_text> T_SECOND
%token T_SELECT T_SET T_SOME T_STDDEV T_STDDEV_POP
%token <m_text> T_SUM
%token T_SVBEGIN T_SVEND T_TABLE T_THEN
%token <m_text> T_TIME T_TIMESTAMP
%token T_TIMESTAMPADD T_TIMESTAMPDIFF T_TO T_TOP
%token <m_text> T_TSIDATATYPE
%token T_UNION T_UNIQUE T_UPDATE T_USAGE T_USER
%token <m_text> T_USINT_LIT
%token T_VALUES T_VAR T_VAR_POP T_VIEW T_WHEN T_WHERE T_WITH
%token <m_text> T_YEAR
%token LOW HIGH VERY_HIGH

/* A join keyword after a complete cross join ends that cross join, so joins after it group from
 * the left. */
%left T_CROSS T_JOIN T_INNER T_LEFT T_RIGHT T_FULL

%type <m_text> Identifier

%type <m_node> TopLevel ExecStmt Empty TopLevelSelectStmt OrderBy SortSpecificationList
%type <m_node> SortSpecification SortKey OrderingSpecification_Opt Limit_Opt Limit
%type <m_node> DirectSelectStmt QueryExpression NonJoinQueryExpression NonJoinQueryTerm
%type <m_node> NonJoinQueryPrimary SimpleTable TableValueConstructor TableValueConstructorList
%type <m_node> RowValueConstructor RowValueConstructorList RowValueConstructorElement SubQuery
%type <m_node> QuerySpecification SelectLimit_Opt Percent_Opt SetQuantifier_Opt SelectList
%type <m_node> SelectSubList SelectSubListItem DerivedColumn AS_Clause_Opt ColumnReference
%type <m_node> ColumnNameList ColumnName TableReferenceList TableReference CorrelationSpec
%type <m_node> CorrelationName DerivedColumnList_Opt AS_Opt WhereSearchCond_Opt GroupBy_Opt
%type <m_node> GroupByExpressionList Having_Opt JoinedTable QualifiedJoin JoinType

%type <m_node> SearchCondition BooleanTerm BooleanFactor BooleanPrimary Predicate
%type <m_node> ComparisonPredicate ComparisonOp BetweenPredicate InPredicate InPredicateValue
%type <m_node> InValueList LikePredicate EscapeCharacter_Opt LikeEscapeVS NullPredicate
%type <m_node> QuantifiedComparisonPredicate Quantifier ExistsPredicate VSPredicate
%type <m_node> StdVendorBegin StdVendorEnd PredVT VSPredList VSPredItem

%type <m_node> Expression Term Factor ValueExpressionPrimary UnsignedValueSpecification
%type <m_node> ValueSpecification UnsignedLiteral Literal UnsignedNumericLiteral
%type <m_node> SignedNumericLiteral ExactNumericLiteral GeneralValueSpecification GeneralLiteral
%type <m_node> DynamicParameter ParameterSpecification ParameterName IntervalLiteral
%type <m_node> IntervalString IntervalLeadingPrecision_Opt IntervalFractionalSecondsPrecision_Opt
%type <m_node> IntervalSecondsPrecision_Opt IntervalSign_Opt ToYear_Opt ToMonth_Opt ToDay_Opt
%type <m_node> ToHour_Opt ToMinute_Opt ToSecond_Opt DateTimeLiteral CaseExpression
%type <m_node> CaseSpecification CaseAbbreviation CoalesceList CoalesceListExpression SimpleCase
%type <m_node> SearchedCase SimpleWhenClauseList SearchedWhenClauseList SimpleWhenClause
%type <m_node> SearchedWhenClause ElseClause_Opt Result SetFunctionSpecification SetFunction
%type <m_node> ScalarFn Params_Opt ParamList ConvertParams CastParams ValueVS ValueVT
%type <m_node> DateTimeTSValueVT OuterJoinVS OuterJoinVT

%type <m_node> CreateIndexStmt Unique_Opt Index_Type_Opt OrderColumnList OrderColumn
%type <m_node> CreateViewStmt CreateTableStmt ColumnDefinitionList ColumnDefinition DataType
%type <m_node> DataTypeAttributeList DataTypeAttributeValue IntervalType
%type <m_node> ColumnConstraintDefinition_Opt UniqueSpecification TableConstraintDefinitionList
%type <m_node> TableConstraintDefinition DropTableStmt DropBehavior DropViewStmt DropIndexStmt
%type <m_node> AlterTableStmt AddColumnDefinition DeleteStmtSearched TableName QualifiedName
%type <m_node> QualifiedIdentifier InsertStmt InsertList SetStmt ProcedureStmt ProcedureCall
%type <m_node> ProcedureName QualifiedProcedureName ProcedureParams_Opt ProcedureParamList
%type <m_node> ProcedureRetVal GrantStmt Privileges ActionList Action PrivilegeColumnList_Opt
%type <m_node> ObjectName GranteeList Grantee AuthorizationIdentifier WithGrantOption_Opt
%type <m_node> RevokeStmt GrantOptionFor_Opt UpdateStmtSearched SetClauseList SetClause
%type <m_node> UpdateSource WithSelectStmt WithList WithElement

%start TopLevel

%%

/* ---- Statements and query expressions ---- */

TopLevel
    : ExecStmt { $$ = $1; builder->SetRoot($1); }
    ;

ExecStmt
    : TopLevelSelectStmt
    | DirectSelectStmt
    | AlterTableStmt
    | CreateIndexStmt
    | CreateTableStmt
    | CreateViewStmt
    | DeleteStmtSearched
    | DropIndexStmt
    | DropTableStmt
    | DropViewStmt
    | InsertStmt
    | GrantStmt
    | ProcedureStmt
    | RevokeStmt
    | SetStmt
    | UpdateStmtSearched
    | WithSelectStmt
    ;

/* A query after a WITH clause: each name the clause gives reads as its query, a derived table. */
WithSelectStmt
    : T_WITH WithList TopLevelSelectStmt { PS_TRY($$ = PSGrammar::ApplyWith(builder, $2, $3)); }
    | T_WITH WithList DirectSelectStmt { PS_TRY($$ = PSGrammar::ApplyWith(builder, $2, $3)); }
    ;

WithList
    : WithElement { PS_TRY($$ = PS_MAKE(PS_NT_TABLE_REFERENCE_LIST, $1)); }
    | WithList ',' WithElement { $$ = $1->AddChild($3); }
    ;

/* Held as the derived table it stands for: the query, its name and its column list. */
WithElement
    : CorrelationName DerivedColumnList_Opt T_AS SubQuery
        { PS_TRY($$ = PS_MAKE(PS_NT_TABLE_REFERENCE, $4, $1, $2)); }
    ;

Empty
    : %empty { PS_TRY($$ = PS_NULL()); }
    ;

TopLevelSelectStmt
    : DirectSelectStmt OrderBy Limit_Opt
        {
            PS_TRY($$ = PS_MAKE(PS_NT_TOP_LEVEL_SELECT_STATEMENT, $1, $2));
            PS_FOLD($3, $1);
        }
    | DirectSelectStmt Limit { PS_FOLD($2, $1); $$ = $1; }
    ;

OrderBy
    : T_ORDER T_BY SortSpecificationList { PS_TRY($$ = PS_MAKE(PS_NT_ORDER_BY, $3)); }
    ;

SortSpecificationList
    : SortSpecification { PS_TRY($$ = PS_MAKE(PS_NT_SORT_SPECIFICATION_LIST, $1)); }
    | SortSpecificationList ',' SortSpecification { $$ = $1->AddChild($3); }
    ;

SortSpecification
    : SortKey OrderingSpecification_Opt
        {
            PS_CHECKER->IncrementOrderByColumnsCount();
            PS_TRY($$ = PS_MAKE(PS_NT_SORT_SPECIFICATION, $1, $2));
        }
    ;

SortKey
    : Expression
    ;

OrderingSpecification_Opt
    : T_ASC { PS_TRY($$ = PS_FLAG(PS_NT_ORDERING_SPECIFICATION_OPT, PS_FLAG_ASC)); }
    | T_DESC { PS_TRY($$ = PS_FLAG(PS_NT_ORDERING_SPECIFICATION_OPT, PS_FLAG_DESC)); }
    | Empty
    ;

Limit_Opt
    : Limit
    | Empty
    ;

Limit
    : T_LIMIT UnsignedValueSpecification
        {
            PS_CHECK_ROW_COUNT($2);
            PS_TRY($$ = PS_MAKE(PS_NT_LIMIT, $2));
        }
    ;

DirectSelectStmt
    : QueryExpression
    | '(' QueryExpression ')' { $$ = $2; }
    ;

QueryExpression
    : NonJoinQueryExpression
    ;

NonJoinQueryExpression
    : NonJoinQueryTerm
    | DirectSelectStmt Limit_Opt T_UNION NonJoinQueryTerm Limit_Opt
        { PS_SETOP(PS_NT_UNION, $1, $2, $4, $5); }
    | DirectSelectStmt Limit_Opt T_UNION T_ALL NonJoinQueryTerm Limit_Opt
        { PS_SETOP(PS_NT_UNION_ALL, $1, $2, $5, $6); }
    | DirectSelectStmt Limit_Opt T_EXCEPT NonJoinQueryTerm Limit_Opt
        { PS_SETOP(PS_NT_EXCEPT, $1, $2, $4, $5); }
    | DirectSelectStmt Limit_Opt T_EXCEPT T_ALL NonJoinQueryTerm Limit_Opt
        { PS_SETOP(PS_NT_EXCEPT_ALL, $1, $2, $5, $6); }
    | DirectSelectStmt Limit_Opt T_UNION '(' NonJoinQueryTerm Limit_Opt ')'
        { PS_SETOP(PS_NT_UNION, $1, $2, $5, $6); }
    | DirectSelectStmt Limit_Opt T_UNION T_ALL '(' NonJoinQueryTerm Limit_Opt ')'
        { PS_SETOP(PS_NT_UNION_ALL, $1, $2, $6, $7); }
    | DirectSelectStmt Limit_Opt T_EXCEPT '(' NonJoinQueryTerm Limit_Opt ')'
        { PS_SETOP(PS_NT_EXCEPT, $1, $2, $5, $6); }
    | DirectSelectStmt Limit_Opt T_EXCEPT T_ALL '(' NonJoinQueryTerm Limit_Opt ')'
        { PS_SETOP(PS_NT_EXCEPT_ALL, $1, $2, $6, $7); }
    ;

NonJoinQueryTerm
    : NonJoinQueryPrimary
    ;

NonJoinQueryPrimary
    : SimpleTable
    ;

SimpleTable
    : QuerySpecification
    | TableValueConstructor
    ;

TableValueConstructor
    : T_VALUES TableValueConstructorList { $$ = $2; }
    ;

TableValueConstructorList
    : RowValueConstructor { PS_TRY($$ = PS_MAKE(PS_NT_TABLE_VALUE_LIST, $1)); }
    | TableValueConstructorList ',' RowValueConstructor { $$ = $1->AddChild($3); }
    ;

RowValueConstructor
    : RowValueConstructorElement { PS_TRY($$ = PS_MAKE(PS_NT_ROW_VALUE_LIST, $1)); }
    | '(' RowValueConstructorList ')' { $$ = $2; }
    ;

RowValueConstructorList
    : RowValueConstructorElement { PS_TRY($$ = PS_MAKE(PS_NT_ROW_VALUE_LIST, $1)); }
    | RowValueConstructorList ',' RowValueConstructorElement { $$ = $1->AddChild($3); }
    ;

RowValueConstructorElement
    : Expression
    | T_DEFAULT { PS_TRY($$ = PS_FLAG(PS_NT_VALUE, PS_FLAG_DEFAULT)); }
    ;

SubQuery
    : '(' QueryExpression ')' { $$ = $2; }
    | '(' QuerySpecification OrderBy Limit_Opt ')'
        {
            PS_TRY($$ = PS_MAKE(PS_NT_SORTED_SELECT_STATEMENT, $2, $3));
            PS_FOLD($4, $2);
        }
    | '(' QuerySpecification Limit ')' { PS_FOLD($3, $2); $$ = $2; }
    ;

QuerySpecification
    : T_SELECT SetQuantifier_Opt SelectLimit_Opt SelectList T_FROM TableReferenceList
      WhereSearchCond_Opt GroupBy_Opt Having_Opt
        { PS_TRY($$ = PS_MAKE(PS_NT_SELECT_STATEMENT, $2, $3, $4, $6, $7, $8, $9)); }
    | T_SELECT SetQuantifier_Opt SelectLimit_Opt SelectList
        {
            PS_TRY($$ = PS_MAKE(PS_NT_SELECT_STATEMENT, $2, $3, $4, PS_NULL(), PS_NULL(),
                                PS_NULL(), PS_NULL()));
        }
    ;

SelectLimit_Opt
    : T_TOP UnsignedValueSpecification Percent_Opt
        {
            PS_CHECK_ROW_COUNT($2);
            PS_TRY($$ = PS_MAKE(PS_NT_SELECT_LIMIT, $2, $3));
        }
    | Empty
    ;

Percent_Opt
    : Empty
    ;

SetQuantifier_Opt
    : T_ALL { PS_TRY($$ = PS_FLAG(PS_NT_SET_QUANTIFIER_OPT, PS_FLAG_ALL)); }
    | T_DISTINCT { PS_TRY($$ = PS_FLAG(PS_NT_SET_QUANTIFIER_OPT, PS_FLAG_DISTINCT)); }
    | Empty
    ;

SelectList
    : SelectSubList
    ;

SelectSubList
    : SelectSubListItem { PS_TRY($$ = PS_MAKE(PS_NT_SELECT_LIST, $1)); }
    | SelectSubList ',' SelectSubListItem { $$ = $1->AddChild($3); }
    ;

SelectSubListItem
    : DerivedColumn { PS_CHECKER->IncrementSelectListColumnsCount(); $$ = $1; }
    | Identifier '.' Identifier '.' Identifier '.' '*'
        {
            PS_CHECKER->IncrementSelectListColumnsCount();
            PS_CHECK(CheckMaxCatalogNameLen, $1);
            PS_CHECK(CheckMaxSchemaNameLen, $3);
            PS_CHECK(CheckMaxTableNameLen, $5);
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_ID($1), PS_ID($3), PS_ID($5),
                                PS_FLAG(PS_NT_COLUMN_NAME, PS_FLAG_STAR)));
        }
    | Identifier '.' Identifier '.' '*'
        {
            PS_CHECKER->IncrementSelectListColumnsCount();
            PS_CHECK(CheckMaxSchemaNameLen, $1);
            PS_CHECK(CheckMaxTableNameLen, $3);
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_NULL(), PS_ID($1), PS_ID($3),
                                PS_FLAG(PS_NT_COLUMN_NAME, PS_FLAG_STAR)));
        }
    | Identifier '.' '*'
        {
            PS_CHECKER->IncrementSelectListColumnsCount();
            PS_CHECK(CheckMaxTableNameLen, $1);
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_NULL(), PS_NULL(), PS_ID($1),
                                PS_FLAG(PS_NT_COLUMN_NAME, PS_FLAG_STAR)));
        }
    | '*'
        {
            PS_CHECKER->IncrementSelectListColumnsCount();
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_NULL(), PS_NULL(), PS_NULL(),
                                PS_FLAG(PS_NT_COLUMN_NAME, PS_FLAG_STAR)));
        }
    ;

DerivedColumn
    : Expression AS_Clause_Opt { PS_TRY($$ = PS_MAKE(PS_NT_DERIVED_COLUMN, $1, $2)); }
    ;

AS_Clause_Opt
    : AS_Opt ColumnName { $$ = $2; }
    | Empty
    ;

ColumnReference
    : Identifier '.' Identifier '.' Identifier '.' ColumnName
        {
            PS_CHECK(CheckMaxCatalogNameLen, $1);
            PS_CHECK(CheckMaxSchemaNameLen, $3);
            PS_CHECK(CheckMaxTableNameLen, $5);
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_ID($1), PS_ID($3), PS_ID($5), $7));
        }
    | Identifier '.' '.' Identifier '.' ColumnName
        {
            PS_CHECK(CheckMaxCatalogNameLen, $1);
            PS_CHECK(CheckMaxTableNameLen, $4);
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_ID($1), PS_NULL(), PS_ID($4), $6));
        }
    | Identifier '.' Identifier '.' ColumnName
        {
            PS_CHECK(CheckMaxSchemaNameLen, $1);
            PS_CHECK(CheckMaxTableNameLen, $3);
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_NULL(), PS_ID($1), PS_ID($3), $5));
        }
    | Identifier '.' ColumnName
        {
            PS_CHECK(CheckMaxTableNameLen, $1);
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_NULL(), PS_NULL(), PS_ID($1), $3));
        }
    | ColumnName
        {
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_REFERENCE, PS_NULL(), PS_NULL(), PS_NULL(), $1));
        }
    ;

ColumnNameList
    : ColumnName { PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_NAME_LIST, $1)); }
    | ColumnNameList ',' ColumnName { $$ = $1->AddChild($3); }
    ;

ColumnName
    : Identifier
        {
            PS_CHECK(CheckMaxColumnNameLen, $1);
            PS_TRY($$ = PS_ID($1));
        }
    ;

TableReferenceList
    : TableReference { PS_TRY($$ = PS_MAKE(PS_NT_TABLE_REFERENCE_LIST, $1)); }
    | TableReferenceList ',' TableReference { $$ = $1->AddChild($3); }
    | TableReferenceList ',' OuterJoinVS { $$ = $1->AddChild($3); }
    | OuterJoinVS { PS_TRY($$ = PS_MAKE(PS_NT_TABLE_REFERENCE_LIST, $1)); }
    ;

TableReference
    : TableName CorrelationSpec DerivedColumnList_Opt
        {
            PS_CHECKER->IncrementTablesInSelectCount();
            PS_TRY($$ = PS_MAKE(PS_NT_TABLE_REFERENCE, $1, $2, $3));
        }
    | TableName
        {
            PS_CHECKER->IncrementTablesInSelectCount();
            PS_TRY($$ = PS_MAKE(PS_NT_TABLE_REFERENCE, $1, PS_NULL(), PS_NULL()));
        }
    | SubQuery CorrelationSpec DerivedColumnList_Opt
        { PS_TRY($$ = PS_MAKE(PS_NT_TABLE_REFERENCE, $1, $2, $3)); }
    | JoinedTable
    ;

CorrelationSpec
    : AS_Opt CorrelationName { $$ = $2; }
    ;

CorrelationName
    : Identifier { PS_TRY($$ = PS_ID($1)); }
    ;

DerivedColumnList_Opt
    : '(' ColumnNameList ')' { $$ = $2; }
    | Empty
    ;

AS_Opt
    : T_AS { $$ = nullptr; }
    | Empty { $$ = nullptr; }
    ;

WhereSearchCond_Opt
    : T_WHERE SearchCondition { PS_TRY($$ = PS_MAKE(PS_NT_WHERE_CLAUSE, $2)); }
    | Empty
    ;

GroupBy_Opt
    : T_GROUP T_BY GroupByExpressionList { PS_TRY($$ = PS_MAKE(PS_NT_GROUP_BY, $3)); }
    | Empty
    ;

GroupByExpressionList
    : GroupByExpressionList ',' Expression
        {
            PS_CHECKER->IncrementGroupByColumnsCount();
            $$ = $1->AddChild($3);
        }
    | Expression
        {
            PS_CHECKER->IncrementGroupByColumnsCount();
            PS_TRY($$ = PS_MAKE(PS_NT_GROUPBY_EXPRESSION_LIST, $1));
        }
    ;

Having_Opt
    : T_HAVING SearchCondition { PS_TRY($$ = PS_MAKE(PS_NT_HAVING, $2)); }
    | Empty
    ;

JoinedTable
    : TableReference T_CROSS T_JOIN TableReference
        { PS_TRY($$ = PS_MAKE(PS_NT_CROSS_JOIN, $1, $4)); }
    | QualifiedJoin
    | '(' JoinedTable ')' { $$ = $2; }
    ;

QualifiedJoin
    : TableReference JoinType T_JOIN TableReference T_ON SearchCondition
        { $$ = $2->AddChild($1)->AddChild($4)->AddChild($6); }
    | TableReference T_JOIN TableReference T_ON SearchCondition
        { PS_TRY($$ = PS_MAKE(PS_NT_INNER_JOIN, $1, $3, $5)); }
    ;

JoinType
    : T_INNER { PS_TRY($$ = PS_MAKE(PS_NT_INNER_JOIN)); }
    | T_LEFT T_OUTER { PS_TRY($$ = PS_MAKE(PS_NT_LEFT_OUTER_JOIN)); }
    | T_LEFT { PS_TRY($$ = PS_MAKE(PS_NT_LEFT_OUTER_JOIN)); }
    | T_RIGHT T_OUTER { PS_TRY($$ = PS_MAKE(PS_NT_RIGHT_OUTER_JOIN)); }
    | T_RIGHT { PS_TRY($$ = PS_MAKE(PS_NT_RIGHT_OUTER_JOIN)); }
    | T_FULL T_OUTER { PS_TRY($$ = PS_MAKE(PS_NT_FULL_OUTER_JOIN)); }
    | T_FULL { PS_TRY($$ = PS_MAKE(PS_NT_FULL_OUTER_JOIN)); }
    ;

/* ---- Search conditions and predicates ---- */

SearchCondition
    : BooleanTerm
    | SearchCondition T_OR BooleanTerm { PS_TRY($$ = PS_MAKE(PS_NT_OR, $1, $3)); }
    ;

BooleanTerm
    : BooleanFactor
    | BooleanTerm T_AND BooleanFactor { PS_TRY($$ = PS_MAKE(PS_NT_AND, $1, $3)); }
    ;

BooleanFactor
    : BooleanPrimary
    | T_NOT BooleanPrimary { PS_TRY($$ = PS_MAKE(PS_NT_NOT, $2)); }
    ;

BooleanPrimary
    : Predicate
    | '(' SearchCondition ')' { $$ = $2; }
    ;

Predicate
    : ComparisonPredicate
    | BetweenPredicate
    | InPredicate
    | LikePredicate
    | NullPredicate
    | QuantifiedComparisonPredicate
    | ExistsPredicate
    | VSPredicate
    ;

ComparisonPredicate
    : RowValueConstructor ComparisonOp RowValueConstructor
        { $$ = $2->AddChild($1)->AddChild($3); }
    ;

ComparisonOp
    : T_EQ { PS_TRY($$ = PS_MAKE(PS_NT_EQUALS_OP)); }
    | T_NE { PS_TRY($$ = PS_MAKE(PS_NT_NOT_EQUALS_OP)); }
    | T_LT { PS_TRY($$ = PS_MAKE(PS_NT_LESS_THAN_OP)); }
    | T_GT { PS_TRY($$ = PS_MAKE(PS_NT_GREATER_THAN_OP)); }
    | T_LE { PS_TRY($$ = PS_MAKE(PS_NT_LESS_THAN_OR_EQUALS_OP)); }
    | T_GE { PS_TRY($$ = PS_MAKE(PS_NT_GREATER_THAN_OR_EQUALS_OP)); }
    ;

BetweenPredicate
    : RowValueConstructor T_NOT T_BETWEEN RowValueConstructor T_AND RowValueConstructor
        {
            PS_TRY($$ = PS_MAKE(PS_NT_BETWEEN, $1, PS_FLAG(PS_NT_IS_OR_IS_NOT, PS_FLAG_NOT),
                                PS_MAKE(PS_NT_AND, $4, $6)));
        }
    | RowValueConstructor T_BETWEEN RowValueConstructor T_AND RowValueConstructor
        {
            PS_TRY($$ = PS_MAKE(PS_NT_BETWEEN, $1, PS_FLAG(PS_NT_IS_OR_IS_NOT, PS_FLAG_IS),
                                PS_MAKE(PS_NT_AND, $3, $5)));
        }
    ;

InPredicate
    : RowValueConstructor T_NOT T_IN InPredicateValue
        {
            PS_TRY($$ = PS_MAKE(PS_NT_IN, $1, PS_FLAG(PS_NT_IS_OR_IS_NOT, PS_FLAG_NOT), $4));
        }
    | RowValueConstructor T_IN InPredicateValue
        {
            PS_TRY($$ = PS_MAKE(PS_NT_IN, $1, PS_FLAG(PS_NT_IS_OR_IS_NOT, PS_FLAG_IS), $3));
        }
    ;

InPredicateValue
    : SubQuery
    | '(' InValueList ')' { $$ = $2; }
    ;

InValueList
    : Expression { PS_TRY($$ = PS_MAKE(PS_NT_VALUE_LIST, $1)); }
    | InValueList ',' Expression { $$ = $1->AddChild($3); }
    ;

LikePredicate
    : Expression T_NOTLIKE Expression EscapeCharacter_Opt
        {
            PS_TRY($$ = PS_MAKE(PS_NT_LIKE, $1, PS_FLAG(PS_NT_IS_OR_IS_NOT, PS_FLAG_NOT), $3,
                                $4));
        }
    | Expression T_LIKE Expression EscapeCharacter_Opt
        {
            PS_TRY($$ = PS_MAKE(PS_NT_LIKE, $1, PS_FLAG(PS_NT_IS_OR_IS_NOT, PS_FLAG_IS), $3,
                                $4));
        }
    ;

EscapeCharacter_Opt
    : T_ESCAPE Expression { $$ = $2; }
    | LikeEscapeVS
    | Empty
    ;

/* The ODBC LIKE escape clause, {escape '!'}: the same escape character as ESCAPE '!'. */
LikeEscapeVS
    : StdVendorBegin T_ESCAPE Expression StdVendorEnd { $$ = $3; }
    | '{' T_ESCAPE Expression '}' { $$ = $3; }
    ;

NullPredicate
    : RowValueConstructor T_IS T_NOT T_NULL
        { PS_TRY($$ = PS_MAKE(PS_NT_NULL, $1, PS_FLAG(PS_NT_IS_OR_IS_NOT, PS_FLAG_NOT))); }
    | RowValueConstructor T_IS T_NULL
        { PS_TRY($$ = PS_MAKE(PS_NT_NULL, $1, PS_FLAG(PS_NT_IS_OR_IS_NOT, PS_FLAG_IS))); }
    ;

QuantifiedComparisonPredicate
    : RowValueConstructor ComparisonOp Quantifier SubQuery
        {
            $2->AddChild($1)->AddChild($4);
            PS_TRY($$ = PS_MAKE(PS_NT_QUANTIFIED_COMPARISON_PREDICATE, $2, $3));
        }
    ;

Quantifier
    : T_ALL { PS_TRY($$ = PS_FLAG(PS_NT_QUANTIFIER, PS_FLAG_ALL)); }
    | T_ANY { PS_TRY($$ = PS_FLAG(PS_NT_QUANTIFIER, PS_FLAG_ANY)); }
    ;

ExistsPredicate
    : T_EXISTS SubQuery { PS_TRY($$ = PS_MAKE(PS_NT_EXISTS, $2)); }
    ;

VSPredicate
    : StdVendorBegin PredVT StdVendorEnd { $$ = $2; }
    ;

StdVendorBegin
    : T_SVBEGIN T_IDENTIFIER '(' T_IDENTIFIER ')' ',' T_IDENTIFIER '(' T_IDENTIFIER ')'
        {
            PS_WORD($2, "Vendor");
            PS_WORD($4, "MicroSoft");
            PS_WORD($7, "Product");
            PS_WORD($9, "ODBC");
            $$ = nullptr;
        }
    ;

StdVendorEnd
    : T_SVEND { $$ = nullptr; }
    ;

PredVT
    : Identifier VSPredList
        {
            PS_WORD($1, "pred");
            $$ = $2;
        }
    ;

VSPredList
    : VSPredItem ',' VSPredItem { PS_TRY($$ = PS_MAKE(PS_NT_VS_PRED_LIST, $1, $3)); }
    | VSPredList ',' VSPredItem { $$ = $1->AddChild($3); }
    ;

VSPredItem
    : Expression
    | T_AND { PS_TRY($$ = PS_FLAG(PS_NT_AND, PS_FLAG_AND)); }
    | T_OR { PS_TRY($$ = PS_FLAG(PS_NT_OR, PS_FLAG_OR)); }
    ;

/* ---- Value expressions, literals and escapes ---- */

Identifier
    : T_IDENTIFIER
    | T_AVG
    | T_COUNT
    | T_DATE
    | T_DAY
    | T_HOUR
    | T_MAX
    | T_MIN
    | T_MINUTE
    | T_MONTH
    | T_SECOND
    | T_SUM
    | T_TIME
    | T_TIMESTAMP
    | T_YEAR
    ;

Expression
    : Term
    | Expression '+' Term { PS_TRY($$ = PS_MAKE(PS_NT_BINARY_PLUS_SIGN, $1, $3)); }
    | Expression '-' Term { PS_TRY($$ = PS_MAKE(PS_NT_BINARY_MINUS_SIGN, $1, $3)); }
    | Expression T_CONCAT Term { PS_TRY($$ = PS_MAKE(PS_NT_CONCAT_SIGN, $1, $3)); }
    ;

Term
    : Factor
    | Term '*' Factor { PS_TRY($$ = PS_MAKE(PS_NT_MULTIPLICATION_SIGN, $1, $3)); }
    | Term '/' Factor { PS_TRY($$ = PS_MAKE(PS_NT_DIVISION_SIGN, $1, $3)); }
    ;

Factor
    : ValueExpressionPrimary
    | '+' ValueExpressionPrimary { $$ = $2; }
    | '-' ValueExpressionPrimary { PS_TRY($$ = PS_MAKE(PS_NT_UNARY_MINUS_SIGN, $2)); }
    | '-' '-' Factor { $$ = $3; }
    ;

ValueExpressionPrimary
    : UnsignedValueSpecification
    | ColumnReference
    | SetFunctionSpecification
    | SubQuery
    | CaseExpression
    | ScalarFn { PS_TRY($$ = PS_MAKE(PS_NT_SCALAR_FN, $1)); }
    | ValueVS
    | '(' Expression ')' { $$ = $2; }
    ;

UnsignedValueSpecification
    : UnsignedLiteral
    | GeneralValueSpecification
    ;

ValueSpecification
    : Literal
    | GeneralValueSpecification
    ;

UnsignedLiteral
    : UnsignedNumericLiteral
    | GeneralLiteral
    ;

Literal
    : SignedNumericLiteral
    | GeneralLiteral
    ;

UnsignedNumericLiteral
    : ExactNumericLiteral
    | T_APPROX_NUM_LIT { PS_TRY($$ = PS_LIT($1, PS_LITERAL_APPROXNUM)); }
    ;

SignedNumericLiteral
    : UnsignedNumericLiteral
    | '+' UnsignedNumericLiteral { PS_TRY($$ = PS_MAKE(PS_NT_UNARY_PLUS_SIGN, $2)); }
    | '-' UnsignedNumericLiteral { PS_TRY($$ = PS_MAKE(PS_NT_UNARY_MINUS_SIGN, $2)); }
    ;

ExactNumericLiteral
    : T_USINT_LIT { PS_TRY($$ = PS_LIT($1, PS_LITERAL_USINT)); }
    | T_DECNUM_LIT { PS_TRY($$ = PS_LIT($1, PS_LITERAL_DECIMAL)); }
    ;

GeneralValueSpecification
    : ParameterSpecification
    | DynamicParameter
    | T_USER { PS_TRY($$ = PS_FLAG(PS_NT_VALUE, PS_FLAG_USER)); }
    ;

DynamicParameter
    : '?' { PS_TRY($$ = builder->BuildParameterNode()); }
    ;

ParameterSpecification
    : ParameterName { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER, $1)); }
    ;

ParameterName
    : ':' Identifier { PS_TRY($$ = PS_ID($2)); }
    ;

GeneralLiteral
    : T_CHAR_STR_LIT { PS_TRY($$ = PS_LIT($1, PS_LITERAL_CHARSTR)); }
    | IntervalLiteral
    | '{' IntervalLiteral '}' { $$ = $2; }
    | DateTimeLiteral
    | T_NULL { PS_TRY($$ = PS_LIT("NULL", PS_LITERAL_NULL)); }
    ;

DateTimeLiteral
    : T_DATE T_CHAR_STR_LIT
        { PS_TRY($$ = PS_MAKE(PS_NT_DATE_LITERAL, PS_LIT($2, PS_LITERAL_DATE))); }
    | T_TIME T_CHAR_STR_LIT
        { PS_TRY($$ = PS_MAKE(PS_NT_TIME_LITERAL, PS_LIT($2, PS_LITERAL_TIME))); }
    | T_TIMESTAMP T_CHAR_STR_LIT
        { PS_TRY($$ = PS_MAKE(PS_NT_TIMESTAMP_LITERAL, PS_LIT($2, PS_LITERAL_TIMESTAMP))); }
    ;

IntervalLiteral
    : T_INTERVAL IntervalSign_Opt IntervalString T_YEAR IntervalLeadingPrecision_Opt ToYear_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_YEAR, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_YEAR IntervalLeadingPrecision_Opt T_TO T_MONTH
        { PS_INTERVAL(PS_LITERAL_INTERVAL_YEAR_TO_MONTH, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_MONTH IntervalLeadingPrecision_Opt ToMonth_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_MONTH, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_DAY IntervalLeadingPrecision_Opt ToDay_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_DAY, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_DAY IntervalLeadingPrecision_Opt T_TO T_HOUR
        { PS_INTERVAL(PS_LITERAL_INTERVAL_DAY_TO_HOUR, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_DAY IntervalLeadingPrecision_Opt T_TO T_MINUTE
        { PS_INTERVAL(PS_LITERAL_INTERVAL_DAY_TO_MINUTE, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_DAY IntervalLeadingPrecision_Opt T_TO T_SECOND
      IntervalFractionalSecondsPrecision_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_DAY_TO_SECOND, $2, $3, $5, $8); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_HOUR IntervalLeadingPrecision_Opt ToHour_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_HOUR, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_HOUR IntervalLeadingPrecision_Opt T_TO T_MINUTE
        { PS_INTERVAL(PS_LITERAL_INTERVAL_HOUR_TO_MINUTE, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_HOUR IntervalLeadingPrecision_Opt T_TO T_SECOND
      IntervalFractionalSecondsPrecision_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_HOUR_TO_SECOND, $2, $3, $5, $8); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_MINUTE IntervalLeadingPrecision_Opt ToMinute_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_MINUTE, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_MINUTE IntervalLeadingPrecision_Opt T_TO
      T_SECOND IntervalFractionalSecondsPrecision_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_MINUTE_TO_SECOND, $2, $3, $5, $8); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_SECOND IntervalLeadingPrecision_Opt ToSecond_Opt
        { PS_INTERVAL(PS_LITERAL_INTERVAL_SECOND, $2, $3, $5, nullptr); }
    | T_INTERVAL IntervalSign_Opt IntervalString T_SECOND IntervalSecondsPrecision_Opt ToSecond_Opt
        {
            PS_INTERVAL(PS_LITERAL_INTERVAL_SECOND, $2, $3, $5->GetChild(0), $5->GetChild(1));
        }
    ;

IntervalString
    : T_CHAR_STR_LIT { PS_TRY($$ = PS_LIT($1, PS_LITERAL_CHARSTR)); }
    ;

IntervalLeadingPrecision_Opt
    : '(' T_USINT_LIT ')' { PS_TRY($$ = PS_LIT($2, PS_LITERAL_USINT)); }
    | Empty
    ;

IntervalFractionalSecondsPrecision_Opt
    : '(' T_USINT_LIT ')' { PS_TRY($$ = PS_LIT($2, PS_LITERAL_USINT)); }
    | Empty
    ;

IntervalSecondsPrecision_Opt
    : '(' T_USINT_LIT ',' T_USINT_LIT ')'
        {
            PS_TRY($$ = PS_MAKE(PS_NT_INTERVAL_SECONDS_PRECISION, PS_LIT($2, PS_LITERAL_USINT),
                                PS_LIT($4, PS_LITERAL_USINT)));
        }
    ;

IntervalSign_Opt
    : '+' { PS_TRY($$ = PS_LIT("+", PS_LITERAL_USINT)); }
    | '-' { PS_TRY($$ = PS_LIT("-", PS_LITERAL_USINT)); }
    | Empty
    ;

ToYear_Opt
    : T_TO T_YEAR { $$ = nullptr; }
    | Empty
    ;

ToMonth_Opt
    : T_TO T_MONTH { $$ = nullptr; }
    | Empty
    ;

ToDay_Opt
    : T_TO T_DAY { $$ = nullptr; }
    | Empty
    ;

ToHour_Opt
    : T_TO T_HOUR { $$ = nullptr; }
    | Empty
    ;

ToMinute_Opt
    : T_TO T_MINUTE { $$ = nullptr; }
    | Empty
    ;

ToSecond_Opt
    : T_TO T_SECOND { $$ = nullptr; }
    | Empty
    ;

CaseExpression
    : CaseSpecification
    | CaseAbbreviation
    ;

CaseSpecification
    : SimpleCase
    | SearchedCase
    ;

CaseAbbreviation
    : T_NULLIF '(' Expression ',' Expression ')'
        {
            PS_TRY($$ = PS_MAKE(PS_NT_NULLIF, PS_MAKE(PS_NT_ROW_VALUE_LIST, $3),
                                PS_MAKE(PS_NT_ROW_VALUE_LIST, $5)));
        }
    | T_COALESCE '(' CoalesceList ',' CoalesceListExpression ')'
        {
            $3->AddChild($5);
            PS_TRY($$ = PS_MAKE(PS_NT_COALESCE, $3));
        }
    ;

CoalesceList
    : CoalesceListExpression { PS_TRY($$ = PS_MAKE(PS_NT_COALESCE_LIST, $1)); }
    | CoalesceList ',' CoalesceListExpression { $$ = $1->AddChild($3); }
    ;

CoalesceListExpression
    : Expression { PS_TRY($$ = PS_MAKE(PS_NT_ROW_VALUE_LIST, $1)); }
    ;

SimpleCase
    : T_CASE Expression SimpleWhenClauseList ElseClause_Opt T_END
        { PS_TRY($$ = PS_MAKE(PS_NT_SIMPLE_CASE, $2, $3, $4)); }
    ;

SearchedCase
    : T_CASE SearchedWhenClauseList ElseClause_Opt T_END
        { PS_TRY($$ = PS_MAKE(PS_NT_SEARCHED_CASE, $2, $3)); }
    ;

SimpleWhenClauseList
    : SimpleWhenClause { PS_TRY($$ = PS_MAKE(PS_NT_SIMPLE_WHEN_CLAUSE_LIST, $1)); }
    | SimpleWhenClauseList SimpleWhenClause { $$ = $1->AddChild($2); }
    ;

SearchedWhenClauseList
    : SearchedWhenClause { PS_TRY($$ = PS_MAKE(PS_NT_SEARCHED_WHEN_CLAUSE_LIST, $1)); }
    | SearchedWhenClauseList SearchedWhenClause { $$ = $1->AddChild($2); }
    ;

SimpleWhenClause
    : T_WHEN Expression T_THEN Result
        { PS_TRY($$ = PS_MAKE(PS_NT_SIMPLE_WHEN_CLAUSE, $2, $4)); }
    ;

SearchedWhenClause
    : T_WHEN SearchCondition T_THEN Result
        { PS_TRY($$ = PS_MAKE(PS_NT_SEARCHED_WHEN_CLAUSE, $2, $4)); }
    ;

ElseClause_Opt
    : T_ELSE Result { PS_TRY($$ = PS_MAKE(PS_NT_ELSE_CLAUSE, $2)); }
    | Empty
    ;

Result
    : Expression
    ;

SetFunctionSpecification
    : T_COUNT '(' '*' ')' { PS_TRY($$ = PS_MAKE(PS_NT_COUNT, PS_ID("*"))); }
    | SetFunction
    ;

SetFunction
    : T_AVG '(' SetQuantifier_Opt Expression ')' { PS_TRY($$ = PS_MAKE(PS_NT_AVG, $3, $4)); }
    | T_MAX '(' SetQuantifier_Opt Expression ')' { PS_TRY($$ = PS_MAKE(PS_NT_MAX, $3, $4)); }
    | T_MIN '(' SetQuantifier_Opt Expression ')' { PS_TRY($$ = PS_MAKE(PS_NT_MIN, $3, $4)); }
    | T_STDDEV '(' SetQuantifier_Opt Expression ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_STDDEV, $3, $4)); }
    | T_STDDEV_POP '(' SetQuantifier_Opt Expression ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_STDDEV_POP, $3, $4)); }
    | T_SUM '(' SetQuantifier_Opt Expression ')' { PS_TRY($$ = PS_MAKE(PS_NT_SUM, $3, $4)); }
    | T_VAR '(' SetQuantifier_Opt Expression ')' { PS_TRY($$ = PS_MAKE(PS_NT_VAR, $3, $4)); }
    | T_VAR_POP '(' SetQuantifier_Opt Expression ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_VAR_POP, $3, $4)); }
    | T_COUNT '(' SetQuantifier_Opt Expression ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_COUNT, $3, $4)); }
    ;

ScalarFn
    : Identifier '(' Params_Opt ')' { PS_FUNC($1, $3); }
    | T_CONVERT '(' ConvertParams ')' { PS_FUNC("CONVERT", $3); }
    | T_CAST '(' CastParams ')' { PS_FUNC("CAST", $3); }
    | T_USER '(' Params_Opt ')' { PS_FUNC("USER", $3); }
    | T_LEFT '(' Params_Opt ')' { PS_FUNC("LEFT", $3); }
    | T_RIGHT '(' Params_Opt ')' { PS_FUNC("RIGHT", $3); }
    | T_INSERT '(' Params_Opt ')' { PS_FUNC("INSERT", $3); }
    | T_NULL '(' Params_Opt ')' { PS_FUNC("NULL", $3); }
    | T_TIMESTAMPADD '(' T_TSIDATATYPE ',' Expression ',' Expression ')'
        {
            PS_FUNC("TIMESTAMPADD",
                    PS_MAKE(PS_NT_PARAMETER_LIST, PS_LIT($3, PS_LITERAL_DATATYPE), $5, $7));
        }
    | T_TIMESTAMPDIFF '(' T_TSIDATATYPE ',' Expression ',' Expression ')'
        {
            PS_FUNC("TIMESTAMPDIFF",
                    PS_MAKE(PS_NT_PARAMETER_LIST, PS_LIT($3, PS_LITERAL_DATATYPE), $5, $7));
        }
    | T_TIMESTAMPADD '(' T_IDENTIFIER { PSGrammar::ThrowInvalidDataType($3); }
    | T_TIMESTAMPDIFF '(' T_IDENTIFIER { PSGrammar::ThrowInvalidDataType($3); }
    ;

Params_Opt
    : ParamList
    | Empty
    ;

ParamList
    : ParamList ',' Expression { $$ = $1->AddChild($3); }
    | Expression { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER_LIST, $1)); }
    ;

ConvertParams
    : Expression ',' T_DATATYPE
        { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER_LIST, $1, PS_LIT($3, PS_LITERAL_DATATYPE))); }
    | Expression ',' T_IDENTIFIER { PSGrammar::ThrowInvalidDataType($3); }
    ;

CastParams
    : Expression T_AS T_DATATYPE
        { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER_LIST, $1, PS_LIT($3, PS_LITERAL_DATATYPE))); }
    | Expression T_AS Identifier
        { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER_LIST, $1, PS_ID($3))); }
    | Expression T_AS Identifier '(' DataTypeAttributeList ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER_LIST, $1, PS_ID($3), $5)); }
    ;

ValueVS
    : StdVendorBegin ValueVT StdVendorEnd { $$ = $2; }
    | '{' ValueVT '}' { $$ = $2; }
    ;

ValueVT
    : DateTimeTSValueVT
    | T_FN ScalarFn { PS_TRY($$ = PS_MAKE(PS_NT_SCALAR_FN, $2)); }
    ;

DateTimeTSValueVT
    : Identifier T_CHAR_STR_LIT
        {
            if (PSGrammar::IsWord($1, "d"))
            {
                PS_TRY($$ = PS_MAKE(PS_NT_DATE_LITERAL, PS_LIT($2, PS_LITERAL_DATE)));
            }
            else if (PSGrammar::IsWord($1, "t"))
            {
                PS_TRY($$ = PS_MAKE(PS_NT_TIME_LITERAL, PS_LIT($2, PS_LITERAL_TIME)));
            }
            else if (PSGrammar::IsWord($1, "ts"))
            {
                PS_TRY($$ = PS_MAKE(PS_NT_TIMESTAMP_LITERAL, PS_LIT($2, PS_LITERAL_TIMESTAMP)));
            }
            else
            {
                PS_SYNTAX_ERROR(std::strlen($2));
            }
        }
    ;

OuterJoinVS
    : StdVendorBegin OuterJoinVT StdVendorEnd { $$ = $2; }
    | '{' OuterJoinVT '}' { $$ = $2; }
    ;

OuterJoinVT
    : Identifier JoinedTable
        {
            PS_WORD($1, "oj");
            PS_TRY($$ = PS_MAKE(PS_NT_OUTER_JOIN_VT, $2));
        }
    ;

/* ---- Data definition, data manipulation, privileges and procedure calls ---- */

CreateIndexStmt
    : T_CREATE Unique_Opt Index_Type_Opt T_INDEX Identifier T_ON TableName '(' OrderColumnList ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_CREATE_INDEX_STATEMENT, $2, $3, PS_ID($5), $7, $9)); }
    ;

Unique_Opt
    : T_UNIQUE { PS_TRY($$ = PS_FLAG(PS_NT_UNIQUE, PS_FLAG_UNIQUE)); }
    | Empty
    ;

Index_Type_Opt
    : Identifier { PS_TRY($$ = PS_ID($1)); }
    | Empty
    ;

OrderColumnList
    : OrderColumn { PS_TRY($$ = PS_MAKE(PS_NT_ORDER_COLUMN_LIST, $1)); }
    | OrderColumnList ',' OrderColumn { $$ = $1->AddChild($3); }
    ;

OrderColumn
    : Identifier OrderingSpecification_Opt
        { PS_TRY($$ = PS_MAKE(PS_NT_ORDER_COLUMN, PS_ID($1), $2)); }
    ;

CreateViewStmt
    : T_CREATE T_VIEW TableName Empty T_AS QuerySpecification
        { PS_TRY($$ = PS_MAKE(PS_NT_CREATE_VIEW_STATEMENT, $3, $4, $6)); }
    | T_CREATE T_VIEW TableName '(' ColumnNameList ')' T_AS QuerySpecification
        { PS_TRY($$ = PS_MAKE(PS_NT_CREATE_VIEW_STATEMENT, $3, $5, $8)); }
    ;

CreateTableStmt
    : T_CREATE T_TABLE TableName '(' ColumnDefinitionList ',' TableConstraintDefinitionList ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_CREATE_TABLE_STATEMENT, $3, $5, $7)); }
    | T_CREATE T_TABLE TableName '(' ColumnDefinitionList Empty ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_CREATE_TABLE_STATEMENT, $3, $5, $6)); }
    ;

ColumnDefinitionList
    : ColumnDefinition { PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_DEFINITION_LIST, $1)); }
    | ColumnDefinitionList ',' ColumnDefinition { $$ = $1->AddChild($3); }
    ;

ColumnDefinition
    : ColumnName DataType ColumnConstraintDefinition_Opt
        { PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_DEFINITION, $1, $2, $3)); }
    ;

DataType
    : IntervalType Empty { $$ = $1->AddChild($2); }
    | Identifier Empty { PS_TRY($$ = PS_MAKE(PS_NT_DATA_TYPE, PS_ID($1), $2)); }
    | Identifier '(' DataTypeAttributeList ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_DATA_TYPE, PS_ID($1), $3)); }
    ;

DataTypeAttributeList
    : DataTypeAttributeList ',' DataTypeAttributeValue { $$ = $1->AddChild($3); }
    | DataTypeAttributeValue { PS_TRY($$ = PS_MAKE(PS_NT_DATA_TYPE_ATTRIBUTE_LIST, $1)); }
    ;

DataTypeAttributeValue
    : Identifier { PS_TRY($$ = PS_ID($1)); }
    | Literal
    ;

IntervalType
    : T_INTERVAL T_YEAR IntervalLeadingPrecision_Opt ToYear_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_YEAR, $3, nullptr); }
    | T_INTERVAL T_YEAR IntervalLeadingPrecision_Opt T_TO T_MONTH
        { PS_INTERVAL_TYPE(PS_INTERVAL_YEAR_TO_MONTH, $3, nullptr); }
    | T_INTERVAL T_MONTH IntervalLeadingPrecision_Opt ToMonth_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_MONTH, $3, nullptr); }
    | T_INTERVAL T_DAY IntervalLeadingPrecision_Opt ToDay_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_DAY, $3, nullptr); }
    | T_INTERVAL T_DAY IntervalLeadingPrecision_Opt T_TO T_HOUR
        { PS_INTERVAL_TYPE(PS_INTERVAL_DAY_TO_HOUR, $3, nullptr); }
    | T_INTERVAL T_DAY IntervalLeadingPrecision_Opt T_TO T_MINUTE
        { PS_INTERVAL_TYPE(PS_INTERVAL_DAY_TO_MINUTE, $3, nullptr); }
    | T_INTERVAL T_DAY IntervalLeadingPrecision_Opt T_TO T_SECOND
      IntervalFractionalSecondsPrecision_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_DAY_TO_SECOND, $3, $6); }
    | T_INTERVAL T_HOUR IntervalLeadingPrecision_Opt ToHour_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_HOUR, $3, nullptr); }
    | T_INTERVAL T_HOUR IntervalLeadingPrecision_Opt T_TO T_MINUTE
        { PS_INTERVAL_TYPE(PS_INTERVAL_HOUR_TO_MINUTE, $3, nullptr); }
    | T_INTERVAL T_HOUR IntervalLeadingPrecision_Opt T_TO T_SECOND
      IntervalFractionalSecondsPrecision_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_HOUR_TO_SECOND, $3, $6); }
    | T_INTERVAL T_MINUTE IntervalLeadingPrecision_Opt ToMinute_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_MINUTE, $3, nullptr); }
    | T_INTERVAL T_MINUTE IntervalLeadingPrecision_Opt T_TO T_SECOND
      IntervalFractionalSecondsPrecision_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_MINUTE_TO_SECOND, $3, $6); }
    | T_INTERVAL T_SECOND IntervalLeadingPrecision_Opt ToSecond_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_SECOND, $3, nullptr); }
    | T_INTERVAL T_SECOND IntervalSecondsPrecision_Opt ToSecond_Opt
        { PS_INTERVAL_TYPE(PS_INTERVAL_SECOND, $3->GetChild(0), $3->GetChild(1)); }
    ;

ColumnConstraintDefinition_Opt
    : T_NOT T_NULL
        {
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_CONSTRAINT_DEFINITION,
                                PS_FLAG(PS_NT_NOT_NULL, PS_FLAG_NOT_NULL)));
        }
    | T_NULL
        {
            PS_TRY($$ = PS_MAKE(PS_NT_COLUMN_CONSTRAINT_DEFINITION,
                                PS_FLAG(PS_NT_NOT_NULL, PS_FLAG_NULL)));
        }
    | Empty
    ;

UniqueSpecification
    : T_UNIQUE { PS_TRY($$ = PS_FLAG(PS_NT_UNIQUE_SPECIFICATION, PS_FLAG_UNIQUE)); }
    | T_PRIMARY T_KEY { PS_TRY($$ = PS_FLAG(PS_NT_UNIQUE_SPECIFICATION, PS_FLAG_PRIMARY_KEY)); }
    ;

TableConstraintDefinitionList
    : TableConstraintDefinition
        { PS_TRY($$ = PS_MAKE(PS_NT_TABLE_CONSTRAINT_DEFINITION_LIST, $1)); }
    | TableConstraintDefinitionList ',' TableConstraintDefinition { $$ = $1->AddChild($3); }
    ;

TableConstraintDefinition
    : UniqueSpecification '(' ColumnNameList ')'
        { PS_TRY($$ = PS_MAKE(PS_NT_TABLE_CONSTRAINT_DEFINITION, $1, $3)); }
    ;

DropTableStmt
    : T_DROP T_TABLE TableName { PS_TRY($$ = PS_MAKE(PS_NT_DROP_TABLE_STATEMENT, $3)); }
    ;

DropBehavior
    : T_CASCADE { PS_TRY($$ = PS_FLAG(PS_NT_DROP_BEHAVIOR, PS_FLAG_CASCADE)); }
    | T_RESTRICT { PS_TRY($$ = PS_FLAG(PS_NT_DROP_BEHAVIOR, PS_FLAG_RESTRICT)); }
    ;

DropViewStmt
    : T_DROP T_VIEW TableName DropBehavior
        { PS_TRY($$ = PS_MAKE(PS_NT_DROP_VIEW_STATEMENT, $3, $4)); }
    ;

DropIndexStmt
    : T_DROP T_INDEX Identifier T_ON TableName
        { PS_TRY($$ = PS_MAKE(PS_NT_DROP_INDEX_STATEMENT, PS_ID($3), $5)); }
    ;

AlterTableStmt
    : T_ALTER T_TABLE TableName AddColumnDefinition
        { PS_TRY($$ = PS_MAKE(PS_NT_ALTER_TABLE_STATEMENT, $3, $4)); }
    ;

AddColumnDefinition
    : T_ADD ColumnDefinition { PS_TRY($$ = PS_MAKE(PS_NT_ADD_COLUMN_DEFINITION, $2)); }
    | T_ADD T_COLUMN ColumnDefinition { PS_TRY($$ = PS_MAKE(PS_NT_ADD_COLUMN_DEFINITION, $3)); }
    ;

DeleteStmtSearched
    : T_DELETE T_FROM TableName WhereSearchCond_Opt
        { PS_TRY($$ = PS_MAKE(PS_NT_DELETE_STATEMENT_SEARCHED, $3, $4)); }
    ;

TableName
    : QualifiedName
    ;

QualifiedName
    : Identifier '.' Identifier '.' QualifiedIdentifier
        {
            PS_CHECK(CheckMaxCatalogNameLen, $1);
            PS_CHECK(CheckMaxSchemaNameLen, $3);
            PS_TRY($$ = PS_MAKE(PS_NT_TABLE_NAME, PS_MAKE(PS_NT_SCHEMA_NAME, PS_ID($1), PS_ID($3)),
                                $5));
        }
    | Identifier '.' QualifiedIdentifier
        {
            PS_CHECK(CheckMaxSchemaNameLen, $1);
            PS_TRY($$ = PS_MAKE(PS_NT_TABLE_NAME, PS_MAKE(PS_NT_SCHEMA_NAME, PS_NULL(), PS_ID($1)),
                                $3));
        }
    | Identifier '.' '.' QualifiedIdentifier
        {
            PS_CHECK(CheckMaxCatalogNameLen, $1);
            PS_TRY($$ = PS_MAKE(PS_NT_TABLE_NAME, PS_MAKE(PS_NT_SCHEMA_NAME, PS_ID($1), PS_NULL()),
                                $4));
        }
    | QualifiedIdentifier
        {
            PS_TRY($$ = PS_MAKE(PS_NT_TABLE_NAME,
                                PS_MAKE(PS_NT_SCHEMA_NAME, PS_NULL(), PS_NULL()), $1));
        }
    ;

QualifiedIdentifier
    : Identifier
        {
            PS_CHECK(CheckMaxTableNameLen, $1);
            PS_TRY($$ = PS_ID($1));
        }
    ;

InsertStmt
    : T_INSERT T_INTO TableName InsertList
        { PS_TRY($$ = PS_MAKE(PS_NT_INSERT_STATEMENT, $3, $4)); }
    ;

InsertList
    : T_DEFAULT T_VALUES { PS_TRY($$ = PS_FLAG(PS_NT_INSERT_LIST, PS_FLAG_DEFAULT)); }
    | QueryExpression { PS_TRY($$ = PS_MAKE(PS_NT_INSERT_LIST, PS_NULL(), $1)); }
    | '(' QueryExpression ')' { PS_TRY($$ = PS_MAKE(PS_NT_INSERT_LIST, PS_NULL(), $2)); }
    | '(' ColumnNameList ')' QueryExpression { PS_TRY($$ = PS_MAKE(PS_NT_INSERT_LIST, $2, $4)); }
    ;

SetStmt
    : T_SET T_CATALOG ValueSpecification { PS_TRY($$ = PS_MAKE(PS_NT_SET_CATALOG, $3)); }
    | T_SET T_SCHEMA ValueSpecification { PS_TRY($$ = PS_MAKE(PS_NT_SET_SCHEMA, $3)); }
    ;

ProcedureStmt
    : StdVendorBegin ProcedureCall StdVendorEnd { $$ = $2; }
    | '{' ProcedureCall '}' { $$ = $2; }
    ;

ProcedureCall
    : ProcedureRetVal T_CALL ProcedureName
        { PS_TRY($$ = PS_MAKE(PS_NT_PROCEDURE_CALL, $1, $3)); }
    | T_CALL ProcedureName { PS_TRY($$ = PS_MAKE(PS_NT_PROCEDURE_CALL, PS_NULL(), $2)); }
    ;

ProcedureName
    : QualifiedProcedureName ProcedureParams_Opt
        { PS_TRY($$ = PS_MAKE(PS_NT_PROCEDURE, $1, $2)); }
    ;

QualifiedProcedureName
    : Identifier '.' Identifier '.' Identifier
        {
            PS_CHECK(CheckMaxCatalogNameLen, $1);
            PS_CHECK(CheckMaxSchemaNameLen, $3);
            PS_CHECK(CheckMaxProcedureNameLen, $5);
            PS_TRY($$ = PS_MAKE(PS_NT_PROCEDURE_NAME,
                                PS_MAKE(PS_NT_SCHEMA_NAME, PS_ID($1), PS_ID($3)), PS_ID($5)));
        }
    | Identifier '.' Identifier
        {
            PS_CHECK(CheckMaxSchemaNameLen, $1);
            PS_CHECK(CheckMaxProcedureNameLen, $3);
            PS_TRY($$ = PS_MAKE(PS_NT_PROCEDURE_NAME,
                                PS_MAKE(PS_NT_SCHEMA_NAME, PS_NULL(), PS_ID($1)), PS_ID($3)));
        }
    | Identifier '.' '.' Identifier
        {
            PS_CHECK(CheckMaxCatalogNameLen, $1);
            PS_CHECK(CheckMaxProcedureNameLen, $4);
            PS_TRY($$ = PS_MAKE(PS_NT_PROCEDURE_NAME,
                                PS_MAKE(PS_NT_SCHEMA_NAME, PS_ID($1), PS_NULL()), PS_ID($4)));
        }
    | Identifier
        {
            PS_CHECK(CheckMaxProcedureNameLen, $1);
            PS_TRY($$ = PS_MAKE(PS_NT_PROCEDURE_NAME,
                                PS_MAKE(PS_NT_SCHEMA_NAME, PS_NULL(), PS_NULL()), PS_ID($1)));
        }
    ;

ProcedureParams_Opt
    : ProcedureParamList ')'
    | '(' ')' { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER_LIST)); }
    | Empty
    ;

ProcedureParamList
    : ProcedureParamList ',' Expression { $$ = $1->AddChild($3); }
    | ProcedureParamList ','
        {
            PSParseNode* param = builder->BuildDefaultParameterNode();
            PS_TRY(param);
            $$ = $1->AddChild(param);
        }
    | '(' Expression { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER_LIST, $2)); }
    | '(' { PS_TRY($$ = PS_MAKE(PS_NT_PARAMETER_LIST, builder->BuildDefaultParameterNode())); }
    ;

ProcedureRetVal
    : DynamicParameter T_EQ
    ;

GrantStmt
    : T_GRANT Privileges T_ON ObjectName T_TO GranteeList WithGrantOption_Opt
        { PS_TRY($$ = PS_MAKE(PS_NT_GRANT_STATEMENT, $2, $4, $6)); }
    ;

Privileges
    : T_ALL T_PRIVILEGES { PS_TRY($$ = PS_FLAG(PS_NT_PRIVILEGES, PS_FLAG_ALL_PRIVILEGES)); }
    | ActionList
    ;

ActionList
    : Action { PS_TRY($$ = PS_MAKE(PS_NT_ACTION_LIST, $1)); }
    | ActionList ',' Action { $$ = $1->AddChild($3); }
    ;

Action
    : T_SELECT { PS_TRY($$ = PS_FLAG(PS_NT_ACTION_TYPE, PS_FLAG_SELECT)); }
    | T_DELETE { PS_TRY($$ = PS_FLAG(PS_NT_ACTION_TYPE, PS_FLAG_DELETE)); }
    | T_INSERT PrivilegeColumnList_Opt { PS_TRY($$ = PS_MAKE(PS_NT_INSERT_ACTION, $2)); }
    | T_UPDATE PrivilegeColumnList_Opt { PS_TRY($$ = PS_MAKE(PS_NT_UPDATE_ACTION, $2)); }
    | T_REFERENCES PrivilegeColumnList_Opt { PS_TRY($$ = PS_MAKE(PS_NT_REFERENCES_ACTION, $2)); }
    | T_USAGE { PS_TRY($$ = PS_FLAG(PS_NT_ACTION_TYPE, PS_FLAG_USAGE)); }
    ;

PrivilegeColumnList_Opt
    : '(' ColumnNameList ')' { $$ = $2; }
    | Empty
    ;

ObjectName
    : TableName
    | T_TABLE TableName { $$ = $2; }
    ;

GranteeList
    : Grantee { PS_TRY($$ = PS_MAKE(PS_NT_GRANTEE_LIST, $1)); }
    | GranteeList ',' Grantee { $$ = $1->AddChild($3); }
    ;

Grantee
    : T_PUBLIC { PS_TRY($$ = PS_FLAG(PS_NT_GRANTEE, PS_FLAG_PUBLIC)); }
    | AuthorizationIdentifier { PS_TRY($$ = PS_MAKE(PS_NT_GRANTEE, $1)); }
    ;

AuthorizationIdentifier
    : Identifier { PS_TRY($$ = PS_ID($1)); }
    ;

WithGrantOption_Opt
    : T_WITH T_GRANT T_OPTION { $$ = nullptr; }
    | Empty { $$ = nullptr; }
    ;

RevokeStmt
    : T_REVOKE GrantOptionFor_Opt Privileges T_ON ObjectName T_FROM GranteeList DropBehavior
        { PS_TRY($$ = PS_MAKE(PS_NT_REVOKE_STATEMENT, $3, $5, $7, $8)); }
    ;

GrantOptionFor_Opt
    : T_GRANT T_OPTION T_FOR { $$ = nullptr; }
    | Empty { $$ = nullptr; }
    ;

UpdateStmtSearched
    : T_UPDATE TableName T_SET SetClauseList WhereSearchCond_Opt
        { PS_TRY($$ = PS_MAKE(PS_NT_UPDATE_STATEMENT_SEARCHED, $2, $4, $5)); }
    ;

SetClauseList
    : SetClause { PS_TRY($$ = PS_MAKE(PS_NT_SET_CLAUSE_LIST, $1)); }
    | SetClauseList ',' SetClause { $$ = $1->AddChild($3); }
    ;

SetClause
    : ColumnName T_EQ UpdateSource { PS_TRY($$ = PS_MAKE(PS_NT_EQUALS_OP, $1, $3)); }
    ;

UpdateSource
    : Expression
    | T_DEFAULT { PS_TRY($$ = PS_FLAG(PS_NT_UPDATE_SOURCE, PS_FLAG_DEFAULT)); }
    ;

%%

void yyerror(YYLTYPE* in_location, PSParseTreeBuilder* in_builder, const char* in_message)
{
    in_builder->SetErrorMessageAndPosition(Korva::Support::korva_wstring(in_message),
                                           in_location->last_column);
}
