const localPart = /^[A-Za-z0-9._%+-]+$/;
const label = /^[A-Za-z0-9-]+$/;

function isDomainLabel(part: string): boolean {
  return part.length > 0 && part.length <= 63 && label.test(part) && !part.startsWith("-") && !part.endsWith("-");
}

export function isEmailText(text: string): boolean {
  const trimmed = text.trim();
  if (trimmed === "" || trimmed.length > 320 || /\s/.test(trimmed)) return false;
  const parts = trimmed.split("@");
  if (parts.length !== 2) return false;
  const [local, domain] = parts;
  if (local === "" || local.length > 64 || local.startsWith(".") || local.endsWith(".") || local.includes("..")) return false;
  if (!localPart.test(local)) return false;
  if (domain === "" || domain.length > 255) return false;
  const labels = domain.split(".");
  if (labels.length < 2 || !labels.every(isDomainLabel)) return false;
  const last = labels[labels.length - 1];
  return last.length >= 2 && /^[A-Za-z]/.test(last);
}
