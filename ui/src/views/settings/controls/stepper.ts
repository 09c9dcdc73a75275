// What the number stepper reports for each of its inputs.

export interface StepperBounds {
  minimum: number;
  step: number;
}

export function steppedDown(value: number, { minimum, step }: StepperBounds): number {
  return Math.max(minimum, value - step);
}

export function steppedUp(value: number, { step }: StepperBounds): number {
  return value + step;
}

/** The field's text read as a decimal integer; text that does not parse counts as 0. */
export function typedValue(text: string, { minimum }: StepperBounds): number {
  const parsed = Number.parseInt(text, 10);
  return Math.max(minimum, Number.isNaN(parsed) ? 0 : parsed);
}
