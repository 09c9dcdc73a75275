import { en } from "./en";
import { ru } from "./ru";
import { uz } from "./uz";

export type Dictionary = Readonly<Record<string, string>>;

export const dictionaries: Readonly<Record<string, Dictionary>> = { en, ru, uz };

export const reference: Dictionary = en;
