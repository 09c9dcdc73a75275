// The code-language scorer's table, in the order that breaks ties. A row qualifies with one strong
// match or with `threshold` signals; strong patterns are chosen to be rare outside their language,
// signals are common constructs that only together say much.

import { indentOnce, INDENT, LINE_BREAK } from "./indents";

/** What a row asks of a text; a regular expression is one. */
export interface Pattern {
  test(text: string): boolean;
}

export interface LanguagePattern {
  lang: string;
  strong?: readonly Pattern[];
  signals: readonly Pattern[];
  threshold: number;
}

// Every pattern runs in time linear in the text, whatever the text: a long one that repeats the
// start of a construct must not make each repetition read all that follows. Where a pattern can
// only be written with such a span, the span inside one construct (a parameter list, a string, a
// placeholder) is read up to 200 characters; a leading run is matched by its last character, where
// a match can also begin.

const pinescript: LanguagePattern = {
  lang: "pinescript",
  strong: [/^\/\/@version=\d+/m],
  signals: [
    /\/\/@version=\d+/,
    /\b(?:indicator|strategy|study)\s*\(/,
    /\bta\.\w+\s*\(/,
    /\bplot(?:shape|char)?\s*\(/,
    /\binput\.(?:int|float|bool|string|source|color)\s*\(/,
    /\bstrategy\.(?:entry|exit|close)\s*\(/,
    /\brequest\.security\s*\(/,
    /\b(?:close|open|high|low)\s*\[\d+\]/,
    /\bvar\s+(?:float|int|bool)\s+\w+\s*=/,
  ],
  threshold: 2,
};

const solidity: LanguagePattern = {
  lang: "solidity",
  strong: [/^\s*pragma\s+solidity\b/m, /^\s*contract\s+\w+(?:\s+is\s+[\w\s,]{1,200})?\s*\{/m],
  signals: [
    /\bpragma\s+solidity\b/,
    /\bcontract\s+\w+/,
    /\bfunction\s+\w+\s*\([^)]{0,200}\)\s*(?:public|private|internal|external)\b/,
    /\buint(?:8|16|32|64|128|256)?\s+(?:public\s+|private\s+)?\w+/,
    /\baddress\s+(?:payable\s+)?\w+/,
    /\bmsg\.(?:sender|value)\b/,
    /\bemit\s+\w+\s*\(/,
    /\brequire\s*\([^)]{0,200},\s*"/,
    /\bmapping\s*\(/,
  ],
  threshold: 2,
};

// Also decides whether an HTML text is a Laravel template.
export const laravel: LanguagePattern = {
  lang: "laravel",
  strong: [
    /\bRoute::(?:get|post|put|patch|delete|resource|group|middleware)\s*\(/,
    /\bSchema::(?:create|table|drop)\s*\(/,
    /\bIlluminate\\\w+|\bEloquent\b/,
    /(?:^|\s)@(?:extends|section|yield|csrf|livewire)\b/m,
  ],
  signals: [
    /\bRoute::\w+/,
    /\bSchema::\w+/,
    /\bDB::\w+/,
    /\bAuth::\w+/,
    /\b(?:Cache|Config|Log|Storage|Session)::\w+/,
    /\$table->\w+\(/,
    /\$this->(?:middleware|validate|authorize)\(/,
    /\bextends\s+(?:Model|Controller|Migration|Seeder|FormRequest)\b/,
    /\buse\s+Illuminate\\/,
    /\bnamespace\s+App\\/,
    /\bApp\\(?:Models|Http)\\/,
    /@(?:if|foreach|endif|endforeach|include|auth|endauth)\b/,
    // A placeholder: "{{", something, "}}". Whether one ends depends only on the next "}", so each
    // stretch without one is read once, from its start, for a "{{" with something after it.
    /(?:^|\})(?=[^}]*?\{\{[^}])[^}]*\}\}/,
    /\{!!\s{0,200}.{1,200}?\s{0,200}!!\}/,
    /@(?:extends|section|yield|csrf|livewire)\b/,
    /\bphp\s+artisan\b/,
    /\breturn\s+view\s*\(/,
    /->(?:where|get|first|paginate)\s*\(/,
    /\bcompact\s*\(/,
    /\bredirect\(\)->/,
  ],
  threshold: 2,
};

const graphql: LanguagePattern = {
  lang: "graphql",
  strong: [
    /^\s*(?:query|mutation|subscription)\s+\w+\s*(?:\([^)]{0,200}\))?\s*\{/m,
    /^\s*type\s+\w+\s*(?:implements\s+\w+\s*)?\{/m,
    /^\s*schema\s*\{/m,
    /^\s*fragment\s+\w+\s+on\s+\w+/m,
  ],
  signals: [
    /^\s*(?:query|mutation|subscription)\b/m,
    /^\s*type\s+\w+/m,
    /\b\w+\s*:\s*\[?\w+!?\]?!/,
    /^\s*(?:input|enum|interface|scalar|union)\s+\w+/m,
    /\$\w+\s*:\s*\[?\w+!?\]?/,
    /\.\.\.\s*on\s+\w+|\.\.\.[A-Z]\w*/,
  ],
  threshold: 2,
};

const typescript: LanguagePattern = {
  lang: "typescript",
  strong: [
    /^\s*(?:export\s+)?interface\s+\w+(?:<[^>]{0,200}>)?(?:\s+extends\s+[\w.,\s<>]{1,200})?\s*\{/m,
    /^\s*(?:export\s+(?:const\s+)?|const\s+|declare\s+)enum\s+\w+\s*\{/m,
    /\b(?:Partial|Readonly|Record|Pick|Omit|ReturnType|Awaited)<[^>]{1,200}>/,
    /\b(?:const|let|var)\s+\w+\s*:\s*[A-Za-z_$][\w$<>[\]|, ]{0,200}=|\(\s*\w+\s*:\s*(?:string|number|boolean|any|unknown|void)\b/,
    /\bas\s+const\b/,
  ],
  signals: [
    /\binterface\s+\w+/,
    /\btype\s+\w+\s*=/,
    /:\s*(?:string|number|boolean|any|unknown|void|never)\b/,
    /\bimport\s+type\b/,
    /\w<\w+(?:\[\])?>\s*\(/,
    /\b(?:public|private|protected|readonly)\s+\w+\s*:/,
    /\bas\s+(?:string|number|any|unknown)\b/,
    /\w\?:\s*\w/,
    /\bexport\s+(?:default\s+)?(?:function|class|const|interface|type)\b/,
  ],
  threshold: 2,
};

const css: LanguagePattern = {
  lang: "css",
  signals: [
    /[.#][\w-]+\s*\{/,
    /^\s*[\w-]+\s*:\s*[^;{}\n]{1,200};\s*$/m,
    /\b(?:color|background|margin|padding|display|font-size|border|width|height)\s*:/,
    /@media\s*\(|@import\s+|@keyframes\s+\w+/,
    /\d(?:px|rem|em|vh|vw)\b/,
  ],
  threshold: 2,
};

const javascript: LanguagePattern = {
  lang: "javascript",
  signals: [
    /\b(?:const|let|var)\s+\w+\s*=/,
    /\bfunction\s*\w*\s*\(/,
    /=>\s*[{(\w]/,
    /\bconsole\.(?:log|error|warn)\s*\(/,
    /\b(?:require|import)\s*\(\s*['"]/,
    /\bimport\s+[\w{}*,\s]{1,200}\s+from\s+['"]/,
    /\bexport\s+(?:default|const|function|class)\b/,
    /\bdocument\.(?:getElementById|querySelector)\s*\(/,
    /\.then\s*\(/,
  ],
  threshold: 2,
};

const haskell: LanguagePattern = {
  lang: "haskell",
  strong: [
    /^module\s+[A-Z][\w.]*(?:\s*\([^)]{0,200}\))?\s+where\b/m,
    /^[a-z]\w*\s*::\s*.{1,200}->.+$/m,
    /=\s*do\s*$/m,
    /\bputStrLn\b/,
  ],
  signals: [
    /^module\s+[A-Z][\w.]*/m,
    /^import\s+(?:qualified\s+)?[A-Z][\w.]*/m,
    /\w\s+::\s+\S/,
    /\bputStrLn\b/,
    /\bwhere\s*$/m,
    /^\s*data\s+[A-Z]\w*.{0,200}=/m,
    /^\s*newtype\s+[A-Z]/m,
    /\bderiving\s*\(?\s*[A-Z]/,
    /^\s*instance\s+[A-Z]\w*\s+/m,
    /\bMaybe\s+[A-Z]|\bJust\s+\w|\bNothing\b/,
    /^\s*\w+\s*<-\s*(?:getLine|readLn|return|mapM|forM)\b/m,
    /\bfmap\b|<\$>|<\*>/,
    /\bcase\s+\w+\s+of\b/,
    // "^\s+" read once per line: an indent, or white space up to a line break that the run began at.
    new RegExp(`^(?:${INDENT}+|${INDENT}*${LINE_BREAK})\\|\\s*[^|\\n]{1,200}\\s*=`, "m"),
  ],
  threshold: 2,
};

const fsharp: LanguagePattern = {
  lang: "fsharp",
  strong: [/^\s*let\s+(?:rec\s+)?(?!mut\b)[a-z_]\w*(?:\s+[a-z_(][\w:)]*)+\s*=/m, /^\s*member\s+(?:this|_|x)\.\w+/m, /\bprintfn\s+"/],
  signals: [
    /\blet\s+(?:mutable\s+)?\w+\s*=/,
    /\bprintfn\b/,
    /\|>/,
    /\bmatch\s+\w+\s+with\b/,
    /^\s*\|\s*\w+.{0,200}->/m,
    /\bfun\s+\w+\s*->/,
    /^\s*open\s+System/m,
    /^\s*type\s+\w+\s*=\s*(?:\{|$)/m,
    /\bmodule\s+\w+\s*=/,
    /\[<\w+>\]/,
  ],
  threshold: 2,
};

const elixir: LanguagePattern = {
  lang: "elixir",
  strong: [/^\s*defmodule\s+[A-Z][\w.]*\s+do\b/m, /^\s*def\s+\w+[?!]?(?:\(.{0,200}\))?\s+do\b/m, /^\s*defp\s+\w+/m],
  signals: [
    /\bdefmodule\b/,
    /\bdefp?\s+\w+/,
    /\|>/,
    /\bdo\s*$/m,
    /^\s*end\s*$/m,
    /\bfn\s+[\w,\s]{0,200}->/,
    /%\{/,
    /\bIO\.(?:puts|inspect)\b/,
    /\b(?:Enum|String|Map)\.\w+\(/,
  ],
  threshold: 2,
};

const clojure: LanguagePattern = {
  lang: "clojure",
  strong: [/\(defn\s+\w/, /\(ns\s+[\w.]+/, /\(def\s+\w+\s+/],
  signals: [
    /\(defn-?\s+\w/,
    /\(def\s+\w/,
    /\(ns\s+[\w.]+/,
    /\(let\s*\[/,
    /\(fn\s*\[/,
    /\(println\s+/,
    /\(if\s+\(/,
    /#\(/,
    /\(map\s+|\(filter\s+|\(reduce\s+/,
    /\(require\s+'\[/,
  ],
  threshold: 2,
};

const python: LanguagePattern = {
  lang: "python",
  strong: [
    /\bf"[^"\n]{0,200}\{[^}\n]{1,200}\}[^"\n]{0,200}"|\bf'[^'\n]{0,200}\{[^}\n]{1,200}\}[^'\n]{0,200}'/,
    /^if\s+__name__\s*==\s*['"]__main__['"]\s*:/m,
    /^\s*def\s+\w+\s*\([^)]{0,200}\)\s*(?:->\s*[\w[\], .]{1,200})?:\s*$/m,
    /^\s*class\s+\w+(?:\([^)]{0,200}\))?:\s*$/m,
    /^\s*from\s+[\w.]+\s+import\s+[\w*, ()]{1,200}$/m,
  ],
  signals: [
    /^\s*def\s+\w+\s*\(/m,
    /^\s*(?:import|from)\s+\w+/m,
    /\bprint\s*\(/,
    /\bself\.\w+/,
    /\b(?:elif|None|True|False)\b/,
    /\bin\s+range\s*\(/,
    /\blen\s*\(/,
    /\b__\w+__\b/,
    /^\s*(?:for|while|if|with)\s+.{1,200}:\s*$/m,
  ],
  threshold: 2,
};

const r: LanguagePattern = {
  lang: "r",
  strong: [/^\s*[\w.]+\s*<-\s*function\s*\(/m, /\blibrary\s*\(\s*[\w.]+\s*\)/, /\bdata\.frame\s*\(/, /\bggplot\s*\(/],
  signals: [
    /<-/,
    /\bfunction\s*\(/,
    /\blibrary\s*\(/,
    /\bc\s*\(/,
    /\w\$\w+/,
    /\b(?:mean|sum|summary|str|head)\s*\(/,
    /\bdata\.frame\b/,
    /%>%|%in%/,
    /\b(?:NULL|NA|TRUE|FALSE)\b/,
    /\b(?:print|paste0?|cat)\s*\(/,
  ],
  threshold: 2,
};

// Lua writes function ... end too, but it has local and then; Julia has neither: only a function
// line after the last of them counts. As with Ruby's def, the first such line is taken for good.
const functionBlock = indentOnce(/(?=([\s\S]*?^\s*function\s+[\w.!]+\s*\([^)]{0,200}\)\s*$))\1[\s\S]*?^\s*end\s*$/my);
const juliaFunctionBlock: Pattern = {
  test(text) {
    let after = 0;
    for (const word of text.matchAll(/\b(?:local|then)\b/g)) after = word.index + 1;
    functionBlock.lastIndex = after;
    return functionBlock.test(text);
  },
};

const julia: LanguagePattern = {
  lang: "julia",
  strong: [
    /^\s*mutable\s+struct\s+\w+/m,
    juliaFunctionBlock,
    /^\s*using\s+[A-Z]\w*(?:\s*,\s*[A-Z]\w*)*\s*$/m,
    /@(?:time|elapsed|benchmark)\b/,
    /@(?:show|assert|inbounds|simd|views|macroexpand)\b/,
    /\bfor\s+\w+\s+(?:in|=|∈)\s+\d+:\w+|\bcollect\(\s*\d+:\d+/,
  ],
  signals: [
    /\bfunction\s+[\w.!]+\s*\(/,
    /^\s*end\s*$/m,
    /\bprintln\s*\(/,
    /::\s*(?:Int|Float|String|Bool|Vector|Array|Matrix|Dict)\w*/,
    /\w\.\(/,
    /^\s*(?:mutable\s+)?struct\s+\w+/m,
    /^\s*using\s+\w+/m,
    /\bDict\s*\(|\bDict\{/,
    /\bfor\s+\w+\s+in\s+\d+:/,
    /\bisa\s*\(/,
    /\b(?:zeros|ones|rand)\s*\(/,
    /^\s*module\s+[A-Z]\w*\s*$/m,
  ],
  threshold: 2,
};

const rust: LanguagePattern = {
  lang: "rust",
  signals: [
    /\bfn\s+\w+\s*(?:<[^>]{0,200}>)?\s*\(/,
    /\blet\s+mut\s+\w+/,
    /\bimpl(?:\s*<[^>]{0,200}>)?\s+\w+/,
    /\b(?:pub\s+)?(?:struct|enum|trait)\s+\w+/,
    /\bprintln!\s*\(|\bformat!\s*\(|\bvec!\s*\[/,
    /\buse\s+(?:std|crate|super)::/,
    /->\s*(?:Self|Result|Option|Vec|String|bool|i32|u32|usize|&)/,
    /&(?:mut\s+)?self\b/,
  ],
  threshold: 2,
};

const go: LanguagePattern = {
  lang: "go",
  signals: [
    /^package\s+\w+\s*$/m,
    /^import\s+(?:\(|")/m,
    /\bfunc\s+(?:\(\w+\s+\*?\w+\)\s*)?\w+\s*\(/,
    /\bfmt\.(?:Println|Printf|Sprintf|Errorf)\s*\(/,
    /\w\s*:=/,
    /\bif\s+err\s*!=\s*nil\b/,
    /\b(?:chan|go|defer)\s+\w+/,
  ],
  threshold: 2,
};

const scala: LanguagePattern = {
  lang: "scala",
  strong: [
    /\bobject\s+\w+\s+extends\s+\w+/,
    /\b(?:case\s+class|sealed\s+trait)\s+\w+/,
    /\bs"[^"\n]{0,200}\$\{?\w/,
    /\bdef\s+\w+(?:\[[^\]]{0,200}\])?\s*\([^)]{0,200}:\s*\w+[^)]{0,200}\)\s*:\s*\w/,
  ],
  signals: [
    /\bobject\s+\w+/,
    /\bval\s+\w+/,
    /\bvar\s+\w+\s*:\s*\w+/,
    /\bdef\s+\w+/,
    /\bcase\s+class\b/,
    /\btrait\s+\w+/,
    /\bextends\s+\w+(?:\s+with\s+\w+)+/,
    /\bimport\s+scala\./,
    /\bprintln\s*\(/,
    /=>/,
    /\bmatch\s*\{/,
    /\bcase\s+\w+(?:\([^)]{0,200}\))?\s*=>/,
    /\bimplicit\s+/,
  ],
  threshold: 2,
};

const java: LanguagePattern = {
  lang: "java",
  signals: [
    /\bpublic\s+(?:static\s+)?(?:final\s+)?class\s+\w+/,
    /\bpublic\s+static\s+void\s+main\s*\(/,
    /\bSystem\.out\.print(?:ln)?\s*\(/,
    /^import\s+javax?\.[\w.*]+;/m,
    /\b(?:private|protected|public)\s+(?:static\s+)?(?:final\s+)?[\w<>[\]]+\s+\w+\s*(?:=|;|\()/,
    /@Override\b|\bnew\s+[A-Z]\w*\s*(?:<[^>]{0,200}>)?\s*\(/,
  ],
  threshold: 2,
};

const kotlin: LanguagePattern = {
  lang: "kotlin",
  strong: [
    /^\s*fun\s+(?:<[^>]{1,200}>\s*)?[\w.]+\s*\([^)]{0,200}\)\s*(?::\s*[\w<>?, ]{1,200})?\s*(?:\{|=)/m,
    /\bcompanion\s+object\b/,
    /\bdata\s+class\s+\w+/,
    /\b(?:private|internal|override|suspend|inline|open)\s+fun\b|\b(?:internal|open|sealed)\s+class\b/,
    /\bprintln\s*\(\s*"[^"\n]{0,200}\$\{?\w/,
  ],
  signals: [
    /\bfun\s+\w+/,
    /\bval\s+\w+/,
    /\bvar\s+\w+(?:\s*:\s*\w+)?\s*=/,
    /\bprintln\s*\(/,
    /\bimport\s+(?:kotlin|kotlinx|android|androidx)\./,
    /\?\.|\?:|!!/,
    /\bwhen\s*(?:\([^)]{0,200}\))?\s*\{/,
    /\bdata\s+class\b/,
  ],
  threshold: 2,
};

const groovy: LanguagePattern = {
  lang: "groovy",
  strong: [/@(?:Grab|Grapes|CompileStatic|TypeChecked|Canonical|ToString)\b/, /\bdef\s+\w+\s*=\s*\{/],
  signals: [
    /\bdef\s+\w+/,
    /\bprintln\s+["']/,
    /\.each\s*\{/,
    /\.collect\s*\{/,
    /\bit\.\w+|\{\s*it\b/,
    /\bimport\s+groovy\./,
    /\bclass\s+\w+\s*\{/,
    /\[\s*:\s*\]/,
    /"[^"\n]{0,200}\$\{[^}]{1,200}\}[^"\n]{0,200}"/,
  ],
  threshold: 2,
};

const swift: LanguagePattern = {
  lang: "swift",
  strong: [
    /"[^"\n]{0,200}\\\([^)]{1,200}\)[^"\n]{0,200}"/,
    /@(?:State|Binding|Published|ObservedObject|EnvironmentObject|IBOutlet|IBAction|MainActor|objc)\b/,
    /^\s*import\s+(?:SwiftUI|UIKit|Foundation|Combine|AppKit)\s*$/m,
    /\bguard\s+let\s+\w+/,
  ],
  signals: [
    /\bfunc\s+\w+\s*(?:<[^>]{0,200}>)?\s*\(/,
    /\blet\s+\w+\s*(?::\s*\w+)?\s*=/,
    /\bvar\s+\w+\s*:\s*\w+/,
    /\bprint\s*\(/,
    /\bif\s+let\s+\w+/,
    /->\s*\w+\s*\{/,
    /\b(?:struct|class|protocol|extension)\s+\w+\s*(?::\s*[\w, ]+)?\s*\{/,
    /\?\?|\bnil\b/,
  ],
  threshold: 2,
};

const objectivec: LanguagePattern = {
  lang: "objectivec",
  strong: [
    /^\s*@(?:interface|implementation|protocol|end|property|synthesize)\b/m,
    /\bNS(?:String|Array|Dictionary|Object|Log|Integer|Number|MutableArray|Error)\b/,
    /^\s*#import\s+[<"][\w/.]+\.h[>"]/m,
  ],
  signals: [
    /@interface\b|@implementation\b/,
    /\[\s*\w+\s+\w+(?::[^\]]{0,200})?\]/,
    /@"[^"]{0,200}"/,
    /\bNSLog\s*\(/,
    /^\s*[-+]\s*\(\w+\s*\*?\)\s*\w+/m,
    /\bself\.\w+|\bsuper\s+\w+/,
    /#import\b/,
    /\b(?:nil|YES|NO)\b/,
  ],
  threshold: 2,
};

const csharp: LanguagePattern = {
  lang: "csharp",
  signals: [
    /^\s*using\s+System(?:\.[\w.]+)?\s*;/m,
    /\bnamespace\s+[\w.]+/,
    /\bConsole\.(?:WriteLine|Write|ReadLine)\s*\(/,
    /\bpublic\s+(?:static\s+)?(?:async\s+)?(?:void|string|int|bool|Task)\s+\w+\s*\(/,
    /\{\s*get;\s*(?:set;)?\s*\}/,
    /\bvar\s+\w+\s*=\s*new\s+\w+/,
    /\basync\s+Task\b|\bawait\s+\w+/,
  ],
  threshold: 2,
};

const cpp: LanguagePattern = {
  lang: "cpp",
  signals: [
    /#include\s*<(iostream|vector|string|map|memory|algorithm)>/,
    /\bstd::\w+/,
    /\bcout\s*<</,
    /\b(class|namespace|template)\s+\w+/,
    /\b(public|private|protected)\s*:/,
    /\busing\s+namespace\s+std\s*;/,
  ],
  threshold: 2,
};

const c: LanguagePattern = {
  lang: "c",
  signals: [
    /#include\s*<\w+\.h>/,
    /\b(int|void|char(?:\s*\*)?)\s+\w+\s*\([^)]{0,200}\)\s*\{/,
    /\bprintf\s*\(/,
    /\bstruct\s+\w+\s*\{/,
    /\b(malloc|free|sizeof|memcpy|memset)\s*\(/,
  ],
  threshold: 2,
};

const php: LanguagePattern = {
  lang: "php",
  strong: [/<\?php\b/, /^\s*(?:namespace|use)\s+[A-Z]\w*(?:\\\w+)+\s*;/m],
  signals: [
    /<\?php/,
    /\$\w+\s*=/,
    /\$this->\w+/,
    /\bfunction\s+\w+\s*\(/,
    /\becho\s+/,
    /->\w+\s*\(/,
    /\bpublic\s+function\b/,
    /\b(?:require|include)(?:_once)?\s*\(?\s*['"]/,
  ],
  threshold: 2,
};

const ruby: LanguagePattern = {
  lang: "ruby",
  strong: [
    /\b(?:get|post|put|patch|delete|match)\s+['"][^'"]{1,200}['"]\s*,\s*to:\s*['"]/,
    /^\s*attr_(?:accessor|reader|writer)\s+:\w+/m,
    /^\s*def\s+(?:self\.)?\w+[?!]?(?:\s*\(.{0,200}\))?\s*$/m,
    // An end line closing a def; a bare end alone is Lua's or Julia's as much as Ruby's. Any end line
    // after the first def line will do, so the search starts at the text's start alone and takes
    // that first def line for good (a lookahead's capture, matched again): a later def line
    // would only read the same rest of the text again.
    /(?<![\s\S])(?=([\s\S]*?^\s*def\b[^\n]*\n))\1[\s\S]*?^\s*end\s*$/m,
    /\bdo\s*\|[^|]{0,200}\|/,
  ],
  signals: [
    /^\s*def\s+\w+/m,
    /^\s*end\s*$/m,
    /\bputs\s+/,
    /\brequire\s+['"]/,
    /\.each\s+do\b|\.each\s*\{/,
    /\bdo\s*\|/,
    /@\w+\s*=/,
    /:\w+\s*=>/,
    /\bclass\s+\w+\s*<\s*\w+/,
    /\bunless\b|\belsif\b/,
    // Interpolation, read as the placeholder of Laravel's row: each stretch without a "}" once.
    /(?:^|\})(?=[^}]*?#\{[^}])[^}]*\}/,
  ],
  threshold: 2,
};

const perl: LanguagePattern = {
  lang: "perl",
  strong: [/^#!.{0,200}\bperl\b/m, /^\s*use\s+strict\s*;/m, /^\s*use\s+warnings\s*;/m],
  signals: [
    /\bmy\s+[$@%]\w+/,
    /\$\w+\s*=~\s*[ms]?\//,
    /\bprint\s+["$]/,
    /\bsub\s+\w+\s*\{/,
    /\bforeach\s+my\b/,
    /@\w+\s*=\s*\(/,
    /\$_\b|@_\b/,
    /\bchomp\s*\(?/,
    /\bdie\s+["']/,
  ],
  threshold: 2,
};

const lua: LanguagePattern = {
  lang: "lua",
  strong: [/^\s*local\s+function\s+\w+/m, /^\s*local\s+\w+(?:\s*,\s*\w+)*\s*=/m, /^\s*function\s+\w+[.:]\w+\s*\(/m],
  signals: [
    /\blocal\s+\w+/,
    /\bfunction\s*[\w.:]{0,200}\s*\(/,
    /\bthen\b/,
    /^\s*end\s*$/m,
    /\bprint\s*\(/,
    /\.\.\s*["'\w]/,
    /\bnil\b/,
    /\belseif\b/,
    /\b(?:ipairs|pairs)\s*\(/,
  ],
  threshold: 2,
};

const cmdletVerbs = "Get|Set|New|Remove|Add|Start|Stop|Invoke|Test|Import|Export|Write|Read|Out|Select|Where|ForEach|Sort|Measure|Copy|Move|Rename|Clear";

const powershell: LanguagePattern = {
  lang: "powershell",
  strong: [
    // "Read-Only" is prose, not a cmdlet.
    new RegExp(`\\b(?:${cmdletVerbs})-(?!Only\\b)[A-Z][a-z]+(?:[A-Z][a-z]+)*\\b`),
    /\$(?:PSScriptRoot|PSVersionTable|PSItem|_\.\w+|true|false|null|env:\w+)/,
    /\bWrite-(?:Host|Output|Error|Warning|Verbose)\b/,
  ],
  signals: [
    /\$\w+\s*=/,
    /\s-(?:eq|ne|gt|lt|ge|le|like|match|and|or|not)\b/,
    /\|\s*(?:Where-Object|ForEach-Object|Select-Object|Sort-Object|%|\?)\s/,
    /\bparam\s*\(/,
    /\[(?:string|int|bool|switch|array|hashtable|PSCustomObject)\]/,
    /@\{/,
    /\bfunction\s+[A-Z]\w*-[A-Z]\w*/,
    /\bif\s*\(\s*\$\w+/,
  ],
  threshold: 2,
};

const dart: LanguagePattern = {
  lang: "dart",
  strong: [
    /^\s*import\s+['"]package:flutter\//m,
    /\bclass\s+\w+\s+extends\s+(?:StatelessWidget|StatefulWidget|State<\w+>)/,
    /\bWidget\s+build\s*\(\s*BuildContext\s+\w+\s*\)/,
    /\bprint\s*\(\s*['"][^'"\n]{0,200}\$\{?\w/,
  ],
  signals: [
    /^\s*import\s+['"](?:package|dart):/m,
    /\bvoid\s+main\s*\(\s*\)/,
    /\bfinal\s+(?:\w+\s+)?\w+\s*=/,
    /@override\b/,
    /\bsetState\s*\(/,
    /\bFuture<\w+>|\basync\s*\{|\bawait\s+/,
    /\b(?:String|int|double|bool|var)\s+\w+\s*=\s*[^=]/,
    /\b(?:Widget|BuildContext|Scaffold|Container|Text)\s*\(/,
  ],
  threshold: 2,
};

const indented = (row: LanguagePattern): LanguagePattern => ({
  ...row,
  strong: row.strong?.map((pattern) => (pattern instanceof RegExp ? indentOnce(pattern) : pattern)),
  signals: row.signals.map((pattern) => (pattern instanceof RegExp ? indentOnce(pattern) : pattern)),
});

export const languagePatterns: readonly LanguagePattern[] = [
  pinescript,
  solidity,
  laravel,
  graphql,
  typescript,
  css,
  javascript,
  haskell,
  fsharp,
  elixir,
  clojure,
  python,
  r,
  julia,
  rust,
  go,
  scala,
  java,
  kotlin,
  groovy,
  swift,
  objectivec,
  csharp,
  cpp,
  c,
  php,
  ruby,
  perl,
  lua,
  powershell,
  dart,
].map(indented);
