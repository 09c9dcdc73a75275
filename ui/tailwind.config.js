/** @type {import('tailwindcss').Config} */
export default {
  content: ["./index.html", "./src/**/*.{ts,tsx}"],
  theme: {
    // Only the colours the views use; the reset's placeholder colour then falls back to #9ca3af.
    colors: {
      transparent: "transparent",
      current: "currentColor",
      white: "#ffffff",
      black: "#000000",
      accent: "#0ea5e9",
      red: { 200: "#f6abab", 300: "#f08080", 400: "#e54646", 500: "#d62f2f", 900: "#4a0e0e" },
      amber: { 400: "#fbbf24", 500: "#f59e0b", 950: "#451a03" },
      emerald: { 400: "#34d399", 500: "#10b981" },
    },
    fontFamily: {
      sans: ["Inter", '"Segoe UI Variable"', '"Segoe UI"', "system-ui", "sans-serif"],
      mono: ['"JetBrains Mono"', "Consolas", "monospace"],
    },
    extend: {},
  },
  plugins: [],
};
