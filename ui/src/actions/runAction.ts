import type { ActionGuard } from "./actionGuard";
import type { Action, ActionEnv } from "./registry";

/** Runs an action as keys and menu rows do: guarded ones under the guard, the others directly. */
export function runAction<T>(action: Action<T>, target: T, env: ActionEnv, guard: ActionGuard): Promise<void> {
  const perform = () => action.perform(env, target);
  // A failure outside the guard is not reported: the action sent no toast.
  return action.guarded ? guard.run(perform) : perform().catch(() => {});
}
