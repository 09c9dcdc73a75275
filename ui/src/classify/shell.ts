import { indentOnce } from "./indents";

const commandWords = [
  "npm", "yarn", "pnpm", "cargo", "git", "docker", "sudo", "cd", "ls", "pwd", "chmod", "chown", "mv", "cp", "rm",
  "mkdir", "cat", "echo", "export", "source", "wget", "curl", "ssh", "scp", "kubectl", "helm", "terraform", "brew",
  "apt-get", "apt", "yum", "dnf", "pacman", "pip\\d?", "node", "deno", "bun", "python\\d?", "gradle", "mvn", "make",
  "adb", "systemctl", "journalctl", "tar", "unzip", "zip", "grep", "awk", "sed", "find", "which", "whereis", "ps",
  "top", "htop", "kill", "tmux", "screen", "vim", "nano", "emacs", "nvm", "pyenv", "rbenv", "cmd", "powershell",
  "pwsh", "nohup",
];

const shebang = /^#!\s*\/(?:bin|usr)\//;
const commandLine = indentOnce(new RegExp(`^\\s*(?:${commandWords.join("|")})\\b`, "m"));
const option = /[\s|&;><]-{1,2}\w/;
const pipeIntoTool = /\s\|\s*(?:grep|awk|sed|sort|uniq|wc|xargs|tee|head|tail|less|more)\b/;
const prompt = /^\$\s/m;

function looksLikeCommand(text: string): boolean {
  const trimmed = text.trim();
  return option.test(text) || pipeIntoTool.test(text) || prompt.test(text) || (trimmed.length <= 200 && /\s\S/.test(trimmed));
}

/** A script with a shebang, or a line that starts with a known command and looks like one. */
export function isShellText(text: string): boolean {
  return shebang.test(text) || (commandLine.test(text) && looksLikeCommand(text));
}
