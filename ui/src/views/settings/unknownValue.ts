/** What a control shows for a value it does not have (yet). */
export const UNKNOWN_VALUE = "—";
