// One figure of a benchmark beside its budget, as the benchmarks print them.
export function report(name, value, unit, budget) {
  const verdict = value <= budget ? "within budget" : "OVER BUDGET";
  console.log(`${name.padEnd(44)} ${value.toFixed(1).padStart(8)} ${unit.padEnd(3)} (budget ${budget} ${unit}: ${verdict})`);
}
