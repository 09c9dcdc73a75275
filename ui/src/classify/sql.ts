const statementStart =
  /^\s*(?:SELECT|INSERT\s+INTO|UPDATE|DELETE\s+FROM|CREATE\s+TABLE|CREATE\s+INDEX|CREATE\s+VIEW|ALTER\s+TABLE|DROP\s+TABLE|DROP\s+INDEX|DROP\s+VIEW|WITH\s+\w+\s+AS|MERGE\s+INTO|TRUNCATE\s+TABLE)\b/i;
const clause = /\b(?:FROM|WHERE|JOIN|GROUP\s+BY|ORDER\s+BY|VALUES|HAVING|LIMIT|UNION)\b|\bSET\s+\w+\s*=/i;

/** A statement keyword at the start and a clause keyword somewhere: "SELECT 1" alone is not enough. */
export function isSqlText(text: string): boolean {
  return statementStart.test(text) && clause.test(text);
}
