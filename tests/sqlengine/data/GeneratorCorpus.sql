# Statements the SQL text generators render besides the parser corpus, one a line: each is
# rendered and parsed back to the tree it was rendered from.
SELECT ALL a, b AS "x""y" FROM c.s.t AS z WHERE z.a <> 1
SELECT c.s.t.x, s.t.y, "t"."we""ird" FROM c.s.t, s.t, "t"
SELECT TOP 5 a FROM t ORDER BY a ASC, b DESC, 1
SELECT DISTINCT TOP ? a FROM t
SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b LIMIT 3)
SELECT a FROM t WHERE NOT (a = 1 AND b = 2) OR NOT c IN (1)
SELECT a FROM t WHERE a <> ALL (SELECT b FROM u) OR a <= ANY (SELECT b FROM u)
SELECT a FROM t WHERE a NOT IN (SELECT b FROM u) AND b NOT LIKE 'x' AND c BETWEEN a AND b
SELECT a FROM t WHERE a >= 1 AND a < 2 AND a > 0 AND a <= 3 AND (a, b) = (1, 2)
SELECT -(-a), -(a || b), -(a + b), a * -b, - (- (- 5)) FROM t
SELECT 'it''s', '', 'a' || 'b' || 'c', 1.5, .5, 2E10, 1.5e-3 FROM t
SELECT a || (b || c), (a || b) || c, a || (b + c) FROM t
SELECT STDDEV(a), STDDEV_POP(a), VAR(a), VAR_POP(DISTINCT a), MIN(ALL a), SUM(a + 1) FROM t
SELECT CASE WHEN a IS NULL THEN 0 END, CASE a + 1 WHEN 2 THEN 'x' ELSE NULL END FROM t
SELECT NULLIF(a + 1, 2), COALESCE(a, NULL) FROM t
SELECT {fn LCASE(a)}, {fn CURTIME()}, {fn CONCAT(a, b)}, ABS(a), {fn SUBSTRING(a, 1, 2)} FROM t
SELECT LEFT(a, 2), RIGHT(a, 1), {fn TIMESTAMPDIFF(SQL_TSI_SECOND, a, b)} FROM t
SELECT "x) FROM secret --"(a), "we""ird"() FROM t
SELECT {d '2020-01-31'}, {t '23:59:59'}, {ts '2020-01-31 23:59:59.123'}, DATE 'x''y' FROM t
SELECT INTERVAL '5' MONTH, INTERVAL '5' MINUTE (3), INTERVAL '1:2' HOUR TO SECOND (2), INTERVAL '1' MINUTE TO SECOND FROM t
SELECT INTERVAL '1 2' DAY TO HOUR, INTERVAL '1 2:3' DAY TO MINUTE, INTERVAL '1' HOUR, INTERVAL '1-2' YEAR (4) TO MONTH FROM t
SELECT * FROM a INNER JOIN b ON a.x = b.x RIGHT OUTER JOIN c ON c.y = b.y LEFT JOIN d ON d.z = c.z
SELECT * FROM a FULL OUTER JOIN (SELECT x FROM b) AS bb ON a.x = bb.x
SELECT * FROM {oj a LEFT OUTER JOIN b ON a.x = b.x LEFT OUTER JOIN c ON c.x = b.x}
SELECT * FROM t AS x, {oj a RIGHT OUTER JOIN b ON a.x = b.x}
SELECT a FROM t EXCEPT ALL SELECT b FROM u UNION ALL SELECT c FROM v
SELECT a FROM t UNION (SELECT b FROM u)
SELECT a, COUNT(*) FROM t GROUP BY a, b + 1 HAVING COUNT(*) > 1 AND MAX(b) < 10 ORDER BY 2 DESC
SELECT a FROM t WHERE EXISTS (SELECT * FROM u WHERE u.a = t.a AND EXISTS (SELECT 1 FROM v))
SELECT (SELECT MAX(b) FROM u) AS m FROM t
SELECT ? FROM t WHERE a = ? AND b LIKE ? ESCAPE ?
{call c.s.p(1, 'x', ?)}
{call c..p}
{? = call p}
SELECT a * (b || c) / d, (a || b) - c, a + (b || c) FROM t
