import { createContext, useContext } from "react";

// A row's control takes its accessible name from the row's label.
export const RowLabelContext = createContext<string | undefined>(undefined);

export function useRowLabelId(): string | undefined {
  return useContext(RowLabelContext);
}
