# Statements of the parser corpus, one a line; their trees are in ParserCorpus.tree.
SELECT a FROM t
SELECT 1
SELECT a FROM t ORDER BY a DESC LIMIT 10
SELECT a FROM t LIMIT ?
SELECT a FROM t UNION SELECT b FROM u LIMIT 3
SELECT a FROM t LIMIT 1 UNION SELECT b FROM u LIMIT 2
SELECT a FROM t UNION SELECT b FROM u UNION ALL SELECT c FROM v EXCEPT SELECT d FROM w
(SELECT a FROM t) ORDER BY a
SELECT * FROM (SELECT a FROM t) AS x (c)
SELECT * FROM a CROSS JOIN b JOIN c ON p = 1
SELECT * FROM a LEFT JOIN b JOIN c ON p = 1 ON q = 2
SELECT * FROM a RIGHT OUTER JOIN b ON a.x = b.x FULL JOIN c ON c.y = b.y
SELECT * FROM {oj a LEFT OUTER JOIN b ON a.x = b.x}, c
VALUES 1, 2
VALUES (1, DEFAULT)
SELECT s.t.*, c..t.x, t.* FROM s.t, c..t
SELECT DISTINCT a AS x, b y FROM t WHERE a = 1 GROUP BY a, b HAVING COUNT(*) > 1
SELECT a FROM t WHERE (a, b) <> (1, 2) AND (a) = 1 OR NOT a IS NOT NULL
SELECT a FROM t WHERE a NOT BETWEEN 1 AND 2 AND b = 3
SELECT a FROM t WHERE a IN (1, 2) AND b IN (SELECT b FROM u) AND c IN ((SELECT c FROM u))
SELECT a FROM t WHERE a NOT LIKE 'x%' ESCAPE '!' AND b LIKE c || '%'
SELECT a FROM t WHERE a > ALL (SELECT b FROM u) AND a = ANY (SELECT c FROM u ORDER BY c)
SELECT a FROM t WHERE --(*vendor(Microsoft),product(ODBC) pred a, b, AND*)--
SELECT 1 + 2 * 3, a - b - c, a || b + c, -a * b, a * -b, +5, -5, - - 5 FROM t
SELECT NULL, USER, USER(), COUNT(*), COUNT(DISTINCT a), SUM(a), max(x), max FROM t
SELECT CAST(a AS SQL_INTEGER), CAST(a AS INTEGER), CONVERT(a, SQL_VARCHAR) FROM t
SELECT {fn TIMESTAMPADD(SQL_TSI_DAY, 1, d)}, {fn UCASE(a)}, UCASE(a), DATE(x) FROM t
SELECT {d '2020-01-31'}, DATE '2020-01-31', {D '2020-01-31'}, {t '10:00:00'}, {ts '2020-01-31 10:00:00'} FROM t
SELECT INTERVAL '1' YEAR TO YEAR, INTERVAL '1' YEAR, INTERVAL - '3' DAY (2) TO SECOND (4) FROM t
SELECT INTERVAL '5' SECOND (3, 2), {INTERVAL '1' DAY}, INTERVAL + '  5 ' HOUR TO MINUTE FROM t
SELECT COALESCE(a, b, c), NULLIF(a, b) FROM t
SELECT CASE a WHEN 1 THEN 'x' WHEN 2 THEN 'y' END, CASE WHEN a > 1 THEN 'z' ELSE 'w' END FROM t
SELECT year, count, date FROM t
SELECT "percent", [some], `check` FROM t
SELECT ? + ?, ? FROM t
SELECT a FROM t WHERE a = (SELECT b FROM u)
DELETE FROM s.t WHERE a = ?
DELETE FROM c..t
INSERT INTO t (a, b) VALUES (?, DEFAULT)
INSERT INTO t DEFAULT VALUES
INSERT INTO t (SELECT a FROM u)
INSERT INTO t SELECT a FROM u LIMIT 1 UNION SELECT b FROM v
UPDATE t SET a = DEFAULT, b = b + 1 WHERE c = 2
CREATE TABLE t (a VARCHAR(10) NOT NULL, b INTERVAL DAY TO SECOND, c DATE NULL, PRIMARY KEY (a), UNIQUE (b, c))
CREATE UNIQUE hash INDEX i ON t (a DESC, b)
CREATE VIEW v (x) AS SELECT a FROM t
DROP VIEW v CASCADE
DROP TABLE c.s.t
DROP INDEX i ON t
ALTER TABLE t ADD COLUMN c INTEGER
GRANT SELECT, INSERT (a) ON TABLE t TO PUBLIC, u WITH GRANT OPTION
REVOKE GRANT OPTION FOR ALL PRIVILEGES ON t FROM u RESTRICT
{call p}
{call p()}
{call p(1, , ?)}
{call p(,)}
{? = call s.p(?)}
--(*vendor(Microsoft),product(ODBC) call c.s.p(1)*)--
SET SCHEMA 'sales'
SET CATALOG ?
SET SCHEMA -5
# Predicates: EXISTS, quantified comparisons, LIKE with ESCAPE, negated BETWEEN and IS NOT NULL
SELECT a FROM t WHERE EXISTS (SELECT * FROM u WHERE u.b = t.a)
SELECT a FROM t WHERE a > ALL (SELECT b FROM u) AND a = ANY (SELECT c FROM v)
SELECT a FROM t WHERE b NOT LIKE 'x!%' ESCAPE '!'
SELECT a FROM t WHERE a NOT BETWEEN 1 AND 10 AND b IS NOT NULL
# Join grouping by parentheses, aggregates with quantifiers, precedence of arithmetic and concatenation
SELECT a FROM (t LEFT OUTER JOIN u ON t.a = u.a) INNER JOIN v ON v.c = u.c
SELECT COUNT(DISTINCT a), AVG(ALL b) FROM t
SELECT -a * (b + c) / 2 || 'x' FROM t
# Braced interval literal and the long vendor form of a function escape
SELECT {INTERVAL '1-2' YEAR TO MONTH} FROM t
SELECT a FROM t WHERE --(*vendor(Microsoft),product(ODBC) fn UCASE(b) *)-- = 'X'
# DDL and DML corners: indexes, drop behaviour, DEFAULT as an update source
CREATE UNIQUE INDEX i ON t (a ASC, b DESC)
DROP VIEW v CASCADE
UPDATE t SET a = DEFAULT, b = b + 1
