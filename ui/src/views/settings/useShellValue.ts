import { useEffect, useRef, useState } from "react";

import { invoke } from "../../bridge/ipc";

export interface ShellValue<T> {
  getter: string;
  setter: string;
  /** The setter's arguments for a value. */
  argsFor(value: T): object;
  /** The getter's answer as shown; undefined leaves what is shown. */
  fromShell(answer: unknown): T | undefined;
}

/**
 * A value the shell alone holds: read when the control mounts (a failure leaves `initial`), shown
 * at once when chosen and sent without waiting. A refused value would leave the control showing
 * what the shell does not have, so after a failure the shell's own value is read back and shown,
 * unless a later choice has been made since.
 */
export function useShellValue<T>(commands: ShellValue<T>, initial: T): [T, (value: T) => void] {
  const [value, setValue] = useState(initial);
  const commandsRef = useRef(commands);
  const latestChoice = useRef(0);

  const readBack = async (choice: number) => {
    try {
      const shown = commandsRef.current.fromShell(await invoke(commandsRef.current.getter));
      if (shown !== undefined && choice === latestChoice.current) setValue(shown);
    } catch {
      // The value shown stays.
    }
  };

  useEffect(() => {
    void readBack(latestChoice.current);
  }, []);

  const choose = (next: T) => {
    const choice = ++latestChoice.current;
    setValue(next);
    const { setter, argsFor } = commandsRef.current;
    invoke(setter, argsFor(next)).catch((failure: unknown) => {
      console.error(`${setter} failed`, failure);
      void readBack(choice);
    });
  };

  return [value, choose];
}

/** A whole number answer, else nothing. */
export function wholeNumber(answer: unknown): number | undefined {
  return typeof answer === "number" && Number.isInteger(answer) ? answer : undefined;
}
